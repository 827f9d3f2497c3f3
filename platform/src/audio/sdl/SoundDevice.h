// Whether the host has anything SDL could play through. Asking SDL itself
// on a machine without one makes the sound libraries print their failures.
#pragma once

namespace kolva::audio {

// True when SDL_AUDIODRIVER names a driver, a sound server's socket exists
// or the kernel offers a sound device.
bool HostHasSoundDevice();

}  // namespace kolva::audio
