// The kit of Jumper games: jokers enter through the refill of the queue.
#pragma once

#include "game/kits/GameKit.h"

class CJumperKit : public CGameKit {
 public:
  CJumperKit() = default;
  ~CJumperKit() override = default;

  CGameScreen* CreateScreen() override;
  CGameModel* CreateModel() override;
  CBall* CreateBall() override;
  CQueuedBall* CreateQueuedBall() override;
  CSoundSet* CreateSoundSet() override;
  const SNextBarLayout& GetNextBarLayout() const override;
};
