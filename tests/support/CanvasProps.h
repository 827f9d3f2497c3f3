// The display of the device the tests draw for: 240 x 320, RGB565, rows of
// 480 bytes.
#pragma once

#include "framework/gfx/Display.h"

inline GXDisplayProperties CanvasProps() {
  GXDisplayProperties p{};
  p.cxWidth = 240;
  p.cyHeight = 320;
  p.cbxPitch = 2;
  p.cbyPitch = 480;
  p.cBPP = 16;
  p.ffFormat = kfDirect565;
  return p;
}
