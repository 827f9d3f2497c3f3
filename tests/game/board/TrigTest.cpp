/*
 * Checks fixed-point trigonometry in which 4000 angle units make a full turn and 65536 stands for
 * 1.0. Sine and cosine are first compared at the quadrant borders and midpoints, then the quarter
 * table behind them is held against the library sine. The rotation cases use quarter and half
 * turns, so their results are exact integers.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "game/board/Trig.h"

namespace {

struct AngleCase {
  int angle;
  int32_t sin;
  int32_t cos;
};

class TrigAt : public ::testing::TestWithParam<AngleCase> {};

// At 1500 the sine mirrors back to entry 500 and the cosine is the same entry negated; 4000 and
// 5000 must give the results of 0 and 1000.
TEST_P(TrigAt, QuadrantsOfTheQuarterTable) {
  EXPECT_EQ(Sin(GetParam().angle), GetParam().sin);
  EXPECT_EQ(Cos(GetParam().angle), GetParam().cos);
}

INSTANTIATE_TEST_SUITE_P(Angles, TrigAt,
                         ::testing::Values(AngleCase{0, 0, 65536}, AngleCase{1000, 65536, 0},
                                           AngleCase{2000, 0, -65536}, AngleCase{3000, -65536, 0},
                                           AngleCase{4000, 0, 65536}, AngleCase{5000, 65536, 0},
                                           AngleCase{500, SINE_TABLE[500], SINE_TABLE[500]},
                                           AngleCase{1500, SINE_TABLE[500], -SINE_TABLE[500]},
                                           AngleCase{2500, -SINE_TABLE[500], -SINE_TABLE[500]},
                                           AngleCase{3500, -SINE_TABLE[500], SINE_TABLE[500]}));

TEST(Trig, TableIsAQuarterSineRising) {
  EXPECT_EQ(SINE_TABLE[0], 0);
  EXPECT_EQ(SINE_TABLE[1000], 65536);
  for (int i = 0; i < SINE_TABLE_SIZE; ++i) {
    const double exact = 65536.0 * std::sin(i * M_PI / 2000.0);
    // The tolerance is 40 parts in 65536, so the entries may differ slightly from exact rounding,
    // but they must never fall as the index rises.
    EXPECT_NEAR(SINE_TABLE[i], exact, 40.0) << i;
    if (i > 0) {
      EXPECT_GE(SINE_TABLE[i], SINE_TABLE[i - 1]) << i;
    }
  }
}

struct RotateCase {
  int a, b;
  int32_t x, y, z;
  int32_t X, Y, Z;
};

class RotateBy : public ::testing::TestWithParam<RotateCase> {};

// With b = 1000, (5, -7, 0) becomes (5, 0, -7): y moves into z while x stays.
TEST_P(RotateBy, TurnsInThePlaneThenAboutX) {
  const RotateCase& c = GetParam();
  int32_t out[3];
  Rotate(out, c.a, c.b, c.x, c.y, c.z);
  EXPECT_EQ(out[0], c.X);
  EXPECT_EQ(out[1], c.Y);
  EXPECT_EQ(out[2], c.Z);
}

// The explosion's case a = 0: X stays, Y is squeezed by Cos(b).
INSTANTIATE_TEST_SUITE_P(Cases, RotateBy,
                         ::testing::Values(RotateCase{0, 0, 5, -7, 0, 5, -7, 0},
                                           RotateCase{0, 1000, 5, -7, 0, 5, 0, -7},
                                           RotateCase{0, 2000, 5, -7, 0, 5, 7, 0},
                                           RotateCase{1000, 0, 3, 4, 0, -4, 3, 0},
                                           RotateCase{0, 1000, 0, 0, 9, 0, -9, 0},
                                           // Beyond 32-bit products.
                                           RotateCase{0, 0, 40000, 40000, 0, 40000, 40000, 0}));

}  // namespace
