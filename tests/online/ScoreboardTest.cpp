#include <fstream>
#include <memory>
#include <vector>

#include "OnlineScreenFixture.h"
#include "framework/gfx/DrawSurface.h"
#include "framework/ui/TextLabel.h"
#include "game/settings/SettingsLayout.h"
#include "online/ScoreboardScreen.h"
#include "platform/display.h"
#include "tests/support/CanvasProps.h"

namespace {

// Scores as the settings file holds them, per game type and level.
struct StoredScores {
  int best[3][3];
  int last[3][3];
  int played[3];
};

class ScoreboardTest : public OnlineScreenTest {
 protected:
  void TearDown() override {
    board.reset();
    OnlineScreenTest::TearDown();
  }

  void WriteSettings(const StoredScores& scores) {
    std::vector<char> image(SETTINGS_IMAGE_SIZE, 0);
    auto put = [&](int at, int value) {
      for (int i = 0; i < 4; ++i) image[at + i] = char((unsigned(value) >> (8 * i)) & 0xFF);
    };
    for (int type = 0; type < 3; ++type) {
      const settings::ModeBlock& block = settings::kModeBlocks[type];
      for (int level = 0; level < 3; ++level) {
        put(block.best + 4 * level, scores.best[type][level]);
        put(block.last + 4 * level, scores.last[type][level]);
      }
      put(block.gamesPlayed, scores.played[type]);
    }
    std::ofstream(root / "Kolva" / "kolva.ini", std::ios::binary).write(image.data(), image.size());
  }

  CScoreboardScreen* Open() {
    board.reset(new CScoreboardScreen());
    return board.get();
  }
  void Press(int id) {
    BOOL handled = 0;
    board->OnMessage(nullptr, UIM_NOTIFY, NotifyParam(UIN_CLICKED, id), 0, &handled);
    EXPECT_TRUE(handled) << id;
  }
  std::string Digits(int firstId, int count) {
    std::string text;
    for (int i = 0; i < count; ++i) {
      auto* box = static_cast<CTextLabel*>(board->FindWidget(firstId + i));
      if (!box) return "missing";
      for (const WCHAR* c = box->GetText(); *c; ++c) text += char(*c);
    }
    return text;
  }
  // Best, last and played as the boxes show them after a draw.
  std::string Shown() {
    board->Draw(surface.get());
    return Digits(SCOREBOARD_BEST_BOX, 5) + " " + Digits(SCOREBOARD_LAST_BOX, 5) + " " +
           Digits(SCOREBOARD_PLAYED_BOX, 3);
  }
  bool Visible(int id) { return board->FindWidget(id) && board->FindWidget(id)->IsVisible(); }

  std::unique_ptr<CScoreboardScreen> board;
};

const StoredScores kScores = {
    {{120, 4500, 123456}, {10, 20, 30}, {700, 90, 800}},
    {{11, 22, 33}, {1, 2, 3}, {5, 6, 7}},
    {4, 1234, 3},
};

TEST_F(ScoreboardTest, AMissingSettingsFileShowsZeros) {
  Open();
  EXPECT_EQ(Shown(), "00000 00000 000");
  EXPECT_FALSE(board->IsRollPending());
}

TEST_F(ScoreboardTest, TheCountersSettleOnTheStoredScores) {
  WriteSettings(kScores);
  struct Case {
    int level;
    std::vector<int> presses;
    const char* shown;
  } const cases[] = {
      {0, {}, "00120 00011 004"},
      {1, {}, "04500 00022 004"},
      // Only the low five digits of the best score fit.
      {2, {}, "23456 00033 004"},
      {0, {SCOREBOARD_LEVEL_LEFT}, "23456 00033 004"},
      {2, {SCOREBOARD_LEVEL_RIGHT}, "00120 00011 004"},
      {0, {SCOREBOARD_PAGE_RIGHT}, "00010 00001 234"},
      {0, {SCOREBOARD_PAGE_RIGHT, SCOREBOARD_LEVEL_RIGHT, SCOREBOARD_LEVEL_RIGHT}, "00030 00003 234"},
      // Jumper: the highest best on every level; as "last" the best of the
      // level the screen opened with, whatever level was chosen since.
      {1, {SCOREBOARD_PAGE_LEFT, SCOREBOARD_PAGE_LEFT}, "00800 00090 003"},
      {1, {SCOREBOARD_LEVEL_RIGHT, SCOREBOARD_PAGE_LEFT, SCOREBOARD_PAGE_LEFT}, "00800 00090 003"},
      {2, {SCOREBOARD_PAGE_RIGHT, SCOREBOARD_PAGE_RIGHT}, "00800 00800 003"},
  };
  for (const Case& c : cases) {
    GetCurrentKit()->SetLevel(c.level);
    Open();
    for (int id : c.presses) Press(id);
    EXPECT_EQ(Shown(), c.shown) << "level " << c.level << ", " << c.presses.size() << " presses";
    EXPECT_FALSE(board->IsRollPending());
  }
}

TEST_F(ScoreboardTest, TheGamePlayedLastChoosesThePageAndTheList) {
  struct Case {
    int type;  // -1: no model
    int page;
    BYTE tournamentList;
  } const cases[] = {
      {-1, 0, 1},          {GAME_CLASSIC, 0, 1},      {GAME_BOMBER, 1, 1},
      {GAME_JUMPER, 2, 1}, {GAME_CHAMPIONSHIP, 0, 0}, {GAME_TOURNAMENT, 0, 1},
  };
  for (const Case& c : cases) {
    delete GetGameModel();
    SetGameModel(nullptr);
    if (c.type >= 0) {
      SetGameModel(GetCurrentKit()->CreateModel());
      GetGameModel()->SetGameType(c.type);
    }
    Open();
    EXPECT_EQ(board->GetPage(), c.page) << c.type;
    EXPECT_EQ(board->IsTournamentList(), c.tournamentList) << c.type;
  }
}

TEST_F(ScoreboardTest, ThePagesSwitchPanelsAndRollOnlyOnTheLocalOnes) {
  Open();
  Shown();
  Press(SCOREBOARD_PAGE_LEFT);
  EXPECT_EQ(board->GetPage(), SCOREBOARD_PAGE_ONLINE);
  EXPECT_FALSE(board->IsRollPending());
  for (int id : {SCOREBOARD_CONNECT, SCOREBOARD_LIST_TITLE, SCOREBOARD_LIST_LEFT, SCOREBOARD_INDICATOR,
                 SCOREBOARD_DESCRIPTION})
    EXPECT_TRUE(Visible(id)) << id;
  for (int id : {int(SCOREBOARD_LEVEL_TITLE), int(SCOREBOARD_BEST_CAPTION), int(SCOREBOARD_BEST_BOX),
                 SCOREBOARD_PLAYED_BOX + 2})
    EXPECT_FALSE(Visible(id)) << id;
  for (int id : {SCOREBOARD_BACK, SCOREBOARD_PAGE_LEFT, SCOREBOARD_PAGE_TITLE, SCOREBOARD_STATUS})
    EXPECT_TRUE(Visible(id)) << id;

  Press(SCOREBOARD_LIST_RIGHT);
  EXPECT_EQ(board->IsTournamentList(), 0);
  Press(SCOREBOARD_LIST_LEFT);
  EXPECT_EQ(board->IsTournamentList(), 1);

  // Jumper has no levels to choose.
  Press(SCOREBOARD_PAGE_LEFT);
  EXPECT_EQ(board->GetPage(), GAME_JUMPER);
  EXPECT_TRUE(board->IsRollPending());
  Shown();
  EXPECT_FALSE(Visible(SCOREBOARD_LEVEL_TITLE));
  EXPECT_FALSE(Visible(SCOREBOARD_LEVEL_LEFT));
  EXPECT_TRUE(Visible(SCOREBOARD_BEST_BOX));
  EXPECT_FALSE(Visible(SCOREBOARD_CONNECT));
  Press(SCOREBOARD_PAGE_RIGHT);
  Press(SCOREBOARD_PAGE_RIGHT);
  EXPECT_EQ(board->GetPage(), 0);
  EXPECT_TRUE(board->IsRollPending());
  Shown();
  EXPECT_TRUE(Visible(SCOREBOARD_LEVEL_TITLE));
}

// No transport here: the connection fails at once.
TEST_F(ScoreboardTest, AFailedConnectionShowsItsTextAndOffersConnectAgain) {
  Open();
  Press(SCOREBOARD_PAGE_LEFT);
  Press(SCOREBOARD_CONNECT);
  auto* status = static_cast<CTextLabel*>(board->FindWidget(SCOREBOARD_STATUS));
  ASSERT_NE(status, nullptr);
  EXPECT_EQ(std::u16string(status->GetText()), u"Connection not available      ");
  for (int id : {SCOREBOARD_CONNECT, SCOREBOARD_LIST_LEFT, SCOREBOARD_PAGE_RIGHT})
    EXPECT_FALSE(board->FindWidget(id)->IsDisabled()) << id;
  // Coming back to the screen empties the status line.
  BOOL handled = 0;
  board->OnMessage(nullptr, UIM_SHOWN, 0, 0, &handled);
  EXPECT_EQ(std::u16string(status->GetText()), u"");
}

TEST_F(ScoreboardTest, BackOpensANewMainMenu) {
  Open();
  Press(SCOREBOARD_BACK);
  EXPECT_TRUE(g_appState.mainMenu);
}

}  // namespace
