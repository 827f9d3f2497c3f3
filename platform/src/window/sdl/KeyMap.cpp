/*
 * Turns a host key code into a device key code, trying a short table first and the letter range
 * second.
 */
#include "window/sdl/KeyMap.h"

#include "platform/input.h"

namespace kolva {

namespace {
struct KeyPair {
  SDL_Keycode host;
  UINT device;
};
const KeyPair kKeys[] = {
    {SDLK_F3, VK_F3},  // Talk
    {SDLK_F6, VK_F6},  // volume up
    {SDLK_F7, VK_F7},  // volume down
    {SDLK_LEFT, VK_LEFT}, {SDLK_RIGHT, VK_RIGHT},   {SDLK_UP, VK_UP},
    {SDLK_DOWN, VK_DOWN}, {SDLK_RETURN, VK_RETURN}, {SDLK_KP_ENTER, VK_RETURN},
};
}  // namespace

UINT DeviceKeyOf(SDL_Keycode key) {
  for (const KeyPair& k : kKeys) {
    if (k.host == key) return k.device;
  }
  // Letter codes run without gaps: SDLK_c is 2 past SDLK_a and gives 'C'.
  if (key >= SDLK_a && key <= SDLK_z) return static_cast<UINT>('A' + (key - SDLK_a));
  return 0;
}

}  // namespace kolva
