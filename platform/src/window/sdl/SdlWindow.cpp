#include "window/sdl/SdlWindow.h"

#include "platform/display.h"

namespace kolva {

namespace {
// The largest whole factor at which the screen fits the desktop, leaving room
// for the window frame.
int ChooseScale() {
  SDL_Rect usable;
  if (SDL_GetDisplayUsableBounds(0, &usable) != 0) return 2;
  int scale = 1;
  while (KOLVA_DISPLAY_WIDTH * (scale + 1) <= usable.w && KOLVA_DISPLAY_HEIGHT * (scale + 1) + 64 <= usable.h) ++scale;
  return scale;
}
}  // namespace

SdlWindow& TheSdlWindow() {
  static SdlWindow w;
  return w;
}

bool EnsureSdlWindow(const char* title) {
  SdlWindow& w = TheSdlWindow();
  if (w.window) return true;
  w.scale = ChooseScale();
  w.window = SDL_CreateWindow(title, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, KOLVA_DISPLAY_WIDTH * w.scale,
                              KOLVA_DISPLAY_HEIGHT * w.scale, SDL_WINDOW_HIDDEN);
  if (!w.window) return false;
  // No vsync: presenting must never wait for the screen.
  w.renderer = SDL_CreateRenderer(w.window, -1, SDL_RENDERER_ACCELERATED);
  if (!w.renderer) w.renderer = SDL_CreateRenderer(w.window, -1, SDL_RENDERER_SOFTWARE);
  if (!w.renderer) return false;
  w.texture = SDL_CreateTexture(w.renderer, SDL_PIXELFORMAT_RGB565, SDL_TEXTUREACCESS_STREAMING, KOLVA_DISPLAY_WIDTH,
                                KOLVA_DISPLAY_HEIGHT);
  return w.texture != nullptr;
}

}  // namespace kolva
