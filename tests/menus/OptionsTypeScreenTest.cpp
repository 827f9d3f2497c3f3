// The per-type options: what they show, Cancel and Accept, the new-game
// question over a running game, the previews, the Jumper lever and sounds.
#include <memory>

#include "OptionsFixture.h"
#include "framework/ui/MessageScreen.h"
#include "framework/ui/OptionSelector.h"
#include "framework/ui/ToggleButton.h"
#include "menus/MainMenuScreen.h"
#include "menus/OptionsBomberScreen.h"
#include "menus/OptionsClassicScreen.h"
#include "menus/OptionsJumperScreen.h"
#include "menus/QuestionBox.h"

namespace {

// Offsets of the Classic block and the Jumper level in the settings file.
constexpr int kClassicColours = 72, kClassicCells = 73, kClassicLevel = 76, kJumperLevel = 4;

class OptionsTypeTest : public OptionsTest {
 protected:
  void SetUp() override {
    OptionsTest::SetUp();
    StartGame();
    GetCurrentKit()->SetLevel(LEVEL_BEGINNER);
    model->SetShowNextBalls(true);
    model->SetShowNextPositions(false);
    g_appState.mainMenu.Replace(new CMainMenuScreen());
  }
  void TearDown() override {
    options.reset();
    OptionsTest::TearDown();
  }
  template <class S = COptionsClassicScreen>
  COptionsTypeScreen* Open(CScreen* opener) {
    app->SetCurrentScreen(nullptr);
    options.reset();
    options = std::make_unique<S>();
    OpenFrom(opener, options.get());
    Sounds();
    return options.get();
  }
  // The menu is made anew on every return to it.
  static CScreen* Menu() { return g_appState.mainMenu.Get(); }
  const OptionsType& Ids() const { return options->Type(); }
  BYTE Ticked(int id) const { return static_cast<CToggleButton*>(options->FindWidget(id))->IsChecked(); }
  bool Disabled(int id) const { return options->FindWidget(id)->IsDisabled() != 0; }
  void Press(int id) { Release(options.get(), id); }
  void Accept() { Click(options.get(), Ids().acceptId); }
  // As the box answers: the screen below is current again, then told.
  void Answer(int id) {
    ASSERT_NE(options->GetBox(), nullptr);
    app->SetCurrentScreen(options.get());
    SendToScreen(options.get(), UIM_NOTIFY, NotifyParam(UIN_CLICKED, id),
                 reinterpret_cast<LPARAM>(options->GetBox()), nullptr);
  }

  std::unique_ptr<COptionsTypeScreen> options;
};

TEST_F(OptionsTypeTest, ShowsTheStoredOptionsOrTheGamesOwnAndCancelChangesNothing) {
  WriteSettings({{kClassicLevel, LEVEL_EXPERT}, {kClassicColours, 0}, {kClassicCells, 1}});
  const std::string stored = SettingsBytes();
  struct Case {
    bool fromGame;
    int level;
    BYTE colours, positions;
  } cases[] = {{false, LEVEL_EXPERT, 0, 0}, {true, LEVEL_BEGINNER, 1, 0}};
  for (const Case& c : cases) {
    CScreen* opener = c.fromGame ? static_cast<CScreen*>(screen) : Menu();
    const int openerId = opener->GetId();
    Open(opener);
    EXPECT_EQ(options->GetLevel(), c.level) << c.fromGame;
    EXPECT_EQ(Ticked(Ids().beginnerId + c.level), 1) << c.fromGame;
    EXPECT_EQ(Ticked(Ids().colourPreviewId), c.colours) << c.fromGame;
    EXPECT_EQ(Ticked(Ids().positionPreviewId), c.positions) << c.fromGame;
    EXPECT_EQ(Disabled(Ids().positionPreviewId), !c.colours) << c.fromGame;
    Press(Ids().beginnerId + LEVEL_ADVANCED);
    Press(Ids().colourPreviewId);
    Click(options.get(), Ids().cancelId);
    ASSERT_NE(Current(), nullptr);
    EXPECT_EQ(Current()->GetId(), openerId) << c.fromGame;
    // The running game keeps its own options and the file its own.
    EXPECT_EQ(GetCurrentKit()->GetLevel(), LEVEL_BEGINNER) << c.fromGame;
    EXPECT_TRUE(model->IsShowNextBalls()) << c.fromGame;
    EXPECT_FALSE(model->IsShowNextPositions()) << c.fromGame;
    EXPECT_EQ(SettingsBytes(), stored) << c.fromGame;
  }
}

TEST_F(OptionsTypeTest, AcceptFromTheMenuStoresWithoutAsking) {
  Open(Menu());
  Press(Ids().beginnerId + LEVEL_EXPERT);
  EXPECT_EQ(Ticked(Ids().beginnerId), 0);
  // Tapping the ticked toggle keeps it the one ticked.
  Press(Ids().beginnerId + LEVEL_EXPERT);
  EXPECT_EQ(Ticked(Ids().beginnerId + LEVEL_EXPERT), 1);
  Press(Ids().positionPreviewId);
  Accept();
  EXPECT_EQ(options->GetBox(), nullptr);
  ASSERT_NE(Current(), nullptr);
  EXPECT_EQ(Current()->GetId(), SCREEN_MAIN_MENU);
  EXPECT_EQ(Byte(kClassicLevel), LEVEL_EXPERT);
  EXPECT_EQ(Byte(kClassicColours), 1);
  EXPECT_EQ(Byte(kClassicCells), 1);
  // The level waits for the next game; the previews apply at once.
  EXPECT_EQ(GetCurrentKit()->GetLevel(), LEVEL_BEGINNER);
  EXPECT_TRUE(model->IsShowNextPositions());
}

TEST_F(OptionsTypeTest, AcceptOverARunningGame) {
  LoadPattern(*model, {0, 1});
  // The same level: the previews go to the game, which goes on.
  Open(screen);
  Press(Ids().colourPreviewId);
  Accept();
  EXPECT_EQ(Current(), screen);
  EXPECT_FALSE(model->IsShowNextBalls());
  EXPECT_EQ(model->CountBalls(), 79);

  // Another level asks; No goes back to the game as it was.
  Open(screen);
  const std::string before = SettingsBytes();
  Press(Ids().beginnerId + LEVEL_ADVANCED);
  Accept();
  ASSERT_NE(options->GetBox(), nullptr);
  EXPECT_EQ(options->GetBox()->GetId(), Ids().boxId);
  EXPECT_EQ(Current(), options->GetBox());
  Answer(ANSWER_NO);
  EXPECT_EQ(options->GetBox(), nullptr);
  EXPECT_EQ(Current(), screen);
  EXPECT_EQ(model->CountBalls(), 79);
  EXPECT_EQ(SettingsBytes(), before);

  // Yes stores and starts a new game at the new level.
  Open(screen);
  Press(Ids().beginnerId + LEVEL_ADVANCED);
  Press(Ids().colourPreviewId);
  Accept();
  Answer(ANSWER_YES);
  EXPECT_EQ(Byte(kClassicLevel), LEVEL_ADVANCED);
  EXPECT_EQ(Byte(kClassicColours), 1);
  EXPECT_EQ(GetCurrentKit()->GetLevel(), LEVEL_ADVANCED);
  ASSERT_NE(GetGameModel(), nullptr);
  EXPECT_EQ(GetGameModel()->CountBalls(), 3);
  EXPECT_TRUE(GetGameModel()->IsShowNextBalls());
  ASSERT_NE(GetCurrentGameScreen(), nullptr);
  EXPECT_EQ(Current(), static_cast<CScreen*>(GetCurrentGameScreen()));
  EXPECT_EQ(GetCurrentGameScreen()->GetLevel(), LEVEL_ADVANCED);
  EXPECT_TRUE(GetCurrentGameScreen()->IsGameActive());
}

TEST_F(OptionsTypeTest, ThePositionPreviewCountsOnlyWithTheColourPreview) {
  // Stored with the colours off and the positions on: the position toggle
  // starts from its unticked look, so a tap ticks it and switches it on.
  WriteSettings({{kClassicColours, 0}, {kClassicCells, 1}});
  Open(Menu());
  EXPECT_TRUE(Disabled(Ids().positionPreviewId));
  Press(Ids().colourPreviewId);
  EXPECT_FALSE(Disabled(Ids().positionPreviewId));
  EXPECT_EQ(Ticked(Ids().positionPreviewId), 0);
  Press(Ids().positionPreviewId);
  EXPECT_EQ(Ticked(Ids().positionPreviewId), 1);
  EXPECT_EQ(options->IsShowNextPositions(), 1);
  // Colours off again: positions are stored off though their toggle was ticked.
  Press(Ids().colourPreviewId);
  Accept();
  EXPECT_EQ(Byte(kClassicColours), 0);
  EXPECT_EQ(Byte(kClassicCells), 0);
  EXPECT_FALSE(model->IsShowNextPositions());
}

TEST_F(OptionsTypeTest, TheJumperLeverAndTheLevelTogglesFollowEachOther) {
  // A damaged level is kept in range, on the toggles and on the lever.
  WriteSettings({{kJumperLevel, 9}});
  Open<COptionsJumperScreen>(Menu());
  auto* lever = static_cast<COptionSelector*>(options->FindWidget(Ids().leverId));
  ASSERT_NE(lever, nullptr);
  EXPECT_EQ(options->GetLevel(), LEVEL_EXPERT);
  EXPECT_EQ(lever->GetSelection(), LEVEL_EXPERT);

  Release(options.get(), Ids().leverId, 100, 150);
  EXPECT_EQ(options->GetLevel(), LEVEL_ADVANCED);
  EXPECT_EQ(Ticked(Ids().beginnerId + LEVEL_ADVANCED), 1);
  EXPECT_EQ(Ticked(Ids().beginnerId + LEVEL_EXPERT), 0);

  const DWORD before = GetTickCount();
  Press(Ids().beginnerId);
  EXPECT_EQ(lever->GetSelection(), LEVEL_BEGINNER);
  EXPECT_GE(GetTickCount() - before, 300u);
  Accept();
  EXPECT_EQ(Byte(kJumperLevel), LEVEL_BEGINNER);
}

TEST_F(OptionsTypeTest, EachTypePlaysItsSoundsWhileTheSoundIsOn) {
  struct Case {
    int type;
    int screenId;
    const char* entry;
    const char* toggle;
  } cases[] = {{GAME_CLASSIC, 1009, "res:175 42017", "res:156 42016"},
               {GAME_BOMBER, 1008, "res:177 42017", "res:138 42016"},
               {GAME_JUMPER, 1010, "res:176 42017", "res:169 42016"}};
  for (bool soundOn : {true, false}) {
    WriteSettings({{0, soundOn ? 1 : 0}});
    for (const Case& c : cases) {
      app->SetCurrentScreen(nullptr);
      options = std::make_unique<COptionsTypeScreen>(c.type);
      EXPECT_EQ(options->GetId(), c.screenId);
      Sounds();
      OpenFrom(Menu(), options.get());
      Press(Ids().colourPreviewId);
      const std::vector<std::string> expected =
          soundOn ? std::vector<std::string>{c.entry, c.toggle} : std::vector<std::string>{};
      EXPECT_EQ(Sounds(), expected) << c.type;
    }
  }
}

}  // namespace
