// The two pixel formats of raster images: 3 bytes B, G, R and RGB565.
#pragma once

#include "platform/types.h"

#include <cstdint>

namespace gfx {

inline uint16_t PackRgb565(unsigned r, unsigned g, unsigned b) {
  return (uint16_t)(((r & 0xF8) << 8) | ((g & 0xFC) << 3) | ((b & 0xFF) >> 3));
}
inline unsigned Red565(uint16_t p) { return (p >> 8) & 0xF8; }
inline unsigned Green565(uint16_t p) { return (p >> 3) & 0xFC; }
inline unsigned Blue565(uint16_t p) { return (p & 0x1F) << 3; }

inline uint16_t ColourTo565(COLORREF c) { return PackRgb565(GetRValue(c), GetGValue(c), GetBValue(c)); }

inline uint16_t Load565(const uint8_t* p) { return (uint16_t)(p[0] | (p[1] << 8)); }
inline void Store565(uint8_t* p, uint16_t v) {
  p[0] = (uint8_t)v;
  p[1] = (uint8_t)(v >> 8);
}

}  // namespace gfx
