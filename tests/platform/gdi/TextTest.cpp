// Fonts, measuring and DrawTextW on a DIB section.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "platform/device.h"
#include "platform/gdi.h"

namespace {

// Widens the face name one char at a time, so it suits plain ASCII names only. The structure
// starts zeroed and at most LF_FACESIZE - 1 characters are copied, which keeps the name
// terminated. The caller owns the font and has to delete it once it is no longer selected.
HFONT MakeFont(const char* face, LONG height, LONG weight = FW_NORMAL, LONG width = 0) {
  LOGFONTW lf{};
  lf.lfHeight = height;
  lf.lfWidth = width;
  lf.lfWeight = weight;
  lf.lfCharSet = DEFAULT_CHARSET;
  for (int i = 0; face[i] && i < LF_FACESIZE - 1; ++i) lf.lfFaceName[i] = (WCHAR)face[i];
  return CreateFontIndirectW(&lf);
}

// A white 24-bit bitmap selected into a memory context.
struct Canvas {
  // The positive height makes the section bottom-up, which Pixel relies on. The font is borrowed:
  // the canvas has to be gone before the caller deletes it, because a selected font is refused by
  // DeleteObject. That is why several tests put the canvas in a block of its own.
  Canvas(int w, int h, HFONT font) : width(w), height(h) {
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
    info.bmiHeader.biWidth = w;
    info.bmiHeader.biHeight = h;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 24;
    bitmap = CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    dc = CreateCompatibleDC(nullptr);
    oldBitmap = SelectObject(dc, bitmap);
    if (font) oldFont = SelectObject(dc, font);
    // Rows are padded to a multiple of 4 bytes: a width of 50 needs 150 bytes and gets 152.
    stride = (w * 3 + 3) & ~3;
    memset(bits, 0xFF, (size_t)stride * h);
    SetTextColor(dc, RGB(0, 0, 0));
    SetBkMode(dc, TRANSPARENT);
  }
  // Puts the old objects back before deleting the context and the bitmap, since an object that is
  // still selected cannot be deleted.
  ~Canvas() {
    if (oldFont) SelectObject(dc, oldFont);
    SelectObject(dc, oldBitmap);
    DeleteDC(dc);
    DeleteObject(bitmap);
  }
  // Visual row y (the section is bottom-up).
  const uint8_t* Pixel(int x, int y) const {
    // With a height of 20, visual row 0 is stored row 19. The three bytes at the result are blue,
    // green and red.
    return static_cast<const uint8_t*>(bits) + (size_t)(height - 1 - y) * stride + x * 3;
  }
  // Compares the blue byte only, which is enough for black text on white. A text colour with blue
  // at 255 would count as blank.
  bool Inked(int x, int y) const { return Pixel(x, y)[0] != 0xFF; }
  // Bounding box of the non-white pixels; right/bottom exclusive.
  RECT Ink() const {
    // Starts inside out, so a blank canvas returns left = width and right = 0. Callers use right
    // == 0, or left not below right, to tell that nothing was drawn.
    RECT r{width, height, 0, 0};
    for (int y = 0; y < height; ++y)
      for (int x = 0; x < width; ++x)
        if (Inked(x, y)) {
          r.left = std::min<LONG>(r.left, x);
          r.top = std::min<LONG>(r.top, y);
          r.right = std::max<LONG>(r.right, x + 1);
          r.bottom = std::max<LONG>(r.bottom, y + 1);
        }
    return r;
  }
  int width, height, stride = 0;
  void* bits = nullptr;
  HBITMAP bitmap = nullptr;
  HDC dc = nullptr;
  HGDIOBJ oldBitmap = nullptr;
  HGDIOBJ oldFont = nullptr;
};

// Measures the whole string: without a pointer for the fit count, the limit of 0 does not apply.
// The font is deselected again so that the caller can delete it.
SIZE Extent(HFONT font, const std::u16string& s) {
  HDC dc = CreateDCW(nullptr, nullptr, nullptr, nullptr);
  HGDIOBJ old = SelectObject(dc, font);
  SIZE size{};
  EXPECT_TRUE(GetTextExtentExPointW(dc, s.c_str(), (int)s.size(), 0, nullptr, nullptr, &size));
  SelectObject(dc, old);
  DeleteDC(dc);
  return size;
}

// A positive lfHeight asks for the full cell, so ascent and descent together have to give exactly
// that number for every face and size listed.
TEST(GdiFontTest, PositiveHeightIsTheCellHeight) {
  for (const char* face : {"Arial", "Arial Narrow", "Comic Sans MS", "Century Schoolbook", "Century Old Style Std",
                           "PosterBodoni BT", "Arial Rounded MT Bold"}) {
    for (LONG h : {10, 11, 12, 16}) {
      HFONT font = MakeFont(face, h);
      ASSERT_NE(font, nullptr) << face;
      HDC dc = CreateDCW(nullptr, nullptr, nullptr, nullptr);
      HGDIOBJ old = SelectObject(dc, font);
      TEXTMETRICW tm{};
      ASSERT_TRUE(GetTextMetricsW(dc, &tm));
      EXPECT_EQ(tm.tmHeight, h) << face;
      EXPECT_EQ(tm.tmAscent + tm.tmDescent, h) << face;
      EXPECT_GT(tm.tmAveCharWidth, 0) << face;
      SelectObject(dc, old);
      DeleteDC(dc);
      EXPECT_TRUE(DeleteObject(font));
    }
  }
}

TEST(GdiFontTest, WidthNarrowsAndWeightWidens) {
  HFONT normal = MakeFont("Arial", 10, 600);
  // The same face, height and weight as the font above; only the requested character width of 4
  // differs, so a smaller extent can come from nothing else.
  HFONT narrow = MakeFont("Arial", 10, 600, 4);
  HFONT light = MakeFont("Arial", 12, 400);
  HFONT bold = MakeFont("Arial", 12, 700);
  const std::u16string text = u"Build number 029";
  EXPECT_LT(Extent(narrow, text).cx, Extent(normal, text).cx);
  EXPECT_GT(Extent(bold, text).cx, Extent(light, text).cx);
  for (HFONT f : {normal, narrow, light, bold}) DeleteObject(f);
}

TEST(GdiFontTest, ExtentsFitAndPartialWidths) {
  HFONT font = MakeFont("Arial", 12);
  HDC dc = CreateDCW(nullptr, nullptr, nullptr, nullptr);
  HGDIOBJ old = SelectObject(dc, font);
  const std::u16string text = u"Tournament";
  int dx[16] = {};
  int fit = -1;
  SIZE size{};
  ASSERT_TRUE(GetTextExtentExPointW(dc, text.c_str(), (int)text.size(), 0, nullptr, dx, &size));
  EXPECT_EQ(size.cy, 12);
  // Entry i holds the width of the text up to and including character i, so the last entry equals
  // the total width.
  EXPECT_EQ(dx[text.size() - 1], size.cx);
  for (size_t i = 1; i < text.size(); ++i) EXPECT_GT(dx[i], dx[i - 1]);
  // Exactly the characters whose partial width is within the limit fit.
  ASSERT_TRUE(GetTextExtentExPointW(dc, text.c_str(), (int)text.size(), dx[4], &fit, nullptr, &size));
  // dx[4] is the width of the first five characters. Using it as the limit tests the exact
  // boundary: a prefix as wide as the limit still fits.
  EXPECT_EQ(fit, 5);
  // An empty run succeeds with zero width and a fit of 0, while the negative count further down is
  // an error.
  ASSERT_TRUE(GetTextExtentExPointW(dc, text.c_str(), 0, 100, &fit, nullptr, &size));
  EXPECT_EQ(size.cx, 0);
  EXPECT_EQ(fit, 0);
  EXPECT_FALSE(GetTextExtentExPointW(dc, text.c_str(), -1, 0, nullptr, nullptr, &size));
  SelectObject(dc, old);
  DeleteDC(dc);
  DeleteObject(font);
}

TEST(GdiFontTest, BadHandlesFailCleanly) {
  EXPECT_EQ(CreateFontIndirectW(nullptr), nullptr);
  EXPECT_EQ(MakeFont("Arial", 0x7FFFFFFF), nullptr);
  // Written as a subtraction because the smallest 32-bit value has no literal of its own. It also
  // has no positive counterpart, so its cell or character height cannot be had by plain negation.
  EXPECT_EQ(MakeFont("Arial", -0x7FFFFFFF - 1), nullptr);
  EXPECT_FALSE(DeleteObject(nullptr));
  int local = 0;
  // The address of a local variable is a valid pointer but not a handle, so each call has to
  // recognise that it never issued it.
  EXPECT_FALSE(DeleteObject(reinterpret_cast<HGDIOBJ>(&local)));
  EXPECT_FALSE(DeleteDC(reinterpret_cast<HDC>(&local)));
  EXPECT_EQ(SelectObject(reinterpret_cast<HDC>(&local), GetStockObject(WHITE_BRUSH)), nullptr);
  RECT rc{0, 0, 10, 10};
  EXPECT_EQ(DrawTextW(reinterpret_cast<HDC>(&local), u"x", -1, &rc, 0), 0);
  SIZE size{};
  EXPECT_FALSE(GetTextExtentExPointW(nullptr, u"x", 1, 0, nullptr, nullptr, &size));
}

TEST(GdiFontTest, SelectedObjectsAreNotDeleted) {
  HFONT font = MakeFont("Arial", 12);
  HDC dc = CreateCompatibleDC(nullptr);
  HGDIOBJ old = SelectObject(dc, font);
  // The refusal must leave the font intact: after it is deselected, the same handle is deleted
  // successfully.
  EXPECT_FALSE(DeleteObject(font));
  SelectObject(dc, old);
  EXPECT_TRUE(DeleteObject(font));
  DeleteDC(dc);
}

TEST(GdiDibTest, SectionLayoutAndBadHeaders) {
  BITMAPINFO info{};
  info.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
  info.bmiHeader.biWidth = 5;
  info.bmiHeader.biHeight = 3;
  info.bmiHeader.biPlanes = 1;
  info.bmiHeader.biBitCount = 24;
  void* bits = nullptr;
  HBITMAP bmp = CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
  ASSERT_NE(bmp, nullptr);
  ASSERT_NE(bits, nullptr);
  BITMAP bm{};
  ASSERT_EQ(GetObjectW(bmp, sizeof bm, &bm), (int)sizeof bm);
  EXPECT_EQ(bm.bmWidth, 5);
  EXPECT_EQ(bm.bmHeight, 3);
  EXPECT_EQ(bm.bmWidthBytes, 16);  // 15 bytes padded to 4
  EXPECT_EQ(bm.bmBitsPixel, 24);
  DeleteObject(bmp);

  struct Bad {
    LONG w, h;
    // In order: zero width, zero height, negative width, a depth of 8 bits, two planes, and a size
    // whose 2^40 pixels of 3 bytes overflow 32-bit arithmetic. A negative height is not in the
    // list, as it means a top-down section.
    WORD bpp, planes;
  } bad[] = {{0, 3, 24, 1}, {5, 0, 24, 1}, {-5, 3, 24, 1}, {5, 3, 8, 1}, {5, 3, 24, 2}, {1 << 20, 1 << 20, 24, 1}};
  for (const Bad& b : bad) {
    info.bmiHeader.biWidth = b.w;
    info.bmiHeader.biHeight = b.h;
    info.bmiHeader.biBitCount = b.bpp;
    info.bmiHeader.biPlanes = b.planes;
    EXPECT_EQ(CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0), nullptr);
    // On the first pass bits still holds the address from the section deleted above, so this shows
    // that a failed call clears the pointer.
    EXPECT_EQ(bits, nullptr);
  }
}

TEST(GdiDrawTextTest, AlignmentFlags) {
  HFONT font = MakeFont("Arial", 12);
  const std::u16string text = u"Score";
  const LONG w = Extent(font, text).cx;
  struct Case {
    UINT format;
    bool left, centre, right, vcentre, bottom;
  } cases[] = {
      {DT_LEFT | DT_SINGLELINE, true, false, false, false, false},
      {DT_CENTER | DT_SINGLELINE, false, true, false, false, false},
      {DT_RIGHT | DT_SINGLELINE, false, false, true, false, false},
      {DT_CENTER | DT_VCENTER | DT_SINGLELINE, false, true, false, true, false},
      {DT_RIGHT | DT_BOTTOM | DT_SINGLELINE, false, false, true, false, true},
      // Vertical placement needs DT_SINGLELINE, as on the handheld.
      {DT_CENTER | DT_VCENTER, false, true, false, false, false},
      {DT_RIGHT | DT_BOTTOM, false, false, true, false, false},
  };
  for (const Case& c : cases) {
    // A fresh white canvas for each case, so that ink from the previous one does not widen the
    // bounding box.
    Canvas canvas(100, 40, font);
    RECT rc{0, 0, 100, 40};
    int height = DrawTextW(canvas.dc, text.c_str(), -1, &rc, c.format);
    RECT ink = canvas.Ink();
    // Makes sure something was drawn before the edges are compared; the box of a blank canvas
    // would mislead the checks below.
    ASSERT_LT(ink.left, ink.right) << c.format;
    if (c.left) {
      EXPECT_LE(ink.left, 2) << c.format;
    }
    if (c.right) {
      EXPECT_GE(ink.right, 100 - 2) << c.format;
      EXPECT_LE(ink.right, 100);
    }
    if (c.centre) {
      EXPECT_NEAR((ink.left + ink.right) / 2.0, 50, 3) << c.format;
    }
    if (c.vcentre) {
      EXPECT_NEAR((ink.top + ink.bottom) / 2.0, 20, 4) << c.format;
      // The returned height runs from the top of the rectangle to the bottom of the text, not just
      // over the text: 14 above plus 12 for the line gives 26.
      EXPECT_EQ(height, (40 - 12) / 2 + 12);
    } else if (c.bottom) {
      EXPECT_GE(ink.top, 40 - 12) << c.format;
      // The line occupies rows 28 to 39, so the distance from the top of the rectangle to its end
      // is the full 40.
      EXPECT_EQ(height, 40);
    } else {
      EXPECT_LT(ink.top, 12) << c.format;
      EXPECT_EQ(height, 12);
    }
    EXPECT_LE(ink.right - ink.left, w + 1);
  }
  EXPECT_TRUE(DeleteObject(font));
}

TEST(GdiDrawTextTest, WordBreakingAndCalcRect) {
  HFONT font = MakeFont("Arial", 12);
  {
    Canvas canvas(60, 80, font);
    const std::u16string text = u"one two three four";
    RECT calc{0, 0, 60, 0};
    int h = DrawTextW(canvas.dc, text.c_str(), -1, &calc, DT_WORDBREAK | DT_CALCRECT);
    EXPECT_GE(h, 24);
    // Each line is one 12-pixel cell with nothing added between lines, so the total is a multiple
    // of 12.
    EXPECT_EQ(h % 12, 0);
    EXPECT_EQ(calc.bottom, h);
    EXPECT_LE(calc.right, 60);
    EXPECT_EQ(canvas.Ink().right, 0) << "DT_CALCRECT draws nothing";

    RECT rc{0, 0, 60, 80};
    // Drawing has to break lines exactly as measuring did, since callers size their rectangles
    // from the DT_CALCRECT result.
    EXPECT_EQ(DrawTextW(canvas.dc, text.c_str(), -1, &rc, DT_WORDBREAK), h);
    RECT ink = canvas.Ink();
    EXPECT_GT(ink.bottom, 12);
    EXPECT_LE(ink.right, 60);

    // Without DT_WORDBREAK the text is one line, cut at the rectangle.
    RECT one{0, 0, 60, 0};
    EXPECT_EQ(DrawTextW(canvas.dc, text.c_str(), -1, &one, DT_CALCRECT), 12);
    // For a single line DT_CALCRECT moves the right edge out to the text width, even past the
    // width passed in.
    EXPECT_GT(one.right, 60);
    // Line breaks start new lines; "\r\n" counts once.
    RECT lines{0, 0, 200, 0};
    // Three lines of 12. Counting "\r\n" as two breaks would give 48.
    EXPECT_EQ(DrawTextW(canvas.dc, u"a\r\nb\nc", -1, &lines, DT_CALCRECT), 36);
    // A word wider than the rectangle stays whole on a line of its own.
    RECT narrow{0, 0, 10, 0};
    // Neither word fits into 10 pixels, so the only break is at the space: two lines, 24 pixels.
    EXPECT_EQ(DrawTextW(canvas.dc, u"Championship list", -1, &narrow, DT_CALCRECT | DT_WORDBREAK), 24);
  }
  EXPECT_TRUE(DeleteObject(font));
}

TEST(GdiDrawTextTest, PrefixAndClipping) {
  HFONT font = MakeFont("Arial", 12);
  RECT a{0, 0, 200, 0}, b{0, 0, 200, 0};
  {
    Canvas canvas(50, 20, font);
    DrawTextW(canvas.dc, u"&Save", -1, &a, DT_CALCRECT | DT_SINGLELINE);
    DrawTextW(canvas.dc, u"Save", -1, &b, DT_CALCRECT | DT_SINGLELINE);
    // The ampersand is a prefix mark and takes no width, so both strings measure the same. With
    // DT_NOPREFIX below it is an ordinary character and adds to the width.
    EXPECT_EQ(a.right, b.right);
    DrawTextW(canvas.dc, u"&Save", -1, &a, DT_CALCRECT | DT_SINGLELINE | DT_NOPREFIX);
    EXPECT_GT(a.right, b.right);

    // Text is clipped to its rectangle.
    RECT rc{10, 0, 20, 20};
    // The text is far wider than the 10 pixels available, and the canvas continues on both sides,
    // so ink outside columns 10 to 19 would show up.
    DrawTextW(canvas.dc, u"WWWWWWWW", -1, &rc, DT_SINGLELINE);
    RECT ink = canvas.Ink();
    EXPECT_GE(ink.left, 10);
    EXPECT_LE(ink.right, 20);
  }
  EXPECT_TRUE(DeleteObject(font));
}

TEST(GdiDrawTextTest, OneBitGlyphsInTheTextColour) {
  HFONT font = MakeFont("Arial", 16, 700);
  {
    Canvas canvas(60, 20, font);
    SetTextColor(canvas.dc, RGB(255, 254, 254));
    // The opaque background is the same white as the canvas, so filled cells and untouched pixels
    // look alike and only two colours may appear.
    SetBkMode(canvas.dc, OPAQUE);
    SetBkColor(canvas.dc, RGB(255, 255, 255));
    RECT rc{0, 0, 60, 20};
    DrawTextW(canvas.dc, u"Go", -1, &rc, DT_SINGLELINE);
    int glyph = 0;
    for (int y = 0; y < 20; ++y)
      for (int x = 0; x < 60; ++x) {
        const uint8_t* p = canvas.Pixel(x, y);
        bool white = p[0] == 255 && p[1] == 255 && p[2] == 255;
        // RGB(255, 254, 254) is stored as blue 254, green 254, red 255, so this also catches
        // swapped channels.
        bool text = p[0] == 254 && p[1] == 254 && p[2] == 255;
        EXPECT_TRUE(white || text) << "no smoothing at " << x << "," << y;
        glyph += text;
      }
    // Without a minimum count, a call that drew nothing would pass the loop above.
    EXPECT_GT(glyph, 20);
  }
  EXPECT_TRUE(DeleteObject(font));
}

// Gives each test a device root holding one real font and one file that is not a font. The process
// id in the folder name keeps test programs running at the same time apart.
class FontResourceTest : public ::testing::Test {
 protected:
  void SetUp() override {
    root = std::filesystem::temp_directory_path() / ("kolva-gdi-" + std::to_string(getpid()));
    std::filesystem::create_directories(root / "Res");
    ASSERT_TRUE(PlatformSetDeviceRoot(root.c_str()));
    // Overwriting is allowed because a folder left by an earlier run with the same process id may
    // still hold the copy.
    std::filesystem::copy_file("/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf", root / "Res" / "MyFont.TTF",
                               std::filesystem::copy_options::overwrite_existing);
    std::ofstream(root / "Res" / "broken.ttf") << "not a font";
  }
  void TearDown() override { std::filesystem::remove_all(root); }
  std::filesystem::path root;
};

// Two spellings of one path add two references to the same file. Two removals release them, again
// in mixed case, and the third finds nothing left to remove.
TEST_F(FontResourceTest, CountedPerFileWithoutRegardToCase) {
  EXPECT_EQ(AddFontResourceW(u"\\Res\\MyFont.TTF"), 1);
  EXPECT_EQ(AddFontResourceW(u"\\res\\myfont.ttf"), 1);
  HFONT font = MakeFont("DejaVu Sans", 12);
  EXPECT_NE(font, nullptr);
  DeleteObject(font);
  EXPECT_TRUE(RemoveFontResourceW(u"\\RES\\MYFONT.TTF"));
  EXPECT_TRUE(RemoveFontResourceW(u"\\Res\\MyFont.TTF"));
  EXPECT_FALSE(RemoveFontResourceW(u"\\Res\\MyFont.TTF"));
}

TEST_F(FontResourceTest, MissingOrBrokenFilesFailQuietly) {
  // Nothing creates this file in the fixture, so it covers a missing path, while broken.ttf covers
  // a file that exists but cannot be parsed.
  EXPECT_EQ(AddFontResourceW(u"\\Res\\ARIALN.TTF"), 0);
  EXPECT_EQ(AddFontResourceW(u"\\Res\\broken.ttf"), 0);
  EXPECT_EQ(AddFontResourceW(nullptr), 0);
  EXPECT_FALSE(RemoveFontResourceW(u"\\Res\\ARIALN.TTF"));
  // The device's faces still resolve to their stand-ins.
  HFONT font = MakeFont("Arial Narrow", 12);
  EXPECT_NE(font, nullptr);
  DeleteObject(font);
}

}  // namespace

namespace {

// Uses rectangles that reach past the bitmaps on several sides and checks that filling and copying
// are cut to the pixels that exist.
TEST(GdiDibTest, FillRectAndBitBltStayInsideTheirBitmaps) {
  BITMAPINFO info{};
  info.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
  info.bmiHeader.biWidth = 4;
  info.bmiHeader.biHeight = -4;  // top-down
  info.bmiHeader.biPlanes = 1;
  info.bmiHeader.biBitCount = 32;
  void* srcBits = nullptr;
  void* dstBits = nullptr;
  HBITMAP src = CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &srcBits, nullptr, 0);
  HBITMAP dst = CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &dstBits, nullptr, 0);
  HDC a = CreateCompatibleDC(nullptr), b = CreateCompatibleDC(nullptr);
  HGDIOBJ oldA = SelectObject(a, src), oldB = SelectObject(b, dst);
  HBRUSH red = CreateSolidBrush(RGB(255, 0, 0));
  RECT all{-5, -5, 50, 50};
  EXPECT_EQ(FillRect(a, &all, red), 1);
  // Index 15 is the last pixel of the 4 by 4 section. Red sits in the third byte of a 32-bit
  // pixel, hence 0x00FF0000.
  EXPECT_EQ(static_cast<uint32_t*>(srcBits)[15], 0x00FF0000u);
  // Target column 2 matches source column -1 and is skipped; column 3 matches source column 0.
  // Target rows 2 and 3 take source rows 0 and 1, so only the pixels at (3, 2) and (3, 3) turn
  // red.
  EXPECT_TRUE(BitBlt(b, 2, 2, 10, 10, a, -1, 0, SRCCOPY));
  const uint32_t* d = static_cast<uint32_t*>(dstBits);
  EXPECT_EQ(d[0], 0u);
  EXPECT_EQ(d[2 * 4 + 3], 0x00FF0000u);
  EXPECT_EQ(d[3 * 4 + 3], 0x00FF0000u);
  EXPECT_EQ(d[2 * 4 + 2], 0u) << "the source column left of the bitmap is not read";
  // Both bitmaps have to be deselected before the deletions below can succeed.
  SelectObject(a, oldA);
  SelectObject(b, oldB);
  DeleteDC(a);
  DeleteDC(b);
  EXPECT_TRUE(DeleteObject(src));
  EXPECT_TRUE(DeleteObject(dst));
  EXPECT_TRUE(DeleteObject(red));
  // Deleting a stock object reports success although the caller does not own it.
  EXPECT_TRUE(DeleteObject(GetStockObject(WHITE_BRUSH)));
}

}  // namespace
