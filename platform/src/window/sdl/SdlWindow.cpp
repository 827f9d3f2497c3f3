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
  while (KOLVA_DISPLAY_WIDTH * (scale + 1) <= usable.w && KOLVA_DISPLAY_HEIGHT * (scale + 1) + 64 <= usable.h)
    ++scale;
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
  // Frames go to the window's own surface, scaled by our code: a renderer
  // would load the whole OpenGL stack (tens of megabytes, and most of the
  // time to the first frame) to show one small picture.
  return w.window != nullptr;
}

}  // namespace kolva
