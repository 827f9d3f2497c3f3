// What every drawing operation does around its pixel loop: lend a
// frame-buffer image the display's pixels for the operation, map logical
// rectangles to physical ones, and present what was drawn into an image
// that is linked to the display.
#pragma once

#include "framework/gfx/RasterImage.h"

#include <cstddef>

namespace gfx {

// Physical rectangle, inclusive.
struct PixelRect {
  LONG left, top, right, bottom;
  bool Empty() const { return right < left || bottom < top; }
};

// Fetches the display's pixels into a frame-buffer image for one operation
// and releases them at the end; heap images pass through.
class CFrameBufferLease {
 public:
  explicit CFrameBufferLease(CRasterImage* image);
  ~CFrameBufferLease();
  CFrameBufferLease(const CFrameBufferLease&) = delete;
  CFrameBufferLease& operator=(const CFrameBufferLease&) = delete;
  // False when the image has no pixels to draw with.
  bool Ok() const { return m_ok; }

 private:
  CRasterImage* m_image;
  uint8_t* m_saved = nullptr;
  bool m_leased = false;
  bool m_ok = false;
};

// The logical inclusive rectangle of a rotated image as a physical one,
// clipped to the image. Empty when nothing of it lies inside.
PixelRect LogicalToPhysical(const CRasterImage& image, LONG left, LONG top, LONG right, LONG bottom);

// Addresses logical pixels of a rotated image: At(x, y) is the physical
// pixel that the image's logical (x, y) is stored in.
struct LogicalWalk {
  uint8_t* origin;
  ptrdiff_t xStep;
  ptrdiff_t yStep;
  uint8_t* At(LONG x, LONG y) const { return origin + x * xStep + y * yStep; }
};
LogicalWalk WalkOf(const CRasterImage& image);

// Records the rectangle as the image's dirty rectangle and presents it,
// when the image is a 3-byte image linked to the display.
void PresentDrawn(CRasterImage* image, const PixelRect& drawn);

}  // namespace gfx
