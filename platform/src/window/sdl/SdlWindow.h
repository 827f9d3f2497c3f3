// The SDL host window that shows the emulated screen, shared by the SDL
// window host (events, window state) and presenter (frame upload).
#pragma once

#include <SDL.h>

#include <memory>

#include "display/sdl/X11Scaler.h"

namespace kolva {

struct SdlWindow {
  SDL_Window* window = nullptr;
  int scale = 1;
  // Server-side scaling where the window system offers it; tried once.
  std::unique_ptr<CX11Scaler> scaler;
  bool scalerTried = false;
};

SdlWindow& TheSdlWindow();
// Creates the host window (hidden) on first use; false when SDL cannot.
bool EnsureSdlWindow(const char* title);

}  // namespace kolva
