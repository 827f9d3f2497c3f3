/*
 * Checks fills, blends, lines and frames on small heap images. Painted reduces an image to the set
 * of physical pixels that differ from the background, so shape and extent can be compared whatever
 * the colour or rotation. Blends are instead checked through single colours, where rounding,
 * clamping and the RGB565 format show.
 */
#include "framework/gfx/Fill.h"
#include "framework/gfx/Stroke.h"
#include "ImageFixture.h"

#include <gtest/gtest.h>

#include <set>
#include <utility>

namespace {

const COLORREF kWhite = RGB(255, 255, 255);
const COLORREF kBlack = RGB(0, 0, 0);

// A pixel painted in the background colour goes unseen, so callers must draw in another colour,
// one that still differs after RGB565 rounding.
std::set<std::pair<LONG, LONG>> Painted(const CRasterImage& image, COLORREF background) {
  std::set<std::pair<LONG, LONG>> out;
  for (LONG y = 0; y < image.height; ++y)
    for (LONG x = 0; x < image.width; ++x)
      if (PhysicalPixel(image, x, y) != background) out.insert({x, y});
  return out;
}

TEST(FillTest, FillCoversTheInclusiveRectangleClippedToTheImage) {
  ImagePtr image = MakeImage(240, 320, 3, kBlack);
  FillRect(image.get(), 0, 0, 239, 319, RGB(1, 2, 3));
  EXPECT_EQ(Painted(*image, kBlack).size(), 240u * 320u);
  ImagePtr small = MakeImage(4, 4, 2, kBlack);
  FillRectRgb(small.get(), -10, 2, 100, 100, 255, 255, 255);
  // Clipping leaves rows 2 and 3 across all four columns, 8 pixels.
  EXPECT_EQ(Painted(*small, kBlack).size(), 8u);
  EXPECT_EQ(PhysicalPixel(*small, 3, 3), RGB(248, 252, 248));
  EXPECT_EQ(FillRect(nullptr, 0, 0, 1, 1, 0), 0);
}

TEST(FillTest, LogicalRectanglesFollowTheRotation) {
  // In the 4 by 6 image, 90 maps (x, y) to (3 - y, x), -90 to (y, 5 - x) and 180 to (3 - x, 5 -
  // y), so (1, 2) at -90 lies at (2, 4).
  struct Case {
    LONG rotation;
    LONG px, py;  // where logical (1, 2) lies in a 4 wide, 6 high image
  } cases[] = {{1, 1, 2}, {-90, 2, 4}, {90, 1, 1}, {180, 2, 3}};
  for (const Case& c : cases) {
    ImagePtr image = MakeImage(4, 6, 3, kBlack, c.rotation);
    FillRect(image.get(), 1, 2, 1, 2, kWhite);
    auto painted = Painted(*image, kBlack);
    ASSERT_EQ(painted.size(), 1u) << c.rotation;
    EXPECT_EQ(*painted.begin(), std::make_pair(c.px, c.py)) << c.rotation;
  }
}

TEST(FillTest, BlendAndBrightness) {
  ImagePtr image = MakeImage(2, 1, 3, RGB(200, 50, 100));
  FillRectAlpha(image.get(), 0, 0, 0, 0, 0, 0, 0, 60);
  // Black at 60 percent leaves 40 percent of the old colour: 200 becomes 80, 50 becomes 20 and 100
  // becomes 40.
  EXPECT_EQ(PhysicalPixel(*image, 0, 0), RGB(80, 20, 40));
  AdjustBrightness(image.get(), 1, 0, 1, 0, 100, -100, 0);
  // Sums are clamped and do not wrap: 200 + 100 stops at 255 and 50 - 100 at 0.
  EXPECT_EQ(PhysicalPixel(*image, 1, 0), RGB(255, 0, 100));
  ImagePtr rgb565 = MakeImage(1, 1, 2, RGB(200, 50, 100));
  AdjustBrightness(rgb565.get(), 0, 0, 0, 0, 100, -100, 8);
  // In RGB565 the blue 100 is held as 96, so adding 8 gives 104; red stops at 248, the largest
  // value that reads back.
  EXPECT_EQ(PhysicalPixel(*rgb565, 0, 0), RGB(248, 0, 104));
}

TEST(StrokeTest, LinesInEveryDirection) {
  struct Case {
    int thickness;
    LONG x1, y1, x2, y2;
    std::set<std::pair<LONG, LONG>> expected;
  };
  std::set<std::pair<LONG, LONG>> row0, col3, square, diagonal;
  for (LONG x = 0; x <= 9; ++x) row0.insert({x, 0});
  for (LONG y = 2; y <= 7; ++y) col3.insert({3, y});
  // A line of no length and thickness 3 still paints a full 3 by 3 block, growing right and down
  // from its point.
  for (LONG y = 0; y < 3; ++y)
    for (LONG x = 0; x < 3; ++x) square.insert({x, y});
  for (LONG k = 0; k <= 5; ++k) diagonal.insert({k, k});
  const Case cases[] = {
      {3, 0, 0, 0, 0, square},   {1, 0, 0, 9, 0, row0},     {1, 9, 0, 0, 0, row0},  // running left
      {1, 3, 2, 3, 7, col3},     {1, 3, 7, 3, 2, col3},                             // running up
      {1, 0, 0, 5, 5, diagonal}, {1, 5, 5, 0, 0, diagonal},
  };
  // Lines come in pairs with their ends swapped, and both must paint the same pixels, both end
  // points included.
  for (const Case& c : cases) {
    ImagePtr image = MakeImage(12, 12, 3, kBlack);
    DrawLine(image.get(), c.thickness, c.x1, c.y1, c.x2, c.y2, 255, 255, 255);
    EXPECT_EQ(Painted(*image, kBlack), c.expected) << c.x1 << "," << c.y1 << " to " << c.x2 << "," << c.y2;
  }
}

TEST(StrokeTest, ThickLinesStopAtTheImageEdge) {
  ImagePtr image = MakeImage(5, 5, 3, kBlack);
  DrawLine(image.get(), 4, -3, 3, 8, 3, 255, 255, 255);
  // Thickness 4 from y = 3 would cover rows 3 to 6; the image ends at row 4, leaving two rows of
  // 5.
  EXPECT_EQ(Painted(*image, kBlack).size(), 10u);  // rows 3 and 4
}

TEST(StrokeTest, FrameIsTheBorderOnly) {
  ImagePtr image = MakeImage(12, 12, 3, kBlack);
  DrawFrame(image.get(), 0, 0, 9, 9, 255, 255, 255);
  auto painted = Painted(*image, kBlack);
  // Four sides of 10 share their corners: 4 * 10 - 4 = 36.
  EXPECT_EQ(painted.size(), 36u);
  EXPECT_EQ(painted.count({5, 5}), 0u);
  ImagePtr flat = MakeImage(12, 12, 3, kBlack);
  DrawFrame(flat.get(), 2, 4, 6, 4, 255, 255, 255);
  // With top and bottom on the same row the frame shrinks to one line, x = 2 to 6.
  EXPECT_EQ(Painted(*flat, kBlack).size(), 5u);
}

}  // namespace
