/*
 * Changes the pixels of a rectangle in place, whatever the image's format or rotation. Each public
 * function supplies two row loops, one for 3-byte pixels and one for RGB565, and ForEachPixel does
 * the rest: it leases the pixels, maps the rectangle to physical rows, runs the matching loop on
 * each row and presents the result. The loops get a row start and a pixel count, so they need no
 * knowledge of rotation.
 */
#include "framework/gfx/Fill.h"

#include "framework/gfx/ImageAccess.h"
#include "framework/gfx/PixelFormat.h"

#include <algorithm>
#include <cstring>

namespace {

using gfx::PixelRect;

// Runs perPixel(p) over every pixel of the logical rectangle, with the frame
// buffer leased and the result presented.
template <class F3, class F2>
int ForEachPixel(CRasterImage* image, LONG left, LONG top, LONG right, LONG bottom, F3 perPixel3, F2 perPixel2) {
  if (!image) return 0;
  PixelRect r{0, 0, -1, -1};
  {
    // The inner block ends the lease, giving the frame buffer back and restoring the image's own
    // pointer, before PresentDrawn runs.
    gfx::CFrameBufferLease lease(image);
    if (!lease.Ok()) return 0;
    r = gfx::LogicalToPhysical(*image, left, top, right, bottom);
    // A rectangle wholly outside the image is a success with nothing drawn or presented; 0 is kept
    // for an image without usable pixels.
    if (r.Empty()) return 1;
    for (LONG y = r.top; y <= r.bottom; ++y) {
      uint8_t* p = image->PixelAt(r.left, y);
      LONG n = r.right - r.left + 1;
      if (image->bytesPerPixel == 3) {
        perPixel3(p, n);
      } else {
        perPixel2(p, n);
      }
    }
  }
  gfx::PresentDrawn(image, r);
  return 1;
}

// Takes an int so that sums such as 250 + 10 or 5 - 20 become 255 or 0; a bare cast to a byte
// would wrap them.
uint8_t Clamp8(int v) { return (uint8_t)std::clamp(v, 0, 255); }

}  // namespace

int FillRect(CRasterImage* image, LONG left, LONG top, LONG right, LONG bottom, COLORREF c) {
  return FillRectRgb(image, left, top, right, bottom, c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF);
}

int FillRectRgb(CRasterImage* image, LONG left, LONG top, LONG right, LONG bottom, int red, int green, int blue) {
  const uint8_t r = (uint8_t)red, g = (uint8_t)green, b = (uint8_t)blue;
  const uint16_t v = gfx::PackRgb565(r, g, b);
  return ForEachPixel(
      image, left, top, right, bottom,
      [&](uint8_t* p, LONG n) {
        for (LONG i = 0; i < n; ++i, p += 3) {
          p[0] = b;
          p[1] = g;
          p[2] = r;
        }
      },
      [&](uint8_t* p, LONG n) {
        for (LONG i = 0; i < n; ++i, p += 2) gfx::Store565(p, v);
      });
}

int FillRectAlpha(CRasterImage* image, LONG left, LONG top, LONG right, LONG bottom, int red, int green, int blue,
                  LONG alpha) {
  // The clamp keeps na within 0..100; as unsigned arithmetic, 100 - a would wrap for a larger
  // alpha. At alpha 25, a fill of 200 over 100 gives (200 x 25 + 100 x 75) / 100 = 125.
  const unsigned a = (unsigned)std::clamp<LONG>(alpha, 0, 100), na = 100 - a;
  const unsigned r = red & 0xFF, g = green & 0xFF, b = blue & 0xFF;
  return ForEachPixel(
      image, left, top, right, bottom,
      [&](uint8_t* p, LONG n) {
        for (LONG i = 0; i < n; ++i, p += 3) {
          p[0] = (uint8_t)((b * a + p[0] * na) / 100);
          p[1] = (uint8_t)((g * a + p[1] * na) / 100);
          p[2] = (uint8_t)((r * a + p[2] * na) / 100);
        }
      },
      [&](uint8_t* p, LONG n) {
        // Cuts the fill to 565 precision so both sides of the blend have the same range: red 255
        // becomes 248, the most Red565 returns.
        const unsigned r5 = r & 0xF8, g6 = g & 0xFC, b5 = b & 0xF8;
        for (LONG i = 0; i < n; ++i, p += 2) {
          uint16_t d = gfx::Load565(p);
          gfx::Store565(
              p, gfx::PackRgb565((r5 * a + gfx::Red565(d) * na) / 100, (g6 * a + gfx::Green565(d) * na) / 100,
                                 (b5 * a + gfx::Blue565(d) * na) / 100));
        }
      });
}

int AdjustBrightness(CRasterImage* image, LONG left, LONG top, LONG right, LONG bottom, int dRed, int dGreen,
                     int dBlue) {
  return ForEachPixel(
      image, left, top, right, bottom,
      [&](uint8_t* p, LONG n) {
        for (LONG i = 0; i < n; ++i, p += 3) {
          p[0] = Clamp8(p[0] + dBlue);
          p[1] = Clamp8(p[1] + dGreen);
          p[2] = Clamp8(p[2] + dRed);
        }
      },
      [&](uint8_t* p, LONG n) {
        for (LONG i = 0; i < n; ++i, p += 2) {
          uint16_t d = gfx::Load565(p);
          // Packing drops the low bits, so small deltas act unevenly: red 80 + 7 = 87 packs back
          // to 80, while 80 - 1 = 79 drops a whole step to 72.
          gfx::Store565(p,
                        gfx::PackRgb565(Clamp8((int)gfx::Red565(d) + dRed), Clamp8((int)gfx::Green565(d) + dGreen),
                                        Clamp8((int)gfx::Blue565(d) + dBlue)));
        }
      });
}
