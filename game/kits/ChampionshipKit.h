// The kit of championship games: Classic rules, screen and sounds; scores count for the championship.
#pragma once

#include "game/kits/GameKit.h"

class CChampionshipKit : public CGameKit {
 public:
  CChampionshipKit() = default;
  ~CChampionshipKit() override = default;

  CGameScreen* CreateScreen() override;
  CGameModel* CreateModel() override;
  CBall* CreateBall() override;
  CQueuedBall* CreateQueuedBall() override;
  CSoundSet* CreateSoundSet() override;
  const SNextBarLayout& GetNextBarLayout() const override;
};
