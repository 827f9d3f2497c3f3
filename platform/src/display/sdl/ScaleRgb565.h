// Whole-factor enlargement of the RGB565 frame into a host window's pixels.
#pragma once

#include <cstddef>
#include <cstdint>

namespace kolva {

// Describes a 32-bit destination by the shifts of its red, green and blue
// bytes; other bits are written as zero.
struct PixelLayout32 {
  int redShift, greenShift, blueShift;
};

// Writes the width x height 565 source at `scale` into dst (pitch in bytes),
// each source pixel becoming a scale x scale square.
void ScaleRgb565To32(const uint16_t* src, int width, int height, int scale, const PixelLayout32& layout,
                     uint8_t* dst, size_t pitch);
void ScaleRgb565To565(const uint16_t* src, int width, int height, int scale, uint8_t* dst, size_t pitch);

}  // namespace kolva
