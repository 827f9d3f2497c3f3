// The kit of Bomber games: black balls enter through the refill of the queue.
#pragma once

#include "game/kits/GameKit.h"

class CBomberKit : public CGameKit {
 public:
  CBomberKit() = default;
  ~CBomberKit() override = default;

  CGameScreen* CreateScreen() override;
  CGameModel* CreateModel() override;
  CBall* CreateBall() override;
  CQueuedBall* CreateQueuedBall() override;
  CSoundSet* CreateSoundSet() override;
  const SNextBarLayout& GetNextBarLayout() const override;
};
