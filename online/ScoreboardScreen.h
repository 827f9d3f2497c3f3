// Best scores and games played.
// Not built yet: its background and a way back.
#pragma once

#include "game/app/PlaceholderScreen.h"

class CScoreboardScreen : public CPlaceholderScreen {
 public:
  CScoreboardScreen() : CPlaceholderScreen(1011, "scoreboardBG", 1401, "scoreboardBack", "scoreboardBackPushed") {}
  ~CScoreboardScreen() override = default;
};
