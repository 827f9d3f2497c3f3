// Jumper options: skill level and previews.
// Not built yet: its background and a way back.
#pragma once

#include "game/app/PlaceholderScreen.h"

class COptionsJumperScreen : public CPlaceholderScreen {
 public:
  COptionsJumperScreen() : CPlaceholderScreen(1010, "optionsJumper", 902, "optionsJumperCancel", "optionsJumperCancelPushed") {}
  ~COptionsJumperScreen() override = default;
};
