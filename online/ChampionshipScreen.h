// The championship top-ten list of one skill level. The arrows step through
// the three levels; a level's list is downloaded the first time it is
// shown and kept for the screen's life.
#pragma once

#include <string>

#include "online/OnlineSession.h"
#include "online/TopListScreen.h"

class CTournamentClient;

enum : int {
  CHAMPIONSHIP_RIGHT = 1652,
  CHAMPIONSHIP_LEFT = 1653,
  CHAMPIONSHIP_STATUS = 1654,
  CHAMPIONSHIP_LEVEL_TITLE = 1651,
};

class CChampionshipScreen : public CTopListScreen {
 public:
  CChampionshipScreen(const WCHAR* listText, int level);
  ~CChampionshipScreen() override;

  LRESULT OnMessage(CApplication* app, UINT message, WPARAM wParam, LPARAM lParam, BOOL* handled) override;

  // Shows the stored list of the level; the caller redraws.
  void ShowLevelList(int level);
  void EnableArrows(BYTE disabled);
  void ConnectAndLogin();
  // The status line with its moving dots, on every tick while downloading;
  // the final text ends the connection.
  void CycleStatusDots();

  int GetLevel() const { return nLevel; }
  bool IsLevelKnown(int level) const { return level >= 0 && level < 3 && abKnown[level]; }

 private:
  void StepLevel(int level);
  void GoBack();
  void Download(CApplication* app);
  void NextStep();
  void DrawStatus(CDrawSurface* surface, const WCHAR* dots);

  int nLevel;
  // The level whose list is on screen; a failed download returns to it.
  int nShownLevel;
  CTournamentClient* pClient;
  CRequestWatchdog watchdog;
  std::u16string asLevelText[3];
  bool abKnown[3];
  CResFont titleFont;
};
