// The Classic level chooser's ways out: back to the same championship
// game, a new championship game, and back to the menu after a login.
#include "OptionsFixture.h"
#include "framework/ui/ToggleButton.h"
#include "game/kits/ChampionshipKit.h"
#include "menus/ClassicLevelScreen.h"
#include "menus/MainMenuScreen.h"

namespace {

// Stands in for the login screen that opens the chooser.
class CLoginStandIn : public CScreen {
 public:
  CLoginStandIn() : CScreen(1) {}
  LRESULT OnMessage(CApplication*, UINT, WPARAM, LPARAM, BOOL*) override { return 0; }
};

class ClassicLevelTest : public OptionsTest {
 protected:
  // A championship game at Advanced, partly played.
  void StartChampionship() {
    // No screen may be current while the kit and the screens are being replaced.
    app->SetCurrentScreen(nullptr);
    g_appState.ReplaceKit(new CChampionshipKit());
    GetCurrentKit()->SetLevel(LEVEL_ADVANCED);
    StartGame(GAME_CHAMPIONSHIP);
    // This board counts 79 balls and a fresh championship game 3, so the count tells the old game
    // from a new one.
    LoadPattern(*model, {0, 1});
    // Fetched again for each case, because Replace puts a new screen in the slot.
    login = g_appState.login.Replace(new CLoginStandIn());
  }
  CClassicLevelScreen* Open(CScreen* opener) {
    app->SetCurrentScreen(nullptr);
    CClassicLevelScreen* chooser = g_appState.levelChooser.Replace(new CClassicLevelScreen());
    OpenFrom(opener, chooser);
    return chooser;
  }

  CScreen* login = nullptr;
};

// Accept keeps the running game only if the chooser was opened from the options screen and the
// level is unchanged; a new level or the login as opener starts a new game. Cancel never starts
// one.
TEST_F(ClassicLevelTest, AcceptAndCancelFromEachOpener) {
  enum Outcome { kSameGame, kNewGame, kMenu };
  struct Case {
    bool fromLogin;
    int level;  // -1: unchanged
    int button;
    Outcome outcome;
  } cases[] = {
      {false, -1, LEVEL_CHOOSER_ACCEPT, kSameGame}, {false, LEVEL_EXPERT, LEVEL_CHOOSER_ACCEPT, kNewGame},
      {true, -1, LEVEL_CHOOSER_ACCEPT, kNewGame},   {false, LEVEL_EXPERT, LEVEL_CHOOSER_CANCEL, kSameGame},
      {true, -1, LEVEL_CHOOSER_CANCEL, kMenu},
  };
  // Each case rebuilds the game, since the previous one may have replaced it.
  for (const Case& c : cases) {
    StartChampionship();
    const std::string what =
        std::to_string(c.fromLogin) + " " + std::to_string(c.level) + " " + std::to_string(c.button);
    CClassicLevelScreen* chooser = Open(c.fromLogin ? login : static_cast<CScreen*>(screen));
    EXPECT_EQ(chooser->GetLevel(), LEVEL_ADVANCED) << what;
    // The level buttons have consecutive ids, so the beginner id plus the level finds the button.
    EXPECT_EQ(
        static_cast<CToggleButton*>(chooser->FindWidget(int(LEVEL_CHOOSER_BEGINNER) + LEVEL_ADVANCED))->IsChecked(),
        1);
    if (c.level >= 0) Release(chooser, int(LEVEL_CHOOSER_BEGINNER) + c.level);
    Click(chooser, c.button);
    // Read after the click, because accepting may have installed another model.
    CGameModel* now = GetGameModel();
    ASSERT_NE(now, nullptr) << what;
    switch (c.outcome) {
      case kSameGame:
        EXPECT_EQ(Current(), static_cast<CScreen*>(screen)) << what;
        EXPECT_EQ(now->CountBalls(), 79) << what;
        EXPECT_EQ(GetCurrentKit()->GetLevel(), LEVEL_ADVANCED) << what;
        break;
      case kNewGame:
        ASSERT_NE(GetCurrentGameScreen(), nullptr) << what;
        EXPECT_EQ(Current(), static_cast<CScreen*>(GetCurrentGameScreen())) << what;
        EXPECT_EQ(now->GetGameType(), GAME_CHAMPIONSHIP) << what;
        EXPECT_EQ(now->CountBalls(), 3) << what;
        // The chooser is no longer current but still sits in its slot, so its level can be read.
        EXPECT_EQ(GetCurrentKit()->GetLevel(), chooser->GetLevel()) << what;
        EXPECT_EQ(GetCurrentGameScreen()->GetLevel(), chooser->GetLevel()) << what;
        break;
      // Cancelling after a login leads to the menu, with the old game still in place.
      case kMenu:
        ASSERT_NE(Current(), nullptr) << what;
        EXPECT_EQ(Current()->GetId(), SCREEN_MAIN_MENU) << what;
        EXPECT_EQ(now->CountBalls(), 79) << what;
        break;
    }
  }
}

}  // namespace
