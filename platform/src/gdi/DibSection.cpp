// DIB sections and the plain pixel calls on them (FillRect, BitBlt).
#include "gdi/BitmapPixels.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

using namespace kolva::gdi;

namespace {

// Large enough for the biggest picture the game composes, small enough that
// width x height x 4 cannot overflow.
constexpr LONG kMaxSide = 16384;

}  // namespace

// Clipping first bounds the loops by the bitmap's size however large the rectangle is: left -5 and
// right 10 on a bitmap 8 wide become 0 and 8. An empty or reversed rectangle runs no loop.
void kolva::gdi::FillPixels(const CBitmapObject& b, RECT rc, COLORREF c) {
  rc.left = std::max<LONG>(rc.left, 0);
  rc.top = std::max<LONG>(rc.top, 0);
  rc.right = std::min<LONG>(rc.right, b.width);
  rc.bottom = std::min<LONG>(rc.bottom, b.height);
  for (LONG y = rc.top; y < rc.bottom; ++y)
    for (LONG x = rc.left; x < rc.right; ++x) PutPixel(b, x, y, c);
}

HBITMAP CreateDIBSection(HDC, const BITMAPINFO* info, UINT usage, void** bits, HANDLE section, DWORD) {
  // Cleared before any check, so every failure below leaves the caller with a null pointer.
  if (bits) *bits = nullptr;
  if (!info || usage != DIB_RGB_COLORS || section) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return nullptr;
  }
  const BITMAPINFOHEADER& h = info->bmiHeader;
  LONG w = h.biWidth;
  // The sign of the height gives only the row order: positive is bottom-up, negative top-down. The
  // row count is its magnitude.
  LONG ht = h.biHeight < 0 ? -h.biHeight : h.biHeight;
  bool supported = (h.biBitCount == 24 || h.biBitCount == 32 || h.biBitCount == 16) &&
                   (h.biCompression == BI_RGB || (h.biCompression == BI_BITFIELDS && h.biBitCount == 16));
  if (h.biSize < sizeof(BITMAPINFOHEADER) || w <= 0 || ht <= 0 || w > kMaxSide || ht > kMaxSide || !supported ||
      h.biPlanes != 1) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return nullptr;
  }
  std::lock_guard<std::recursive_mutex> lock(Lock());
  auto* b = new CBitmapObject();
  b->width = w;
  b->height = ht;
  b->bitsPerPixel = h.biBitCount;
  // Rows are padded to 4 bytes: 5 pixels of 24 bits are 120 bits, (120 + 31) / 32 gives 4 words,
  // so 16 bytes.
  b->stride = ((w * h.biBitCount + 31) / 32) * 4;
  b->bottomUp = h.biHeight > 0;
  b->bits = static_cast<uint8_t*>(std::calloc((size_t)b->stride * ht, 1));
  if (!b->bits) {
    delete b;
    SetLastError(ERROR_NOT_ENOUGH_MEMORY);
    return nullptr;
  }
  RegisterObject(b);
  // The caller gets the bitmap's own buffer, not a copy, so direct writes and drawing calls act on
  // the same pixels.
  if (bits) *bits = b->bits;
  return ToHandle(b);
}

int FillRect(HDC handle, const RECT* rc, HBRUSH brushHandle) {
  std::lock_guard<std::recursive_mutex> lock(Lock());
  CDeviceContext* dc = LookUpDC(handle);
  auto* brush = LookUpAs<CBrushObject>(reinterpret_cast<HGDIOBJ>(brushHandle), ObjectType::Brush);
  if (!dc || !rc || !brush) return 0;
  // A hollow brush or a context without a bitmap paints nothing but still counts as success.
  if (dc->bitmap && !brush->hollow) FillPixels(*dc->bitmap, *rc, brush->colour);
  return 1;
}

BOOL BitBlt(HDC dstHandle, int x, int y, int w, int h, HDC srcHandle, int srcX, int srcY, DWORD rop) {
  std::lock_guard<std::recursive_mutex> lock(Lock());
  CDeviceContext* dst = LookUpDC(dstHandle);
  CDeviceContext* src = LookUpDC(srcHandle);
  if (!dst || !src || rop != SRCCOPY) return FALSE;
  if (!dst->bitmap || !src->bitmap || !dst->bitmap->bits || !src->bitmap->bits) return TRUE;
  const CBitmapObject& d = *dst->bitmap;
  const CBitmapObject& s = *src->bitmap;
  // Rows are copied as raw bytes with no conversion, so both formats must have the same depth.
  if (d.bitsPerPixel != s.bitsPerPixel) return FALSE;
  int bpp = d.bitsPerPixel / 8;
  // Clip against both bitmaps.
  if (srcX < 0) {
    // Moving the source edge to 0 shifts the target by the same amount: srcX -3, x 10, w 20 become
    // 0, 13 and 17.
    x -= srcX;
    w += srcX;
    srcX = 0;
  }
  if (srcY < 0) {
    y -= srcY;
    h += srcY;
    srcY = 0;
  }
  // The same in reverse: x -4 moves srcX up by 4 and takes 4 from w. Since this only raises srcX,
  // the source clipping above still holds.
  if (x < 0) {
    srcX -= x;
    w += x;
    x = 0;
  }
  if (y < 0) {
    srcY -= y;
    h += y;
    y = 0;
  }
  // Either size can come out negative when nothing overlaps. A negative h skips the loop, and a
  // negative w is raised to 0 for the copy.
  w = std::min({w, d.width - x, s.width - srcX});
  h = std::min({h, d.height - y, s.height - srcY});
  for (int j = 0; j < h; ++j)
    std::memmove(d.Row(y + j) + (size_t)x * bpp, s.Row(srcY + j) + (size_t)srcX * bpp,
                 (size_t)std::max(w, 0) * bpp);
  return TRUE;
}
