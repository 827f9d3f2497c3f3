// The standings of one tournament.
// Not built yet: its background and a way back.
#pragma once

#include "game/app/PlaceholderScreen.h"

class CTournamentStandingsScreen : public CPlaceholderScreen {
 public:
  CTournamentStandingsScreen()
      : CPlaceholderScreen(1011, "scoreboardTournBG", 1601, "scoreboardBack", "scoreboardBackPushed") {}
  ~CTournamentStandingsScreen() override = default;
};
