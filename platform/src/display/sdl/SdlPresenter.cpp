/*
 * Draws an RGB565 frame at a whole factor in the top left corner of the SDL window. Show picks the
 * factor and offers the frame to the X11 scaler kept in the shared window state. Without one, or
 * when it declines, the window's surface is filled instead: directly for 32-bit and 565 layouts,
 * through an SDL blit for others.
 */
#include "display/sdl/SdlPresenter.h"

#include "display/sdl/ScaleRgb565.h"
#include "platform/display.h"
#include "window/sdl/SdlWindow.h"

namespace kolva {

namespace {
int ShiftOf(Uint32 mask) {
  int shift = 0;
  while (mask && !(mask & 1)) mask >>= 1, ++shift;
  return shift;
}

// True for 0x00FF0000 (shift 16 leaves 0xFF); false for 0xF800, which leaves 0x1F, and for an
// empty mask.
bool ByteMask(Uint32 mask) { return mask && (mask >> ShiftOf(mask)) == 0xFF; }
}  // namespace

DWORD CSdlPresenter::Now() { return SDL_GetTicks(); }

void CSdlPresenter::Show(const WORD* pixels) {
  SdlWindow& w = TheSdlWindow();
  if (!w.window) return;
  // The window may be smaller than asked for (a tiling window manager);
  // then the largest whole factor that fits.
  int width = 0, height = 0;
  SDL_GetWindowSize(w.window, &width, &height);
  // With a factor of 3 and a 700 x 800 window, 720 columns do not fit, so 2 is used (480 x 640).
  int scale = w.scale;
  while (scale > 1 && (KOLVA_DISPLAY_WIDTH * scale > width || KOLVA_DISPLAY_HEIGHT * scale > height)) --scale;
  // The flag stays set when Create returns null, so an unsuitable window is not probed again for
  // every frame.
  if (!w.scalerTried) {
    w.scalerTried = true;
    w.scaler = CX11Scaler::Create(w.window, KOLVA_DISPLAY_WIDTH, KOLVA_DISPLAY_HEIGHT);
  }
  if (w.scaler && w.scaler->Show(pixels, scale)) return;
  w.scaler.reset();
  SDL_Surface* surface = SDL_GetWindowSurface(w.window);
  if (!surface) return;
  // Even at factor 1 the surface may be too small, and the scaling functions do no clipping.
  if (KOLVA_DISPLAY_WIDTH * scale > surface->w || KOLVA_DISPLAY_HEIGHT * scale > surface->h) return;
  const SDL_PixelFormat* f = surface->format;
  if (SDL_MUSTLOCK(surface) && SDL_LockSurface(surface) != 0) return;
  uint8_t* dst = static_cast<uint8_t*>(surface->pixels);
  const size_t pitch = static_cast<size_t>(surface->pitch);
  if (f->BytesPerPixel == 4 && ByteMask(f->Rmask) && ByteMask(f->Gmask) && ByteMask(f->Bmask)) {
    const PixelLayout32 layout{ShiftOf(f->Rmask), ShiftOf(f->Gmask), ShiftOf(f->Bmask)};
    ScaleRgb565To32(pixels, KOLVA_DISPLAY_WIDTH, KOLVA_DISPLAY_HEIGHT, scale, layout, dst, pitch);
  } else if (f->format == SDL_PIXELFORMAT_RGB565) {
    ScaleRgb565To565(pixels, KOLVA_DISPLAY_WIDTH, KOLVA_DISPLAY_HEIGHT, scale, dst, pitch);
  } else {
    // Any other depth: let SDL convert from a plain 565 view of the frame.
    if (SDL_MUSTLOCK(surface)) SDL_UnlockSurface(surface);
    // Wraps the caller's pixels without copying. The surface is unlocked first because SDL does
    // not allow a blit to a locked one.
    SDL_Surface* frame =
        SDL_CreateRGBSurfaceWithFormatFrom(const_cast<WORD*>(pixels), KOLVA_DISPLAY_WIDTH, KOLVA_DISPLAY_HEIGHT, 16,
                                           KOLVA_DISPLAY_WIDTH * 2, SDL_PIXELFORMAT_RGB565);
    if (!frame) return;
    SDL_Rect to{0, 0, KOLVA_DISPLAY_WIDTH * scale, KOLVA_DISPLAY_HEIGHT * scale};
    SDL_BlitScaled(frame, nullptr, surface, &to);
    SDL_FreeSurface(frame);
    SDL_UpdateWindowSurface(w.window);
    return;
  }
  if (SDL_MUSTLOCK(surface)) SDL_UnlockSurface(surface);
  SDL_UpdateWindowSurface(w.window);
}

}  // namespace kolva
