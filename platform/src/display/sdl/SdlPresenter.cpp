/*
 * Shows a frame by uploading it into the host window's texture and drawing that over the whole
 * render target, paced by SDL's millisecond counter.
 */
#include "display/sdl/SdlPresenter.h"

#include "platform/display.h"
#include "window/sdl/SdlWindow.h"

namespace kolva {

DWORD CSdlPresenter::Now() { return SDL_GetTicks(); }

void CSdlPresenter::Show(const WORD* pixels) {
  SdlWindow& w = TheSdlWindow();
  if (!w.texture) return;
  SDL_UpdateTexture(w.texture, nullptr, pixels, KOLVA_DISPLAY_WIDTH * 2);
  SDL_RenderClear(w.renderer);
  SDL_RenderCopy(w.renderer, w.texture, nullptr, nullptr);
  SDL_RenderPresent(w.renderer);
}

}  // namespace kolva
