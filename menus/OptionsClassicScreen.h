// Classic options: skill level, colour and position preview of
// the next balls.
#pragma once

#include "game/kits/GameType.h"
#include "menus/OptionsTypeScreen.h"

class COptionsClassicScreen : public COptionsTypeScreen {
 public:
  COptionsClassicScreen() : COptionsTypeScreen(GAME_CLASSIC) {}
  ~COptionsClassicScreen() override = default;
};
