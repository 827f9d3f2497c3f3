// The championship top-ten lists of the three levels.
// Not built yet: its background and a way back.
#pragma once

#include "game/app/PlaceholderScreen.h"

class CChampionshipScreen : public CPlaceholderScreen {
 public:
  CChampionshipScreen() : CPlaceholderScreen(1011, "scoreboardChampBG", 1601, "scoreboardBack", "scoreboardBackPushed") {}
  ~CChampionshipScreen() override = default;
};
