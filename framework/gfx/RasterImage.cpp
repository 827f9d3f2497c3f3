/*
 * Keeps the pixel block behind an image and turns callers' coordinates into bytes of it.
 * AllocatePixels and FreePixels obtain and give back the block according to kind, while
 * AttachPixels and ExchangePixels swap in another one and free nothing. SetPixel and GetPixel go
 * through MapLogical and then PixelAt without range checks, so pixels must be present and the
 * coordinates inside the logical size.
 */
#include "framework/gfx/RasterImage.h"

#include "framework/gfx/Display.h"
#include "framework/gfx/PixelFormat.h"

#include <cstdlib>
#include <cstring>

CRasterImage::CRasterImage(uint8_t* pixels_, DWORD kind_, LONG width_, LONG height_, DWORD bytesPerPixel_,
                           LONG rotation_)
    : pixels(pixels_),
      width(width_),
      height(height_),
      byteSize((DWORD)(width_ * bytesPerPixel_ * height_)),
      colourKey(kNoColourKey),
      colourKey565(0),
      alpha(100),
      rotation(rotation_ == 0 ? 1 : rotation_),
      bytesPerPixel(bytesPerPixel_),
      stride((DWORD)(width_ * bytesPerPixel_)),
      kind(kind_),
      dirtyLeft(0),
      dirtyTop(0),
      dirtyRight(0),
      dirtyBottom(0),
      linkedImage(nullptr),
      linkMode(0) {}

uint8_t* CRasterImage::AllocatePixels() {
  if (kind == kHeap) {
    // Sizes that do not describe a block (negative, or too large for the
    // 32-bit size) leave the image without pixels.
    const uint64_t rows = (uint64_t)stride * (uint64_t)(height > 0 ? height : 0);
    // byteSize is a 32-bit product and can wrap, so it is checked against a 64-bit total: 40000 by
    // 40000 at 3 bytes needs 4,800,000,000 bytes, wraps to 505,032,704 and is refused.
    const bool sound = width > 0 && height > 0 && (bytesPerPixel == 2 || bytesPerPixel == 3) &&
                       (uint64_t)stride >= (uint64_t)width * bytesPerPixel && rows <= byteSize &&
                       (uint64_t)width * bytesPerPixel * (uint64_t)height <= 0xFFFFFFFFu;
    pixels = sound ? static_cast<uint8_t*>(std::malloc(byteSize)) : nullptr;
  } else if (kind == kFrameBuffer && !pixels) {
    pixels = static_cast<uint8_t*>(GetFrameBuffer());
  }
  return pixels;
}

void CRasterImage::FreePixels() {
  if (!pixels) return;
  if (kind == kFrameBuffer) {
    ReleaseFrameBuffer();
    // Clearing the borrowed pointer makes the next AllocatePixels ask for the frame buffer again.
    pixels = nullptr;
  } else if (kind == kHeap) {
    std::free(pixels);
    pixels = nullptr;
  }
}

uint8_t* CRasterImage::AttachPixels(uint8_t* pixels_, DWORD kind_, LONG width_, LONG height_, DWORD bytesPerPixel_,
                                    LONG rotation_) {
  // The old block goes back to the caller, since an owned one would otherwise leak; colour key,
  // alpha and dirty rectangle stay as they were.
  uint8_t* old = pixels;
  pixels = pixels_;
  kind = kind_;
  width = width_;
  height = height_;
  bytesPerPixel = bytesPerPixel_;
  rotation = rotation_ == 0 ? 1 : rotation_;
  stride = (DWORD)(width_ * bytesPerPixel_);
  byteSize = stride * (DWORD)height_;
  return old;
}

DWORD CRasterImage::UpdateStride() {
  // Rounds a row up to a multiple of 4 bytes: 5 pixels at 3 bytes take 15, so the stride becomes
  // 16. On a heap image this must come before AllocatePixels, which sizes the block by byteSize.
  stride = ((DWORD)(width * bytesPerPixel) + 3u) & ~3u;
  byteSize = stride * (DWORD)height;
  return stride;
}

uint8_t* CRasterImage::ExchangePixels(uint8_t* pixels_) {
  uint8_t* old = pixels;
  pixels = pixels_;
  return old;
}

LONG CRasterImage::GetLogicalWidth() const { return (rotation == 90 || rotation == -90) ? height : width; }
LONG CRasterImage::GetLogicalHeight() const { return (rotation == 90 || rotation == -90) ? width : height; }

DWORD CRasterImage::SetColourKey(DWORD key) {
  DWORD old = colourKey;
  colourKey = key;
  // kNoColourKey packs to 0, the same as black, so HasColourKey must decide whether this value
  // counts.
  if (bytesPerPixel == 2) colourKey565 = gfx::ColourTo565(key);
  return old;
}

LONG CRasterImage::SetAlpha(LONG percent) {
  LONG old = alpha;
  alpha = percent;
  return old;
}

void CRasterImage::MapLogical(LONG x, LONG y, LONG* px, LONG* py) const {
  LONG w = GetLogicalWidth();
  LONG h = GetLogicalHeight();
  switch (rotation) {
    case -90:
      *px = y;
      *py = w - x - 1;
      break;
    // For 240 by 320 physical pixels the logical size is 320 by 240, and logical (0, 0) lands on
    // physical (239, 0).
    case 90:
      *px = h - y - 1;
      *py = x;
      break;
    case 180:
      *px = w - x - 1;
      *py = h - y - 1;
      break;
    default:
      *px = x;
      *py = y;
      break;
  }
}

void CRasterImage::SetPixel(LONG x, LONG y, COLORREF c) {
  LONG px, py;
  MapLogical(x, y, &px, &py);
  uint8_t* p = PixelAt(px, py);
  if (bytesPerPixel == 3) {
    p[0] = GetBValue(c);
    p[1] = GetGValue(c);
    p[2] = GetRValue(c);
  } else if (bytesPerPixel == 2) {
    gfx::Store565(p, gfx::ColourTo565(c));
  }
}

COLORREF CRasterImage::GetPixel(LONG x, LONG y) const {
  LONG px, py;
  MapLogical(x, y, &px, &py);
  const uint8_t* p = PixelAt(px, py);
  return ((COLORREF)p[0] << 16) | ((COLORREF)p[1] << 8) | p[2];
}

void CRasterImage::FlipVertical() {
  if (!pixels || height < 2 || stride == 0) return;
  uint8_t* row = static_cast<uint8_t*>(std::malloc(stride));
  if (!row) return;
  for (LONG i = 0; i < height / 2; ++i) {
    uint8_t* a = pixels + (size_t)i * stride;
    // With 5 rows, 0 swaps with 4 and 1 with 3, and row 2 stays.
    uint8_t* b = pixels + (size_t)(height - 1 - i) * stride;
    std::memcpy(row, a, stride);
    std::memcpy(a, b, stride);
    std::memcpy(b, row, stride);
  }
  std::free(row);
}
