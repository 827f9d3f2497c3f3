#include <gtest/gtest.h>

#include "framework/ui/PointInPolygon.h"

namespace {
TEST(PointInPolygonTest, InsideOnAndOutside) {
  const POINT square[] = {{0, 0}, {10, 0}, {10, 10}, {0, 10}, {0, 0}};
  // The first three points of these four make the triangle; the last one
  // only closes the list and is no vertex.
  const POINT triangle[] = {{0, 0}, {10, 0}, {0, 10}, {5, 20}};
  // A concave arrow, with a vertex straight right of the tested points.
  const POINT notch[] = {{0, 0}, {10, 0}, {5, 5}, {10, 10}, {0, 10}, {0, 0}};
  const POINT far[] = {{-2000000000, -2000000000},
                       {2000000000, -2000000000},
                       {2000000000, 2000000000},
                       {-2000000000, 2000000000},
                       {-2000000000, -2000000000}};
  struct Case {
    const POINT* points;
    int count;
    LONG x, y;
    int where;
  } cases[] = {
      {square, 5, 5, 5, 1},   {square, 5, 3, 7, 1},       {square, 5, 10, 5, 2},      {square, 5, 5, 0, 2},
      {square, 5, 10, 10, 2}, {square, 5, 0, 0, 2},       {square, 5, 11, 5, 0},      {square, 5, 5, 11, 0},
      {square, 5, -1, 5, 0},  {square, 5, -1, 0, 0},      {square, 2, 5, 5, 0},       {square, 0, 5, 5, 0},
      {triangle, 4, 6, 6, 0}, {triangle, 4, 1, 1, 1},     {triangle, 4, 5, 5, 2},     {triangle, 4, 5, 15, 0},
      {notch, 6, 2, 5, 1},    {notch, 6, 7, 5, 0},        {notch, 6, 5, 5, 2},        {notch, 6, 7, 2, 1},
      {notch, 6, 8, 2, 2},    {far, 5, 1999999999, 0, 1}, {far, 5, 2000000000, 7, 2}, {nullptr, 5, 0, 0, 0},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(PointInPolygon(c.x, c.y, c.points, c.count), c.where) << c.x << "," << c.y << " count " << c.count;
  }
}
}  // namespace
