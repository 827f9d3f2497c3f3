// Classic options: skill level and previews.
// Not built yet: its background and a way back.
#pragma once

#include "menus/PlaceholderScreen.h"

class COptionsClassicScreen : public CPlaceholderScreen {
 public:
  COptionsClassicScreen() : CPlaceholderScreen(1009, "optionsClassic", 602, "optionsClassicCancel", "optionsClassicCancelPushed") {}
  ~COptionsClassicScreen() override = default;
};
