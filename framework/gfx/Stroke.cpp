#include "framework/gfx/Stroke.h"

#include "framework/gfx/Fill.h"

#include <algorithm>
#include <cstdlib>

namespace {

int Sign(int64_t v) { return v > 0 ? 1 : (v < 0 ? -1 : 0); }

}  // namespace

int DrawLine(CRasterImage* image, int thickness, LONG x1, LONG y1, LONG x2, LONG y2, int red, int green, int blue) {
  if (!image) return 0;
  // |delta| + 1 pixels along each axis, counted in the line's own
  // direction, so lines running left or up end where they should.
  const int64_t dx = (int64_t)x2 - x1 + (x2 >= x1 ? 1 : -1);
  const int64_t dy = (int64_t)y2 - y1 + (y2 >= y1 ? 1 : -1);
  const int stepX = Sign(dx), stepY = Sign(dy);
  const int64_t adx = std::llabs(dx), ady = std::llabs(dy);
  const int64_t steps = std::max(adx, ady);
  // No image is anywhere near this long; such a line is a caller's error.
  if (steps > (int64_t)1 << 16) return 0;
  const LONG t = std::max(thickness, 1);
  const LONG maxX = image->GetLogicalWidth() - 1, maxY = image->GetLogicalHeight() - 1;
  int64_t accX = 0, accY = 0;
  LONG x = x1, y = y1;
  int result = 1;
  for (int64_t k = 0; k <= steps; ++k) {
    if (!FillRectRgb(image, x, y, std::min<LONG>(x + t - 1, maxX), std::min<LONG>(y + t - 1, maxY), red, green,
                     blue))
      result = 0;
    accX += adx;
    accY += ady;
    if (accX > steps) {
      accX -= steps;
      x += stepX;
    }
    if (accY > steps) {
      accY -= steps;
      y += stepY;
    }
  }
  return result;
}

int DrawFrame(CRasterImage* image, LONG left, LONG top, LONG right, LONG bottom, int red, int green, int blue) {
  if (!image) return 0;
  int ok = FillRectRgb(image, left, top, right, top, red, green, blue);
  // The side columns lie between the top and bottom rows; a frame of one or
  // two rows has none.
  if (bottom - top >= 2) {
    ok &= FillRectRgb(image, left, top + 1, left, bottom - 1, red, green, blue);
    ok &= FillRectRgb(image, right, top + 1, right, bottom - 1, red, green, blue);
  }
  if (bottom != top) ok &= FillRectRgb(image, left, bottom, right, bottom, red, green, blue);
  return ok;
}
