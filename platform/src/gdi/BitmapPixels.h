// Writing pixels of a DIB section in its own format, clipped to its size.
#pragma once

#include "gdi/GdiObjects.h"

namespace kolva::gdi {

inline void PutPixel(const CBitmapObject& b, int x, int y, COLORREF c) {
  if (!b.bits || x < 0 || y < 0 || x >= b.width || y >= b.height) return;
  uint8_t* p = b.Row(y);
  uint8_t r = GetRValue(c), g = GetGValue(c), bl = GetBValue(c);
  switch (b.bitsPerPixel) {
    case 24:
      p += x * 3;
      p[0] = bl;
      p[1] = g;
      p[2] = r;
      break;
    case 32:
      p += x * 4;
      p[0] = bl;
      p[1] = g;
      p[2] = r;
      p[3] = 0;
      break;
    case 16: {
      uint16_t v = (uint16_t)(((r & 0xF8) << 8) | ((g & 0xFC) << 3) | (bl >> 3));
      p[x * 2] = (uint8_t)v;
      p[x * 2 + 1] = (uint8_t)(v >> 8);
      break;
    }
  }
}

// Fills the clipped rectangle [left, right) x [top, bottom).
void FillPixels(const CBitmapObject& b, RECT rc, COLORREF c);

}  // namespace kolva::gdi
