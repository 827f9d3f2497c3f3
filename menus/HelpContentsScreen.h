// Help contents.
// Not built yet: its background and a way back.
#pragma once

#include "game/app/PlaceholderScreen.h"

class CHelpContentsScreen : public CPlaceholderScreen {
 public:
  CHelpContentsScreen() : CPlaceholderScreen(1003, "helpContentsBG", 501, "helpBack", "helpBackPushed") {}
  ~CHelpContentsScreen() override = default;
};
