// The sounds of Bomber games.
#pragma once

#include "game/sound/SoundSet.h"

class CBomberSoundSet : public CSoundSet {
 public:
  void Play(int effect) override;
  void PlaySync(int effect) override;
};
