// The process's one audio output: the chosen backend, the request log and
// the lock that makes the sound calls safe from any thread.
#pragma once

#include <mutex>
#include <vector>

#include "AudioBackend.h"
#include "platform/audio.h"

namespace kolva::audio {

struct AudioOutput {
  std::mutex mutex;
  std::unique_ptr<CAudioBackend> backend;
  std::vector<PlatformSoundRecord> log;
};

// Opens the backend on first use, at the stored wave volume.
AudioOutput& Output();

// The wave volume kept in the registry (all channels full when none is).
DWORD StoredVolume();

}  // namespace kolva::audio
