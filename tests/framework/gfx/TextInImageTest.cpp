/*
 * Draws text into small images and judges the result by counting pixels of exact colours, so no
 * reference pictures are needed. Each test makes a font, fills an image with a known colour, calls
 * DrawTextInImage and counts what is left or new. Rectangles are inclusive, and the background
 * alpha decides whether the fill shows. Fonts are deleted at the end of the test that made them.
 */
#include "framework/gfx/TextInImage.h"
#include "ImageFixture.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

const COLORREF kWhite = RGB(255, 255, 255);
const COLORREF kGreen = RGB(0, 160, 0);

// The zeroed record also ends the copied face name. A positive height is a cell height, which is
// why one line of text at 12 reports 12 below. The caller must delete the font.
HFONT Arial(LONG height, LONG weight) {
  LOGFONTW lf{};
  lf.lfHeight = height;
  lf.lfWeight = weight;
  lf.lfCharSet = DEFAULT_CHARSET;
  const char16_t* face = u"Arial";
  for (int i = 0; face[i]; ++i) lf.lfFaceName[i] = face[i];
  return CreateFontIndirectW(&lf);
}

// Walks stored pixels regardless of rotation and needs an exact match, so a blended pixel counts
// for neither text nor background.
int Count(const CRasterImage& image, COLORREF c) {
  int n = 0;
  for (LONG y = 0; y < image.height; ++y)
    for (LONG x = 0; x < image.width; ++x) n += PhysicalPixel(image, x, y) == c;
  return n;
}

TEST(TextInImageTest, NearWhiteTextOverTheWhiteFillStaysVisible) {
  HFONT font = Arial(12, 600);
  ImagePtr image = MakeImage(240, 40, 3, RGB(0, 0, 80));
  // The text colour is one step from the white fill in two channels, so telling glyphs from fill
  // by rough likeness to white would lose the text.
  RECT rc{20, 10, 218, 23};
  int h = DrawTextInImage(image.get(), &rc, u"Connecting...", DT_CENTER, RGB(255, 254, 254), kWhite, 100, 0, font);
  EXPECT_EQ(h, 12);
  EXPECT_GT(Count(*image, RGB(255, 254, 254)), 20);
  EXPECT_EQ(Count(*image, kWhite), 0) << "the fill itself never shows at background alpha 0";
  DeleteObject(font);
}

TEST(TextInImageTest, BackgroundAlphaDecidesTheFill) {
  HFONT font = Arial(12, 400);
  RECT rc{0, 0, 59, 14};
  ImagePtr clear = MakeImage(60, 15, 3, kGreen);
  DrawTextInImage(clear.get(), &rc, u"Hi", 0, RGB(0, 0, 0), TEXT_NO_BACKGROUND, 100, 0, font);
  int glyph = Count(*clear, RGB(0, 0, 0));
  EXPECT_GT(glyph, 5);
  EXPECT_EQ(Count(*clear, kGreen) + glyph, 60 * 15) << "green stays where no glyph pixel lies";

  ImagePtr filled = MakeImage(60, 15, 3, kGreen);
  DrawTextInImage(filled.get(), &rc, u"Hi", 0, RGB(0, 0, 0), RGB(0, 0, 255), 100, 100, font);
  EXPECT_EQ(Count(*filled, RGB(0, 0, 255)) + Count(*filled, RGB(0, 0, 0)), 60 * 15);

  // Empty text still gets its background: white at 50 over black is 255 x 50 / 100, cut to 127.
  ImagePtr half = MakeImage(60, 15, 3, RGB(0, 0, 0));
  DrawTextInImage(half.get(), &rc, u"", 0, kWhite, kWhite, 100, 50, font);
  EXPECT_EQ(Count(*half, RGB(127, 127, 127)), 60 * 15);
  DeleteObject(font);
}

TEST(TextInImageTest, RequestRecordAndRgb565) {
  HFONT font = Arial(12, 700);
  ImagePtr image = MakeImage(50, 14, 2, RGB(0, 0, 0));
  DrawTextRequest request{RECT{0, 0, 49, 13}, kWhite, TEXT_NO_BACKGROUND, 100, 0, font, DT_LEFT, u"OK"};
  EXPECT_EQ(DrawTextInImage(image.get(), &request), 12);
  // White comes back as (248, 252, 248) because RGB565 keeps 5, 6 and 5 bits.
  EXPECT_GT(Count(*image, RGB(248, 252, 248)), 5);
  EXPECT_EQ(DrawTextInImage(image.get(), nullptr), 0);
  DeleteObject(font);
}

TEST(TextInImageTest, RowsPastTheImageAreCut) {
  HFONT font = Arial(12, 400);
  ImagePtr image = MakeImage(30, 10, 3, kGreen);
  // The rectangle overhangs all four sides of the 30 x 10 image, so the opaque fill must reach
  // every pixel.
  RECT rc{-20, -6, 60, 20};
  DrawTextInImage(image.get(), &rc, u"Tournament standings", 0, RGB(0, 0, 0), kWhite, 100, 100, font);
  EXPECT_EQ(Count(*image, kGreen), 0);
  // Right is one less than left, which is zero columns in inclusive terms.
  RECT empty{5, 5, 4, 9};
  EXPECT_EQ(DrawTextInImage(image.get(), &empty, u"x", 0, 0, kWhite, 100, 100, font), 0);
  DeleteObject(font);
}

// The rectangle is inclusive: glyphs may use its last row and column, as
// the same text in a larger rectangle shows them there.
TEST(TextInImageTest, TextReachesTheLastRowAndColumnOfItsRect) {
  HFONT font = Arial(12, 700);
  ImagePtr tall = MakeImage(60, 30, 3, kGreen);
  RECT big{0, 0, 59, 29};
  DrawTextInImage(tall.get(), &big, u"Hg", 0, RGB(0, 0, 0), TEXT_NO_BACKGROUND, 100, 0, font);
  // Starting at -1 lets the assertions below catch a drawing that left no glyph pixel.
  LONG lastRow = -1, lastColumn = -1;
  for (LONG y = 0; y < tall->height; ++y)
    for (LONG x = 0; x < tall->width; ++x)
      if (PhysicalPixel(*tall, x, y) != kGreen) {
        lastRow = std::max(lastRow, y);
        lastColumn = std::max(lastColumn, x);
      }
  ASSERT_GT(lastRow, 0);
  ASSERT_GT(lastColumn, 0);
  ImagePtr tight = MakeImage(60, 30, 3, kGreen);
  // Ends exactly on the last glyph row and column. If either edge were exclusive, that row or
  // column would stay green here and differ from the roomy drawing.
  RECT rc{0, 0, lastColumn, lastRow};
  DrawTextInImage(tight.get(), &rc, u"Hg", 0, RGB(0, 0, 0), TEXT_NO_BACKGROUND, 100, 0, font);
  int differing = 0;
  for (LONG y = 0; y <= lastRow; ++y)
    for (LONG x = 0; x <= lastColumn; ++x) differing += PhysicalPixel(*tight, x, y) != PhysicalPixel(*tall, x, y);
  EXPECT_EQ(differing, 0);
  DeleteObject(font);
}

}  // namespace
