#include <memory>
#include <vector>

#include "OnlineScreenFixture.h"
#include "framework/gfx/DrawSurface.h"
#include "framework/ui/Widget.h"
#include "online/ChampionshipScreen.h"
#include "online/ScoreboardScreen.h"
#include "online/TournamentInfoScreen.h"
#include "online/TournamentNamesScreen.h"
#include "online/TournamentStandingsScreen.h"
#include "platform/display.h"
#include "tests/support/CanvasProps.h"

namespace {

class TopListScreensTest : public OnlineScreenTest {
 protected:
  void TearDown() override {
    g_appState.tournamentStandings.Delete();
    g_appState.tournamentNames.Delete();
    g_appState.tournamentInfo.Delete();
    g_appState.championshipLists.Delete();
    g_appState.scoreboard.Delete();
    OnlineScreenTest::TearDown();
  }
  static void Notify(CScreen* screen, WORD code, int id) {
    BOOL handled = 0;
    screen->OnMessage(nullptr, UIM_NOTIFY, NotifyParam(code, id), 0, &handled);
    EXPECT_TRUE(handled) << id;
  }
  static void Shown(CScreen* screen, CScreen* previous) {
    BOOL handled = 0;
    screen->OnMessage(nullptr, UIM_SHOWN, 0, reinterpret_cast<LPARAM>(previous), &handled);
  }
  static bool Visible(CScreen* screen, int id) {
    return screen->FindWidget(id) && screen->FindWidget(id)->IsVisible();
  }
  std::string Cups(CTopListScreen* screen) {
    screen->Draw(surface.get());
    std::string cups;
    for (int id = TOPLIST_CUP_GOLD; id <= TOPLIST_CUP_BRONZE; ++id) cups += Visible(screen, id) ? "C" : "-";
    return cups;
  }
};

TEST_F(TopListScreensTest, CupsFollowTheRows) {
  struct Case {
    const char16_t* text;
    int rows;
    const char* cups;
  } const cases[] = {
      {u"a 9,b 8,c 7,d 6,e 5,f 4,g 3,Anonymous 0,,Anonymous 0,1,2", 7, "CCC"},
      {u"a 9,,,,,,,,,,1,2", 1, "C--"},
      {u"a 9,b 8,,,,,,,,,1,2", 2, "CC-"},
      {u",,,,,,,,,,1,2", 0, "---"},
      {nullptr, 10, "CCC"},
  };
  for (const Case& c : cases) {
    CChampionshipScreen screen(c.text, 0);
    EXPECT_EQ(screen.GetRows(), c.rows);
    EXPECT_EQ(Cups(&screen), c.cups);
  }
}

// No transport here: every download fails at once.
TEST_F(TopListScreensTest, AFailedDownloadLeavesTheArrowsAtTheLevelShown) {
  auto* screen = g_appState.championshipLists.Replace(new CChampionshipScreen(u"a 9,,,,,,,,,,1,2", 1));
  EXPECT_TRUE(screen->IsLevelKnown(1));
  EXPECT_FALSE(screen->IsLevelKnown(2));
  for (int arrow : {CHAMPIONSHIP_RIGHT, CHAMPIONSHIP_LEFT}) {
    Notify(screen, UIN_CLICKED, arrow);
    EXPECT_EQ(screen->GetLevel(), 1) << arrow;
    EXPECT_FALSE(screen->FindWidget(arrow)->IsDisabled()) << arrow;
    EXPECT_EQ(screen->GetList().scores[0], 9);
    EXPECT_EQ(screen->GetList().clubRank, 1);
  }
}

TEST_F(TopListScreensTest, BackReturnsToTheScreenBeforeOrToTheMenu) {
  CScreen* scoreboard = g_appState.scoreboard.NewScreen();
  auto* screen = g_appState.championshipLists.Replace(new CChampionshipScreen(nullptr, 0));
  Shown(screen, scoreboard);
  Notify(screen, UIN_CLICKED, TOPLIST_BACK);
  EXPECT_FALSE(g_appState.mainMenu);

  auto* standings = g_appState.tournamentStandings.Replace(new CTournamentStandingsScreen(nullptr, u"Cup"));
  auto* names = g_appState.tournamentNames.Replace(new CTournamentNamesScreen(1));
  Shown(standings, names);
  Notify(standings, UIN_CLICKED, TOPLIST_BACK);
  EXPECT_FALSE(g_appState.mainMenu);
  auto* info = g_appState.tournamentInfo.Replace(new CTournamentInfoScreen(u"Cup", {}, nullptr));
  Shown(standings, info);
  Notify(standings, UIN_CLICKED, TOPLIST_BACK);
  EXPECT_TRUE(g_appState.mainMenu);
}

TEST_F(TopListScreensTest, InfoOpensOnlyTheInformationOfItsOwnTournament) {
  struct Case {
    const char16_t* infoTitle;  // null: no information screen
    const char16_t* standingsTitle;
    bool opens;
  } const cases[] = {
      {nullptr, u"Cup", false},
      {u"Other Cup", u"Cup", false},
      {u"Cup", u"Cup", true},
      // The names list keeps 20 characters of a 21-character title.
      {u"Twenty-one characters", u"Twenty-one character", true},
  };
  for (const Case& c : cases) {
    g_appState.tournamentInfo.Delete();
    if (c.infoTitle) g_appState.tournamentInfo.Replace(new CTournamentInfoScreen(c.infoTitle, {}, nullptr));
    auto* standings =
        g_appState.tournamentStandings.Replace(new CTournamentStandingsScreen(nullptr, c.standingsTitle));
    standings->Activate();
    Notify(standings, UIN_CLICKED, STANDINGS_INFO);
    EXPECT_EQ(g_appState.tournamentInfo && g_appState.tournamentInfo->IsActive(), c.opens) << c.opens;
  }
}

TEST_F(TopListScreensTest, TheNamesScreenShowsAtMostTenTournaments) {
  struct Case {
    int count;
    int shown;
  } const cases[] = {{-1, 0}, {0, 0}, {3, 3}, {10, 10}, {15, 10}, {1 << 30, 10}};
  for (const Case& c : cases) {
    CTournamentNamesScreen names(c.count);
    EXPECT_EQ(names.GetShownCount(), c.shown) << c.count;
    for (int i = 0; i < 11; ++i) EXPECT_EQ(names.FindWidget(TOURNAMENT_NAMES_FIRST + i) != nullptr, i < c.shown);
    names.Draw(surface.get());
  }
}

TEST_F(TopListScreensTest, ANameOpensItsStandings) {
  auto* names = g_appState.tournamentNames.Replace(new CTournamentNamesScreen(2));
  names->SetName(u"Spring Cup with a long name", 0);
  names->SetName(u"Autumn Cup", 1);
  names->SetListText(u"a 5,,,,,,,,,,1,2", 1);
  names->SetPlacement(7, 1);
  names->SetName(u"Ignored", 10);
  EXPECT_EQ(std::u16string(names->GetName(0)), u"Spring Cup with a lo");
  names->Draw(surface.get());
  Notify(names, UIN_PRESSED, TOURNAMENT_NAMES_FIRST + 1);
  ASSERT_TRUE(g_appState.tournamentStandings);
  EXPECT_EQ(std::u16string(g_appState.tournamentStandings->GetTitle()), u"Autumn Cup");
  EXPECT_EQ(g_appState.tournamentStandings->GetList().scores[0], 5);
  EXPECT_TRUE(g_appState.tournamentStandings->IsActive());
  Notify(names, UIN_CLICKED, TOURNAMENT_NAMES_BACK);
  ASSERT_TRUE(g_appState.scoreboard);
  EXPECT_TRUE(g_appState.scoreboard->IsActive());
}

}  // namespace
