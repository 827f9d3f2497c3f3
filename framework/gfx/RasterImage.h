// The one image record of all drawing: a block of pixels (owned, or the
// display's frame buffer borrowed per drawing operation) in RGB565 or 3-byte
// B, G, R, with the colour key and alpha that blits read from a source image
// and the rotation in which callers address it.
#pragma once

#include "platform/types.h"

#include <cstdint>

class CRasterImage {
 public:
  static constexpr DWORD kFrameBuffer = 1;
  static constexpr DWORD kHeap = 2;
  static constexpr DWORD kNoColourKey = 0xFF000000;
  static constexpr DWORD kLinkDoubled = 1;

  CRasterImage(uint8_t* pixels, DWORD kind, LONG width, LONG height, DWORD bytesPerPixel, LONG rotation);

  uint8_t* AllocatePixels();
  void FreePixels();
  uint8_t* AttachPixels(uint8_t* pixels, DWORD kind, LONG width, LONG height, DWORD bytesPerPixel, LONG rotation);
  DWORD UpdateStride();
  uint8_t* ExchangePixels(uint8_t* pixels);

  LONG GetLogicalWidth() const;
  LONG GetLogicalHeight() const;

  DWORD SetColourKey(DWORD key);
  LONG SetAlpha(LONG percent);
  bool HasColourKey() const { return colourKey <= 0x00FFFFFF; }

  void SetPixel(LONG x, LONG y, COLORREF c);
  COLORREF GetPixel(LONG x, LONG y) const;
  void FlipVertical();

  // Top-left byte of the physical pixel (px, py).
  uint8_t* PixelAt(LONG px, LONG py) const { return pixels + (size_t)py * stride + (size_t)px * bytesPerPixel; }

  uint8_t* pixels;
  LONG width;
  LONG height;
  DWORD byteSize;
  DWORD colourKey;
  WORD colourKey565;
  LONG alpha;
  LONG rotation;
  DWORD bytesPerPixel;
  DWORD stride;
  DWORD kind;
  LONG dirtyLeft;
  LONG dirtyTop;
  LONG dirtyRight;
  LONG dirtyBottom;
  CRasterImage* linkedImage;
  DWORD linkMode;

 private:
  void MapLogical(LONG x, LONG y, LONG* px, LONG* py) const;
};
