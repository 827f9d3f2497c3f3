// DrawTextW, text extents and metrics over the context's font.
#include "gdi/BitmapPixels.h"
#include "gdi/FontInstance.h"
#include "gdi/TextLayout.h"
#include "types/ApiBoundary.h"

#include <algorithm>

using namespace kolva::gdi;

namespace {

// A context font without an instance falls back to the default font. That one may have none
// either, so callers check for null.
CFontInstance* FontOf(CDeviceContext* dc) {
  if (dc->font && dc->font->instance) return dc->font->instance.get();
  CFontObject* def = DefaultFont();
  return def->instance.get();
}

struct Clip {
  LONG left, top, right, bottom;  // exclusive right and bottom
  bool Contains(int x, int y) const { return x >= left && x < right && y >= top && y < bottom; }
};

// Paints one laid-out line with its cell's top left corner at x, y. The background goes first,
// since glyphs and rules are drawn over it, and the pen then moves on by each glyph's advance.
void DrawLineOfText(const CBitmapObject& bmp, CFontInstance& font, const ShapedText& text, const TextLine& line,
                    int x, int y, const Clip& clip, const CDeviceContext& dc) {
  const FontMetrics& m = font.Metrics();
  if (dc.bkMode == OPAQUE) {
    RECT box{std::max<LONG>(x, clip.left), std::max<LONG>(y, clip.top), std::min<LONG>(x + line.width, clip.right),
             std::min<LONG>(y + m.height, clip.bottom)};
    FillPixels(bmp, box, dc.bkColour);
  }
  // With y 0, ascent 12 and descent 5, the baseline is row 12, the underline row 14 and the
  // strike-out row 8. The minimum of 1 keeps both rules off the baseline in tiny fonts.
  int baseline = y + m.ascent;
  int underlineRow = baseline + std::max(1, m.descent / 2);
  int strikeRow = baseline - std::max(1, m.ascent / 3);
  int pen = x;
  for (size_t k = line.start; k < line.start + line.length; ++k) {
    const Glyph& g = font.GetGlyph(text.chars[k]);
    // A glyph's box may start left of the pen or reach past its advance. Its top counts upwards
    // from the baseline, hence the subtraction below.
    int gx = pen + g.left;
    int gy = baseline - g.top;
    for (int row = 0; row < g.rows; ++row) {
      int py = gy + row;
      if (py < clip.top || py >= clip.bottom) continue;
      for (int col = 0; col < g.width; ++col) {
        if (g.Set(col, row) && clip.Contains(gx + col, py)) PutPixel(bmp, gx + col, py, dc.textColour);
      }
    }
    // The underline comes from the font as a whole or from this character's own mark.
    bool under = m.underline || text.underlined[k];
    // The rules span the advance, not the glyph's box, so they run unbroken through spaces and the
    // gaps between letters.
    for (int px = pen; px < pen + g.advance; ++px) {
      if (under && clip.Contains(px, underlineRow)) PutPixel(bmp, px, underlineRow, dc.textColour);
      if (m.strikeOut && clip.Contains(px, strikeRow)) PutPixel(bmp, px, strikeRow, dc.textColour);
    }
    pen += g.advance;
  }
}

}  // namespace

int DrawTextW(HDC handle, LPCWSTR text, int count, RECT* rc, UINT format) {
  return platform::ApiBoundary<int>(0, [&]() -> int {
    std::lock_guard<std::recursive_mutex> lock(Lock());
    CDeviceContext* dc = LookUpDC(handle);
    if (!dc || !text || !rc) {
      SetLastError(ERROR_INVALID_PARAMETER);
      return 0;
    }
    CFontInstance* font = FontOf(dc);
    if (!font) return 0;
    ShapedText shaped = DecodeText(text, count, !(format & DT_NOPREFIX));
    if (shaped.chars.empty()) {
      if (format & DT_CALCRECT) {
        rc->right = rc->left;
        rc->bottom = rc->top;
      }
      return 0;
    }
    const FontMetrics& m = font->Metrics();
    std::vector<TextLine> lines = LayoutLines(*font, shaped.chars, rc->right - rc->left, format);
    int total = (int)lines.size() * m.height;
    int widest = 0;
    // The widest line sets the measured width; the height is simply the line count times the cell
    // height.
    for (const TextLine& l : lines) widest = std::max(widest, l.width);

    // Measuring rewrites only the right and bottom edges and draws nothing. The incoming width
    // still matters, because LayoutLines has already been given it.
    if (format & DT_CALCRECT) {
      rc->right = rc->left + widest;
      rc->bottom = rc->top + total;
      return total;
    }

    // Vertical placement applies to single lines only, as on the handheld.
    int y = rc->top;
    bool placed = (format & DT_SINGLELINE) && (format & (DT_VCENTER | DT_BOTTOM));
    if (placed) {
      // DT_BOTTOM wins when both flags are set. Centring a 16-pixel line between top 10 and bottom
      // 40 gives y = 10 + (30 - 16) / 2 = 17.
      if (format & DT_BOTTOM)
        y = rc->bottom - m.height;
      else
        y = rc->top + (rc->bottom - rc->top - m.height) / 2;
    }

    // Without pixels to draw on, as in a display context, the text is still laid out and its
    // height returned.
    if (dc->bitmap && dc->bitmap->bits) {
      // DT_NOCLIP widens the limit from the rectangle to the whole bitmap.
      Clip clip = (format & DT_NOCLIP) ? Clip{0, 0, dc->bitmap->width, dc->bitmap->height}
                                       : Clip{rc->left, rc->top, rc->right, rc->bottom};
      int lineY = y;
      for (const TextLine& l : lines) {
        int x = rc->left;
        if (format & DT_RIGHT)
          x = rc->right - l.width;
        else if (format & DT_CENTER)
          x = rc->left + (rc->right - rc->left - l.width) / 2;
        DrawLineOfText(*dc->bitmap, *font, shaped, l, x, lineY, clip, *dc);
        lineY += m.height;
      }
    }
    // A placed line reports the distance from the rectangle's top to the line's bottom: 7 + 16 =
    // 23 in the centred case above.
    return placed ? (y - rc->top) + m.height : total;
  });
}

BOOL GetTextExtentExPointW(HDC handle, LPCWSTR text, int count, int maxExtent, LPINT fit, LPINT dx, LPSIZE size) {
  return platform::ApiBoundary<BOOL>(FALSE, [&]() -> BOOL {
    std::lock_guard<std::recursive_mutex> lock(Lock());
    CDeviceContext* dc = LookUpDC(handle);
    if (!dc || count < 0 || (count > 0 && !text) || !size) {
      SetLastError(ERROR_INVALID_PARAMETER);
      return FALSE;
    }
    CFontInstance* font = FontOf(dc);
    if (!font) return FALSE;
    int extent = 0;
    int fitted = 0;
    // Once one character passes maxExtent, no later one counts as fitting. Advances of 6, 6 and 6
    // with a limit of 13 give extents 6, 12 and 18: fit is 2, while size still covers all 18.
    bool fitting = true;
    for (int i = 0; i < count; ++i) {
      char32_t c = text[i];
      bool pair = c >= 0xD800 && c < 0xDC00 && i + 1 < count && text[i + 1] >= 0xDC00 && text[i + 1] < 0xE000;
      // Joins a surrogate pair into one character: D83D DE00 gives 0x10000 + 0xF400 + 0x200 =
      // 0x1F600. A lone surrogate is looked up as it stands.
      if (pair) c = 0x10000 + ((c - 0xD800) << 10) + (text[i + 1] - 0xDC00);
      extent += font->GetGlyph(c).advance;
      int units = pair ? 2 : 1;
      if (fitting && extent <= maxExtent)
        fitted += units;
      else
        fitting = false;
      if (dx) {
        // dx has one entry per UTF-16 unit, so both halves of a pair get the extent after the
        // whole character.
        dx[i] = extent;
        if (pair) dx[i + 1] = extent;
      }
      // Steps over the second half of a pair; the loop adds the usual 1.
      i += units - 1;
    }
    if (fit) *fit = fitted;
    size->cx = extent;
    size->cy = font->Metrics().height;
    return TRUE;
  });
}

BOOL GetTextExtentPoint32W(HDC dc, LPCWSTR text, int count, LPSIZE size) {
  // The limit of 0 has no effect here, because no fit count is asked for and the size does not
  // depend on it.
  return GetTextExtentExPointW(dc, text, count, 0, nullptr, nullptr, size);
}

BOOL GetTextMetricsW(HDC handle, LPTEXTMETRICW tm) {
  std::lock_guard<std::recursive_mutex> lock(Lock());
  CDeviceContext* dc = LookUpDC(handle);
  if (!dc || !tm) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return FALSE;
  }
  CFontInstance* font = FontOf(dc);
  if (!font) return FALSE;
  // These are the metrics DrawTextW uses, so tmHeight equals its step from one line to the next.
  const FontMetrics& m = font->Metrics();
  *tm = TEXTMETRICW{};
  tm->tmHeight = m.height;
  tm->tmAscent = m.ascent;
  tm->tmDescent = m.descent;
  tm->tmInternalLeading = m.internalLeading;
  tm->tmAveCharWidth = m.avgCharWidth;
  tm->tmMaxCharWidth = m.maxCharWidth;
  tm->tmWeight = m.weight;
  tm->tmDigitizedAspectX = 96;
  tm->tmDigitizedAspectY = 96;
  tm->tmFirstChar = 0x20;
  tm->tmLastChar = 0xFFFC;
  tm->tmDefaultChar = 0x1F;
  tm->tmBreakChar = 0x20;
  tm->tmItalic = m.italic;
  tm->tmUnderlined = m.underline;
  tm->tmStruckOut = m.strikeOut;
  tm->tmPitchAndFamily = 0x06;  // variable pitch, TrueType
  tm->tmCharSet = DEFAULT_CHARSET;
  return TRUE;
}
