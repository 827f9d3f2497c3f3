#include "display/sdl/ScaleRgb565.h"

#include <cstring>

namespace kolva {

namespace {
// 5 and 6 bits widened to 8 by repeating their top bits, so white stays white.
inline uint32_t To32(uint16_t p, const PixelLayout32& l) {
  const uint32_t r5 = p >> 11, g6 = (p >> 5) & 0x3F, b5 = p & 0x1F;
  const uint32_t r = (r5 << 3) | (r5 >> 2), g = (g6 << 2) | (g6 >> 4), b = (b5 << 3) | (b5 >> 2);
  return (r << l.redShift) | (g << l.greenShift) | (b << l.blueShift);
}

// The first row of a square is built pixel by pixel; the others copy it.
template <class Pixel, class Convert>
void Scale(const uint16_t* src, int width, int height, int scale, uint8_t* dst, size_t pitch, Convert convert) {
  const size_t rowBytes = static_cast<size_t>(width) * scale * sizeof(Pixel);
  for (int y = 0; y < height; ++y) {
    uint8_t* first = dst + static_cast<size_t>(y) * scale * pitch;
    Pixel* out = reinterpret_cast<Pixel*>(first);
    const uint16_t* row = src + static_cast<size_t>(y) * width;
    for (int x = 0; x < width; ++x) {
      const Pixel v = convert(row[x]);
      for (int k = 0; k < scale; ++k) *out++ = v;
    }
    for (int k = 1; k < scale; ++k) std::memcpy(first + k * pitch, first, rowBytes);
  }
}
}  // namespace

void ScaleRgb565To32(const uint16_t* src, int width, int height, int scale, const PixelLayout32& layout,
                     uint8_t* dst, size_t pitch) {
  Scale<uint32_t>(src, width, height, scale, dst, pitch, [&layout](uint16_t p) { return To32(p, layout); });
}

void ScaleRgb565To565(const uint16_t* src, int width, int height, int scale, uint8_t* dst, size_t pitch) {
  Scale<uint16_t>(src, width, height, scale, dst, pitch, [](uint16_t p) { return p; });
}

}  // namespace kolva
