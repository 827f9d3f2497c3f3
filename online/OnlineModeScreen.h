// The choice of online play.
// Not built yet: its background and a way back.
#pragma once

#include "game/app/PlaceholderScreen.h"

class COnlineModeScreen : public CPlaceholderScreen {
 public:
  COnlineModeScreen() : CPlaceholderScreen(1006, "onlineModeBG", 1201, "onlineModeBack", "onlineModeBackPushed") {}
  ~COnlineModeScreen() override = default;
};
