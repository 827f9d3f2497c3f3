/*
 * Looks for signs of a sound output without opening one: first the environment, then the sockets
 * of a sound server, then the kernel's device nodes. The first sign found settles the answer.
 */
#include "SoundDevice.h"

#include <dirent.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <string>

namespace kolva::audio {

namespace {

bool Exists(const std::string& path) { return !path.empty() && access(path.c_str(), F_OK) == 0; }

bool HasSoundServer() {
  // A configured server may be remote, so no local socket is required.
  if (const char* server = std::getenv("PULSE_SERVER"); server && *server) return true;
  std::string runtime;
  if (const char* dir = std::getenv("XDG_RUNTIME_DIR"); dir && *dir) {
    runtime = dir;
  } else {
    runtime = "/run/user/" + std::to_string(getuid());
  }
  return Exists(runtime + "/pulse/native") || Exists(runtime + "/pipewire-0");
}

bool HasKernelDevice() {
  if (Exists("/dev/dsp")) return true;
  DIR* dir = opendir("/dev/snd");
  if (!dir) return false;
  bool found = false;
  while (dirent* entry = readdir(dir)) {
    // Only PCM nodes count; /dev/snd can also hold control or timer nodes, which play nothing.
    if (std::strncmp(entry->d_name, "pcm", 3) == 0) {
      found = true;
      break;
    }
  }
  closedir(dir);
  return found;
}

}  // namespace

bool HostHasSoundDevice() {
  if (const char* driver = std::getenv("SDL_AUDIODRIVER"); driver && *driver) return true;
  return HasSoundServer() || HasKernelDevice();
}

}  // namespace kolva::audio
