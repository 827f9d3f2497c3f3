/*
 * Brackets a drawing operation: a lease swaps the display's pixels into a frame-buffer image and
 * swaps them out on destruction, and PresentDrawn then passes on what changed. In between,
 * LogicalToPhysical serves loops that treat a rectangle's pixels alike, while WalkOf serves those
 * that must visit them in logical order. Both use the same rotation mapping and must change
 * together.
 */
#include "framework/gfx/ImageAccess.h"

#include "framework/gfx/Display.h"
#include "framework/gfx/Present.h"
#include "platform/display.h"

#include <algorithm>

namespace gfx {

CFrameBufferLease::CFrameBufferLease(CRasterImage* image) : m_image(image) {
  if (!image) return;
  if (image->kind == CRasterImage::kFrameBuffer) {
    void* fb = GetFrameBuffer();
    // Leaves m_ok and m_leased false, so the caller draws nothing and the destructor releases
    // nothing.
    if (!fb) return;
    m_saved = image->ExchangePixels(static_cast<uint8_t*>(fb));
    m_leased = true;
  }
  // Tested after the exchange, so a frame-buffer image is judged by the display's pixels.
  m_ok = image->pixels != nullptr && image->width > 0 && image->height > 0 &&
         (image->bytesPerPixel == 2 || image->bytesPerPixel == 3);
}

CFrameBufferLease::~CFrameBufferLease() {
  if (!m_leased) return;
  ReleaseFrameBuffer();
  m_image->ExchangePixels(m_saved);
}

PixelRect LogicalToPhysical(const CRasterImage& image, LONG left, LONG top, LONG right, LONG bottom) {
  LONG lw = image.GetLogicalWidth();
  LONG lh = image.GetLogicalHeight();
  left = std::max<LONG>(left, 0);
  top = std::max<LONG>(top, 0);
  right = std::min<LONG>(right, lw - 1);
  bottom = std::min<LONG>(bottom, lh - 1);
  if (right < left || bottom < top) return PixelRect{0, 0, -1, -1};
  switch (image.rotation) {
    case -90:
      // Logical y becomes physical x, and logical x counts up from the last row. With lw 320,
      // logical (0, 0)-(9, 19) becomes physical (0, 310)-(19, 319); the edges swap roles so that
      // top stays at or above bottom.
      return PixelRect{top, lw - right - 1, bottom, lw - left - 1};
    case 90:
      return PixelRect{lh - bottom - 1, left, lh - top - 1, right};
    case 180:
      return PixelRect{lw - right - 1, lh - bottom - 1, lw - left - 1, lh - top - 1};
    default:
      return PixelRect{left, top, right, bottom};
  }
}

LogicalWalk WalkOf(const CRasterImage& image) {
  const ptrdiff_t bpp = image.bytesPerPixel, stride = image.stride;
  const ptrdiff_t lw = image.GetLogicalWidth(), lh = image.GetLogicalHeight();
  switch (image.rotation) {
    case -90:
      // Starts in the last physical row: a logical step right goes up one row, and a step down
      // goes one pixel right.
      return LogicalWalk{image.pixels + (lw - 1) * stride, -stride, bpp};
    case 90:
      return LogicalWalk{image.pixels + (lh - 1) * bpp, stride, -bpp};
    case 180:
      return LogicalWalk{image.pixels + (lw - 1) * bpp + (lh - 1) * stride, -bpp, -stride};
    default:
      return LogicalWalk{image.pixels, bpp, stride};
  }
}

void PresentDrawn(CRasterImage* image, const PixelRect& drawn) {
  if (!image || drawn.Empty()) return;
  // The device's screen shows the frame buffer as it is written; the host
  // window catches up here, at most 60 times a second, so what is drawn
  // outside the message loop (the splash while the skins load) is seen.
  if (image->kind == CRasterImage::kFrameBuffer) PlatformDisplayPresent();
  if (image->bytesPerPixel != 3 || !image->linkedImage) return;
  // PresentDirtyRect reads the rectangle from these fields, so they are set before the call.
  image->dirtyLeft = drawn.left;
  image->dirtyTop = drawn.top;
  image->dirtyRight = drawn.right;
  image->dirtyBottom = drawn.bottom;
  PresentDirtyRect(image->linkedImage, image);
  if (image->linkedImage->kind == CRasterImage::kFrameBuffer) PlatformDisplayPresent();
}

}  // namespace gfx
