// The score screen of the main menu. Three local pages (Classic, Bomber,
// Jumper) show the best and last score of a skill level and the games
// played as rows of digit boxes that roll before they settle; the online
// page chooses between the championship lists and the tournaments.
#pragma once

#include "framework/ui/Screen.h"
#include "online/OnlineSession.h"
#include "online/OnlineWidgets.h"
#include "platform/types.h"

class CTextLabel;
class CTournamentClient;
class CWidget;

constexpr int SCOREBOARD_PAGE_ONLINE = 3;

// The screen's own widget ids.
enum : int {
  SCOREBOARD_BG = 1400,
  SCOREBOARD_BACK = 1401,
  SCOREBOARD_PAGE_LEFT = 1402,
  SCOREBOARD_PAGE_RIGHT = 1403,
  SCOREBOARD_LEVEL_LEFT = 1404,
  SCOREBOARD_LEVEL_RIGHT = 1405,
  SCOREBOARD_BEST_BOX = 1406,    // to 1410
  SCOREBOARD_PLAYED_BOX = 1416,  // to 1418
  SCOREBOARD_LAST_BOX = 1426,    // to 1430
  SCOREBOARD_PAGE_TITLE = 1438,
  SCOREBOARD_LEVEL_TITLE = 1439,
  SCOREBOARD_STATUS = 1440,
  SCOREBOARD_LIST_TITLE = 1441,
  SCOREBOARD_CONNECT = 1442,
  SCOREBOARD_CONNECT_IMAGE = 1443,
  SCOREBOARD_LIST_RIGHT = 1444,
  SCOREBOARD_LIST_LEFT = 1445,
  SCOREBOARD_DESCRIPTION = 1446,
  SCOREBOARD_BEST_CAPTION = 1447,
  SCOREBOARD_LAST_CAPTION = 1448,
  SCOREBOARD_PLAYED_CAPTION = 1449,
  SCOREBOARD_INDICATOR = 1450,
};

class CScoreboardScreen : public CScreen {
 public:
  CScoreboardScreen();
  ~CScoreboardScreen() override;

  int Draw(CDrawSurface* surface) override;
  LRESULT OnMessage(CApplication* app, UINT message, WPARAM wParam, LPARAM lParam, BOOL* handled) override;

  void ShowGameTypeTitle(int page);
  void ShowLevelTitle(int level);
  void ShowListTitle(BYTE tournamentList);
  void ShowOnlinePanel(BYTE online);
  void EnableOnlineButtons(BYTE disabled);
  // Writes the low 5 (or 3) decimal digits of `value` into the boxes from
  // `firstBoxId` on, one digit per box, leading zeros shown.
  void SetCounterDigits(int firstBoxId, int value, BYTE threeBoxes);
  void StepConnectionIndicator();
  // Starts a download: the championship list of the level, or the
  // tournaments with their lists and placements.
  void ConnectAndLogin(BYTE tournamentList);
  // The status line; the final text ends the connection.
  void UpdateStatus();

  CTournamentClient* GetClient() const { return pClient; }

  int GetPage() const { return nPage; }
  int GetLevel() const { return nLevel; }
  BYTE IsTournamentList() const { return bTournamentList; }
  BYTE IsRollPending() const { return bRollPending; }
  int GetIndicatorFrame() const { return nIndicatorFrame; }

 private:
  void ReadScores();
  void AddArrow(UINT layer, int id, const char* normal);
  // Best, last and played of the page and level into their boxes.
  void WriteDigitRows();
  // The roll of the 13 boxes: random digits, one box at a time, each step
  // clipped to that box.
  void RollCounters(CDrawSurface* surface);
  void ShowPage(int page);
  void StepLevel(int level);
  void GoBack();
  void Connect(CApplication* app);
  void NextStep();
  void HandTournamentToNames();

  int nLevel;
  BYTE bTournamentList;
  int nPage;
  int nIndicatorFrame;
  int anBest[3][3];
  int anLast[3][3];
  int anPlayed[3];
  BYTE bRollPending;
  CTournamentClient* pClient;
  CRequestWatchdog watchdog;
  CResFont font;
};
