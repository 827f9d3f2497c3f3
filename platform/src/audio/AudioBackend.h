// One output channel. A backend starts a sound, stops it and says whether
// it still plays; the call layer above decides what may interrupt what.
#pragma once

#include <cstdint>
#include <memory>

#include "Wave.h"

namespace kolva::audio {

class CAudioBackend {
 public:
  virtual ~CAudioBackend() = default;
  // Starts `wave`, replacing what plays. The backend copies what it needs,
  // so the caller's image may go away as soon as this returns.
  virtual void Start(const WaveImage& wave) = 0;
  virtual void Stop() = 0;
  virtual bool IsPlaying() = 0;
  // Left channel in the low 16 bits, right in the high.
  virtual void SetVolume(uint32_t volume) = 0;
};

std::unique_ptr<CAudioBackend> CreateNullAudio();
// Null on a host without sound; otherwise opens its device at the first
// sound, and without one behaves as the null backend.
std::unique_ptr<CAudioBackend> CreateSdlAudio();

struct AudioBootstrap {
  const char* name;
  std::unique_ptr<CAudioBackend> (*start)();
};

inline constexpr AudioBootstrap kAudioBackends[] = {
    {"sdl", CreateSdlAudio},
    {"null", CreateNullAudio},
};

}  // namespace kolva::audio
