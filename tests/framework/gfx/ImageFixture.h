// Small heap images for the drawing tests, freed on scope exit.
#pragma once

#include "framework/gfx/Fill.h"
#include "framework/gfx/RasterImage.h"

#include <memory>

struct ImageDeleter {
  void operator()(CRasterImage* image) const {
    image->FreePixels();
    delete image;
  }
};
using ImagePtr = std::unique_ptr<CRasterImage, ImageDeleter>;

inline ImagePtr MakeImage(LONG w, LONG h, DWORD bpp, COLORREF fill = 0, LONG rotation = 1) {
  ImagePtr image(new CRasterImage(nullptr, CRasterImage::kHeap, w, h, bpp, rotation));
  image->AllocatePixels();
  // Fill in physical terms, whatever the rotation.
  LONG saved = image->rotation;
  image->rotation = 1;
  FillRect(image.get(), 0, 0, w - 1, h - 1, fill);
  image->rotation = saved;
  return image;
}

// The colour of a physical pixel, for either format (RGB565 expanded).
inline COLORREF PhysicalPixel(const CRasterImage& image, LONG x, LONG y) {
  const uint8_t* p = image.PixelAt(x, y);
  if (image.bytesPerPixel == 3) return RGB(p[2], p[1], p[0]);
  uint16_t v = (uint16_t)(p[0] | (p[1] << 8));
  return RGB((v >> 8) & 0xF8, (v >> 3) & 0xFC, (v & 0x1F) << 3);
}
