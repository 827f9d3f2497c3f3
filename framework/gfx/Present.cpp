#include "framework/gfx/Present.h"

#include "framework/gfx/Display.h"
#include "framework/gfx/PixelFormat.h"

#include <algorithm>

void PresentDoubled(uint8_t* frameBuffer, LONG fbWidth, LONG fbHeight, DWORD fbStride, const CRasterImage& image,
                    LONG left, LONG top, LONG right, LONG bottom) {
  if (!frameBuffer || !image.pixels || image.bytesPerPixel != 3) return;
  left = std::max<LONG>(left, 0);
  top = std::max<LONG>(top, 0);
  LONG lastY = std::min<LONG>({2 * bottom + 1, 2 * image.height - 1, fbHeight - 1});
  LONG lastX = std::min<LONG>({2 * right + 1, 2 * image.width - 1, fbWidth - 1});
  for (LONG y = 2 * top; y <= lastY; ++y) {
    const uint8_t* src = image.pixels + (size_t)(y / 2) * image.stride;
    uint16_t* dst = reinterpret_cast<uint16_t*>(frameBuffer + (size_t)y * fbStride);
    LONG x = 2 * left;
    // Each source pixel gives two frame-buffer pixels of the row.
    for (; x + 1 <= lastX; x += 2) {
      const uint8_t* p = src + (size_t)(x / 2) * 3;
      uint16_t v = gfx::PackRgb565(p[2], p[1], p[0]);
      dst[x] = v;
      dst[x + 1] = v;
    }
    if (x <= lastX) {
      const uint8_t* p = src + (size_t)(x / 2) * 3;
      dst[x] = gfx::PackRgb565(p[2], p[1], p[0]);
    }
  }
}

void PresentDirtyRect(CRasterImage* linked, CRasterImage* drawn) {
  if (!linked || !drawn || drawn->linkMode != CRasterImage::kLinkDoubled) return;
  // The frame buffer is taken to be RGB565; anything else is not written.
  if (linked->bytesPerPixel != 2) return;
  // The pointer stays cached: presenting does not release the frame buffer.
  uint8_t* fb =
      linked->kind == CRasterImage::kFrameBuffer ? static_cast<uint8_t*>(GetFrameBuffer()) : linked->pixels;
  PresentDoubled(fb, linked->width, linked->height, linked->stride, *drawn, drawn->dirtyLeft, drawn->dirtyTop,
                 drawn->dirtyRight, drawn->dirtyBottom);
}
