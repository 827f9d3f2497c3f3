// Bomber options: skill level and previews.
// Not built yet: its background and a way back.
#pragma once

#include "game/app/PlaceholderScreen.h"

class COptionsBomberScreen : public CPlaceholderScreen {
 public:
  COptionsBomberScreen() : CPlaceholderScreen(1008, "optionsBomber", 802, "optionsBomberCancel", "optionsBomberCancelPushed") {}
  ~COptionsBomberScreen() override = default;
};
