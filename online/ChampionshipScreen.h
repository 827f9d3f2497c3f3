// The championship top-ten list of one skill level. The arrows step through
// the three levels; a level's list is downloaded the first time it is
// shown and kept for the screen's life.
#pragma once

#include <string>

#include "online/TopListScreen.h"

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

  int GetLevel() const { return nLevel; }
  bool IsLevelKnown(int level) const { return level >= 0 && level < 3 && abKnown[level]; }

 private:
  void StepLevel(int level);
  void GoBack();

  int nLevel;
  std::u16string asLevelText[3];
  bool abKnown[3];
  CResFont titleFont;
};
