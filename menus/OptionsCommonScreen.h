// Common options: sound, volume and animation.
// Not built yet: its background and a way back.
#pragma once

#include "game/app/PlaceholderScreen.h"

class COptionsCommonScreen : public CPlaceholderScreen {
 public:
  COptionsCommonScreen() : CPlaceholderScreen(1007, "optionsCommon", 702, "optionsCommonBack", "optionsCommonBackPushed") {}
  ~COptionsCommonScreen() override = default;
};
