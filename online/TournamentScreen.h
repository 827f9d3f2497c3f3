// The tournament list.
// Not built yet: its background and a way back.
#pragma once

#include "game/app/PlaceholderScreen.h"

class CTournamentScreen : public CPlaceholderScreen {
 public:
  CTournamentScreen() : CPlaceholderScreen(1012, "tournamentBG", 1201, "tournamentBack", "tournamentBackPushed") {}
  ~CTournamentScreen() override = default;
};
