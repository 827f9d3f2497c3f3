// The sound script: `rate N`, then per sound `sound NAME [gain= fadein=
// fadeout= len=]` followed by its events: `tone`, `noise` and `seq` lines
// of key=value options (see assets/README.md).
#pragma once

#include <string>
#include <vector>

#include "Synth.h"

namespace snd {

struct SoundScript {
  int rate = 22050;
  std::vector<Sound> sounds;
};

bool LoadSoundScript(const std::string& path, SoundScript& out, std::string& error);

}  // namespace snd
