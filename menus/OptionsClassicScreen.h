// Classic options: skill level and previews.
// Not built yet: its background and a way back.
#pragma once

#include "game/app/PlaceholderScreen.h"

class COptionsClassicScreen : public CPlaceholderScreen {
 public:
  COptionsClassicScreen() : CPlaceholderScreen(1009, "optionsClassic", 602, "optionsClassicCancel", "optionsClassicCancelPushed") {}
  ~COptionsClassicScreen() override = default;
};
