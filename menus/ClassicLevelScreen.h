// The Classic level chooser of championship games.
// Not built yet: its background and a way back.
#pragma once

#include "game/app/PlaceholderScreen.h"

class CClassicLevelScreen : public CPlaceholderScreen {
 public:
  CClassicLevelScreen() : CPlaceholderScreen(1009, "optionsClassic", 1502, "optionsClassicCancel", "optionsClassicCancelPushed") {}
  ~CClassicLevelScreen() override = default;
};
