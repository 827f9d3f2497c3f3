// Host keys that stand for the device's keys.
#pragma once

#include <SDL.h>

#include "platform/types.h"

namespace kolva {

// The device key of a host key, 0 when the key has none.
UINT DeviceKeyOf(SDL_Keycode key);

}  // namespace kolva
