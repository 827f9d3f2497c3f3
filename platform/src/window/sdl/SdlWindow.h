// The SDL host window that shows the emulated screen, shared by the SDL
// window host (events, window state) and presenter (frame upload).
#pragma once

#include <SDL.h>

namespace kolva {

struct SdlWindow {
  SDL_Window* window = nullptr;
  int scale = 1;
};

SdlWindow& TheSdlWindow();
// Creates the host window (hidden) on first use; false when SDL cannot.
bool EnsureSdlWindow(const char* title);

}  // namespace kolva
