// The kit of Classic games.
#pragma once

#include "game/kits/GameKit.h"

// Overrides the factory steps that differ for Classic games and inherits the board, move record,
// score record and bar construction from CGameKit.
class CClassicKit : public CGameKit {
 public:
  CClassicKit() = default;
  ~CClassicKit() override = default;

  CGameScreen* CreateScreen() override;
  CGameModel* CreateModel() override;
  CBall* CreateBall() override;
  CQueuedBall* CreateQueuedBall() override;
  CSoundSet* CreateSoundSet() override;
  const SNextBarLayout& GetNextBarLayout() const override;
};
