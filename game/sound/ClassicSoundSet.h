// The sounds of Classic, championship and tournament games.
#pragma once

#include "game/sound/SoundSet.h"

class CClassicSoundSet : public CSoundSet {
 public:
  void Play(int effect) override;
  void PlaySync(int effect) override;
};
