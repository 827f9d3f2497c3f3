// The kit of tournament games: Classic rules, screen and sounds; scores count for a tournament.
#pragma once

#include "game/kits/GameKit.h"

class CTournamentKit : public CGameKit {
 public:
  CTournamentKit() = default;
  ~CTournamentKit() override = default;

  CGameScreen* CreateScreen() override;
  CGameModel* CreateModel() override;
  CBall* CreateBall() override;
  CQueuedBall* CreateQueuedBall() override;
  CSoundSet* CreateSoundSet() override;
  const SNextBarLayout& GetNextBarLayout() const override;
};
