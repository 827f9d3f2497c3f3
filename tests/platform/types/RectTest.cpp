/*
 * Checks the half-open edges of rectangles and the packing of signed coordinates and colours into
 * integers.
 */
#include "platform/types.h"

#include <gtest/gtest.h>

struct PtCase {
  LONG x, y;
  bool inside;
};

TEST(RectTest, PtInRectExcludesRightColumnAndBottomRow) {
  const RECT rc{10, 20, 30, 40};
  const PtCase cases[] = {
      {10, 20, true}, {29, 39, true}, {30, 20, false}, {10, 40, false}, {9, 25, false}, {20, 19, false},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(PtInRect(&rc, POINT{c.x, c.y}) != 0, c.inside) << c.x << "," << c.y;
  }
}

TEST(RectTest, IntersectAndOffset) {
  RECT a{0, 0, 10, 10}, b{5, 5, 20, 20}, r{};
  EXPECT_TRUE(IntersectRect(&r, &a, &b));
  EXPECT_EQ(r.left, 5);
  EXPECT_EQ(r.bottom, 10);
  // This rectangle starts at x 10, where a ends; the right edge is exclusive, so they share no
  // area.
  RECT c{10, 0, 20, 10};
  EXPECT_FALSE(IntersectRect(&r, &a, &c));
  EXPECT_TRUE(IsRectEmpty(&r));
  OffsetRect(&a, 3, -2);
  EXPECT_EQ(a.left, 3);
  EXPECT_EQ(a.top, -2);
}

TEST(RectTest, WordMacrosKeepSignedCoordinates) {
  // Each coordinate keeps 16 bits, so -3 is stored as 0xFFFD and must be sign-extended when read.
  LPARAM lp = MAKELPARAM(-3, 319);
  EXPECT_EQ(GET_X_LPARAM(lp), -3);
  EXPECT_EQ(GET_Y_LPARAM(lp), 319);
  EXPECT_EQ(RGB(1, 2, 3), 0x00030201u);
}
