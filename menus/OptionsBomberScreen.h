// Bomber options: skill level, colour and position preview of
// the next balls.
#pragma once

#include "game/kits/GameType.h"
#include "menus/OptionsTypeScreen.h"

class COptionsBomberScreen : public COptionsTypeScreen {
 public:
  COptionsBomberScreen() : COptionsTypeScreen(GAME_BOMBER) {}
  ~COptionsBomberScreen() override = default;
};
