// The sounds of Jumper games.
#pragma once

#include "game/sound/SoundSet.h"

class CJumperSoundSet : public CSoundSet {
 public:
  void Play(int effect) override;
  void PlaySync(int effect) override;
};
