// Jumper options: skill level, also set by a three-position lever, and the
// colour and position preview of the next balls.
#pragma once

#include "game/kits/GameType.h"
#include "menus/OptionsTypeScreen.h"

class COptionsJumperScreen : public COptionsTypeScreen {
 public:
  COptionsJumperScreen() : COptionsTypeScreen(GAME_JUMPER) {}
  ~COptionsJumperScreen() override = default;
};
