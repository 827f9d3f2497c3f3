/*
 * Renders text through GDI into a temporary 24-bit bitmap and mixes that bitmap into an image by
 * percentage. The text overload checks its arguments, takes a frame buffer lease, paints and
 * blends while the lease is held, then presents the touched area after it has ended. The request
 * overload only unpacks its fields into that call. Both stages agree on one fill colour, which is
 * how the blend tells background from glyph.
 */
#include "framework/gfx/TextInImage.h"

#include "framework/gfx/ImageAccess.h"
#include "framework/gfx/PixelFormat.h"

#include <algorithm>

namespace {

// Larger than any picture the game composes text in.
constexpr LONG kMaxTextSide = 4096;

inline bool SameColour(const uint8_t* p, COLORREF c) {
  return p[0] == GetBValue(c) && p[1] == GetGValue(c) && p[2] == GetRValue(c);
}

// Blends the bottom-up 24-bit bitmap (w x h) into the image at logical
// (left, top), clipped to the image.
void BlendBitmap(CRasterImage& image, LONG left, LONG top, const uint8_t* bits, LONG w, LONG h, COLORREF fill,
                 unsigned textAlpha, unsigned backAlpha) {
  // DIB rows are padded to four bytes: w = 5 gives 15 bytes of pixels and a stride of 16.
  const DWORD bitmapStride = ((DWORD)w * 3 + 3) & ~3u;
  const LONG lw = image.GetLogicalWidth(), lh = image.GetLogicalHeight();
  // Bounds are in bitmap columns. With left = -10, w = 50 and an image 30 wide, x runs from 10 to
  // 39 and lands on image columns 0 to 29.
  const LONG x0 = std::max<LONG>(0, -left), x1 = std::min<LONG>(w, lw - left);
  const LONG y0 = std::max<LONG>(0, -top), y1 = std::min<LONG>(h, lh - top);
  const gfx::LogicalWalk walk = gfx::WalkOf(image);
  for (LONG y = y0; y < y1; ++y) {
    const uint8_t* row = bits + (size_t)(h - 1 - y) * bitmapStride;
    for (LONG x = x0; x < x1; ++x) {
      const uint8_t* s = row + (size_t)x * 3;
      // The match is exact, so a smoothed glyph edge, already mixed with the fill, takes the full
      // text alpha.
      const unsigned a = SameColour(s, fill) ? backAlpha : textAlpha;
      if (a == 0) continue;
      const unsigned na = 100 - a;
      uint8_t* d = walk.At(left + x, top + y);
      if (image.bytesPerPixel == 3) {
        d[0] = (uint8_t)((d[0] * na + s[0] * a) / 100);
        d[1] = (uint8_t)((d[1] * na + s[1] * a) / 100);
        d[2] = (uint8_t)((d[2] * na + s[2] * a) / 100);
      } else {
        uint16_t v = gfx::Load565(d);
        // The masks keep just the bits that 5-6-5 can store; s is in blue, green, red order.
        gfx::Store565(d, gfx::PackRgb565((gfx::Red565(v) * na + (s[2] & 0xF8u) * a) / 100,
                                         (gfx::Green565(v) * na + (s[1] & 0xFCu) * a) / 100,
                                         (gfx::Blue565(v) * na + (s[0] & 0xF8u) * a) / 100));
      }
    }
  }
}

}  // namespace

// The height comes back even when the rectangle lies wholly outside the image, since the blend
// then merely has nothing to loop over.
int DrawTextInImage(CRasterImage* image, const RECT* rect, LPCWSTR text, UINT format, COLORREF textColour,
                    COLORREF backColour, DWORD textAlpha, DWORD backAlpha, HFONT font) {
  if (!image || !rect || !text) return 0;
  const LONG w = rect->right - rect->left + 1;
  const LONG h = rect->bottom - rect->top + 1;
  if (w <= 0 || h <= 0 || w > kMaxTextSide || h > kMaxTextSide) return 0;

  // Inclusive and empty; it stays so if a GDI object can't be created.
  gfx::PixelRect drawn{0, 0, -1, -1};
  int height = 0;
  {
    gfx::CFrameBufferLease lease(image);
    if (!lease.Ok()) return 0;

    HDC screen = CreateDCW(nullptr, nullptr, nullptr, nullptr);
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
    info.bmiHeader.biWidth = w;
    info.bmiHeader.biHeight = h;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 24;
    info.bmiHeader.biCompression = BI_RGB;
    void* bits = nullptr;
    HBITMAP bitmap = CreateDIBSection(screen, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    HDC memory = CreateCompatibleDC(screen);
    if (bitmap && bits && memory) {
      HGDIOBJ oldBitmap = SelectObject(memory, bitmap);
      HGDIOBJ oldFont = font ? SelectObject(memory, font) : nullptr;

      // The inverse can't equal the text colour, as no integer c satisfies 255 - c = c. Red text
      // (255, 0, 0) gets the fill (0, 255, 255).
      const COLORREF fill =
          backColour == TEXT_NO_BACKGROUND
              ? RGB(255 - GetRValue(textColour), 255 - GetGValue(textColour), 255 - GetBValue(textColour))
              : (backColour & 0x00FFFFFF);
      const DWORD bitmapStride = ((DWORD)w * 3 + 3) & ~3u;
      uint8_t* p = static_cast<uint8_t*>(bits);
      for (LONG y = 0; y < h; ++y) {
        uint8_t* row = p + (size_t)y * bitmapStride;
        for (LONG x = 0; x < w; ++x) {
          row[x * 3] = GetBValue(fill);
          row[x * 3 + 1] = GetGValue(fill);
          row[x * 3 + 2] = GetRValue(fill);
        }
      }

      COLORREF oldText = SetTextColor(memory, textColour);
      // A new context paints text cells opaquely, so their background must be the fill too or it
      // would count as glyph.
      COLORREF oldBack = SetBkColor(memory, fill);
      // DrawTextW takes the exclusive form of the inclusive w x h rectangle.
      RECT r{0, 0, w, h};
      height = DrawTextW(memory, text, -1, &r, format);
      SetTextColor(memory, oldText);
      SetBkColor(memory, oldBack);

      // Capped because 100 - a is unsigned and would wrap for larger values.
      BlendBitmap(*image, rect->left, rect->top, p, w, h, fill, std::min<DWORD>(textAlpha, 100),
                  std::min<DWORD>(backAlpha, 100));
      drawn = gfx::LogicalToPhysical(*image, rect->left, rect->top, rect->right, rect->bottom);

      // The bitmap must leave the context before DeleteObject can free it.
      if (oldFont) SelectObject(memory, oldFont);
      if (oldBitmap) SelectObject(memory, oldBitmap);
    }
    if (memory) DeleteDC(memory);
    if (bitmap) DeleteObject(bitmap);
    if (screen) DeleteDC(screen);
  }
  gfx::PresentDrawn(image, drawn);
  return height;
}

int DrawTextInImage(CRasterImage* image, const DrawTextRequest* request) {
  if (!request) return 0;
  return DrawTextInImage(image, &request->rect, request->text, request->format, request->textColour,
                         request->backColour, request->textAlpha, request->backAlpha, request->font);
}
