/*
 * Checks where CTextLabel puts its text, which calls it makes and how it keeps text and font, then
 * how CFontRegistry registers names and makes fonts. LabelDrawTest draws real glyphs into a back
 * buffer and measures the box of black pixels, so its checks leave a few pixels of room for the
 * shape of the letters. The other label tests need no glyphs and read the log of CRecordingSurface
 * or the label itself.
 */
#include "WidgetFixture.h"
#include "framework/ui/FontRegistry.h"
#include "framework/ui/TextLabel.h"

namespace {
constexpr COLORREF kBlack = RGB(0, 0, 0);
constexpr COLORREF kWhite = RGB(255, 255, 255);

// The bounding box of the black pixels of the back buffer.
struct Ink {
  // An empty box: the first black pixel replaces all four values, and a right still at -1 means
  // that nothing was drawn.
  LONG left = 1 << 20, top = 1 << 20, right = -1, bottom = -1;
};

class LabelDrawTest : public ::testing::Test {
 protected:
  Ink Draw(CTextLabel& label) {
    CDrawSurface surface(CanvasProps());
    surface.BeginDraw();
    // White comes first, so every black pixel found afterwards is the label's.
    surface.FillRectAlpha(0, 0, 239, 319, kWhite, kWhite, 100);
    label.Draw(&surface);
    Ink ink;
    const CRasterImage& back = *surface.GetBackBuffer();
    for (LONG y = 0; y < back.height; ++y) {
      for (LONG x = 0; x < back.width; ++x) {
        // Only full black counts; a pixel blended towards white is left out of the box.
        if (PhysicalPixel(back, x, y) != kBlack) continue;
        ink.left = std::min(ink.left, x);
        ink.right = std::max(ink.right, x);
        ink.top = std::min(ink.top, y);
        ink.bottom = std::max(ink.bottom, y);
      }
    }
    surface.EndDraw();
    return ink;
  }
  static void UseArial(CTextLabel& label) { label.CreateFont(u"Arial", 14, 0, 700, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0); }

  // Belongs to the fixture, so it outlives the surfaces, which live only inside Draw.
  FrameBufferStandIn fb_;
};

TEST_F(LabelDrawTest, FormatPlacesTheTextInTheTextRect) {
  // Text rect 20..219 by 100..159, centre (119.5, 129.5).
  enum H { kLeft, kCentre, kRight };
  enum V { kTop, kMiddle, kBottom };
  struct Case {
    UINT format;
    H h;
    V v;
  } cases[] = {
      {DT_CENTER | DT_VCENTER, kCentre, kTop},  // the default: VCENTER needs a single line
      {DT_LEFT, kLeft, kTop},
      {DT_RIGHT, kRight, kTop},
      {DT_SINGLELINE | DT_VCENTER, kLeft, kMiddle},
      {DT_SINGLELINE | DT_CENTER | DT_VCENTER, kCentre, kMiddle},
      {DT_SINGLELINE | DT_RIGHT | DT_BOTTOM, kRight, kBottom},
  };
  for (const Case& c : cases) {
    CTextLabel label(7, 0, 0, 10, 10);
    UseArial(label);
    // Takes position and size: 200 columns from 20 end at 219, 60 rows from 100 at 159.
    label.SetTextRect(20, 100, 200, 60);
    label.SetText(u"Mid");
    label.SetFormat(c.format);
    Ink ink = Draw(label);
    // Without ink the box holds its starting values and the checks below would mean nothing, so
    // the test stops here.
    ASSERT_GE(ink.right, 0) << c.format;
    EXPECT_GE(ink.left, 20);
    EXPECT_LE(ink.right, 219);
    EXPECT_GE(ink.top, 100);
    EXPECT_LE(ink.bottom, 159);
    // Doubling avoids the half pixel: the rectangle gives 20 + 219 = 239 and 100 + 159 = 259. A
    // tolerance of 6 is thus 3 pixels.
    LONG cx2 = ink.left + ink.right, cy2 = ink.top + ink.bottom;  // twice the centre
    switch (c.h) {
      case kLeft:
        EXPECT_LE(ink.left, 23) << c.format;
        break;
      case kCentre:
        EXPECT_NEAR(cx2, 239, 6) << c.format;
        break;
      case kRight:
        EXPECT_GE(ink.right, 215) << c.format;
        break;
    }
    switch (c.v) {
      case kTop:
        EXPECT_LE(ink.top, 106) << c.format;
        break;
      case kMiddle:
        EXPECT_NEAR(cy2, 259, 8) << c.format;
        break;
      case kBottom:
        EXPECT_GE(ink.bottom, 153) << c.format;
        break;
    }
  }
}

TEST_F(LabelDrawTest, LongTextBreaksAtWordsUnlessSingleLine) {
  const char16_t* text = u"one two three four five six seven";
  struct Case {
    UINT format;
    bool breaks;
  } cases[] = {{DT_LEFT, true}, {DT_CENTER | DT_VCENTER, true}, {DT_SINGLELINE, false}};
  CTextLabel single(0, 0, 10, 10);
  UseArial(single);
  single.SetTextRect(20, 20, 200, 100);
  // None of these letters rises above or drops below the small ones, so lineHeight is less than a
  // full line. That is why a single line with t, h and f may take up to twice as much.
  single.SetText(u"one");
  single.SetFormat(DT_LEFT);
  Ink line = Draw(single);
  const LONG lineHeight = line.bottom - line.top + 1;
  for (const Case& c : cases) {
    CTextLabel label(0, 0, 10, 10);
    UseArial(label);
    // Too narrow for the whole text; 70 columns from 20 end at 89.
    label.SetTextRect(20, 20, 70, 200);
    label.SetText(text);
    label.SetFormat(c.format);
    Ink ink = Draw(label);
    ASSERT_GE(ink.right, 0);
    if (c.breaks) {
      EXPECT_GT(ink.bottom - ink.top + 1, 3 * lineHeight) << c.format;
      EXPECT_LE(ink.right, 89) << c.format;
    } else {
      EXPECT_LE(ink.bottom - ink.top + 1, 2 * lineHeight) << c.format;
    }
  }
}

TEST(TextLabelTest, DrawsBackgroundThenGlyphsOnly) {
  FrameBufferStandIn fb;
  CRecordingSurface surface;
  ImagePtr picture = MakeImage(30, 12, 3);
  CTextLabel label(103, 5, 5, 100, 40);
  EXPECT_EQ(Str(*label.GetTextRect()), Str(*label.GetRect()));
  label.SetText(u"Hello");
  label.SetTextColour(0xFF);
  label.Draw(&surface);
  label.SetBackgroundImage(picture.get());
  label.Draw(&surface);
  label.SetVisible(0);
  EXPECT_EQ(label.Draw(&surface), 0);
  // The first number of a Text entry is the length of "Hello", and format 5 is DT_CENTER |
  // DT_VCENTER. The picture keeps its own size, 5 + 30 - 1 = 34 by 5 + 12 - 1 = 16, and comes
  // before the text, which it would otherwise cover.
  EXPECT_EQ(surface.calls,
            (std::vector<std::string>{"Text 5 5 5 104 44 5 255 100 16777215 0", "BlitAlpha 5 5 34 16 30 0 0 100 1",
                                      "Text 5 5 5 104 44 5 255 100 16777215 0"}));
}

TEST(TextLabelTest, TextIsKeptWhole) {
  std::u16string longText(3000, u'x');
  // A different last character shows that the end of the text is kept, not just its length.
  longText[2999] = u'!';
  CTextLabel label;
  EXPECT_EQ(label.GetId(), 0);
  EXPECT_EQ(label.GetRect()->right, 1);
  label.SetText(longText.c_str());
  EXPECT_EQ(std::u16string(label.GetText()), longText);
  // Null clears the text, and GetText still gives a string.
  label.SetText(nullptr);
  EXPECT_EQ(std::u16string(label.GetText()), u"");
}

TEST(TextLabelTest, FontIsReplacedAndDeleted) {
  CTextLabel label(0, 0, 10, 10);
  EXPECT_EQ(label.GetFont(), nullptr);
  EXPECT_EQ(label.CreateFont(u"Arial", 11, 0, 600, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0), 1);
  EXPECT_NE(label.GetFont(), nullptr);
  // Called with a font already in place: the new one takes over, and a single DeleteFont then
  // leaves none.
  EXPECT_EQ(label.CreateFont(u"Tahoma", 12, 0, 400, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0), 1);
  EXPECT_EQ(label.DeleteFont(), 1);
  EXPECT_EQ(label.GetFont(), nullptr);
}

TEST(FontRegistryTest, NamesAreRegisteredOnceAndFontsMadeOnFirstUse) {
  CFontRegistry fonts;
  EXPECT_EQ(fonts.GetFont("title"), nullptr);
  EXPECT_EQ(fonts.AddFont("title", u"Arial", 14, 0, 700, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0), 1);
  // A name already taken is refused and its first description stays, which the height and weight
  // at the end confirm.
  EXPECT_EQ(fonts.AddFont("title", u"Tahoma", 9, 0, 400, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0), 0);
  EXPECT_EQ(fonts.AddFont(nullptr, u"Tahoma", 9, 0, 400, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0), 0);
  // The name is plain text, not a format string, and the face name has 44 characters where
  // LOGFONTW has room for 32. The font is still made below.
  EXPECT_EQ(fonts.AddFont("%s%n", u"A face name far longer than the record holds", 9, 0, 400, 0, 0, 0, 0, 0, 1, 0,
                          0, 0, 0),
            1);
  HFONT first = fonts.GetFont("title");
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(fonts.GetFont("title"), first) << "made once";
  EXPECT_NE(fonts.GetFont("%s%n"), nullptr);
  EXPECT_EQ(fonts.GetFont("Title"), nullptr) << "names compare exactly";
  LOGFONTW lf{};
  // Reads the description back from the font itself: 14 and 700 belong to the first "title", 9 and
  // 400 to the refused one.
  ASSERT_GT(GetObjectW(first, sizeof lf, &lf), 0);
  EXPECT_EQ(lf.lfHeight, 14);
  EXPECT_EQ(lf.lfWeight, 700);
}
}  // namespace
