#include "framework/ui/PointInPolygon.h"

#include <algorithm>

namespace {
// Wide enough for the products of two int32 differences.
using Wide = __int128;

bool OnSegment(LONG x, LONG y, const POINT& a, const POINT& b) {
  Wide cross = Wide(b.x - Wide(a.x)) * (y - Wide(a.y)) - Wide(b.y - Wide(a.y)) * (x - Wide(a.x));
  return cross == 0 && x >= std::min(a.x, b.x) && x <= std::max(a.x, b.x) && y >= std::min(a.y, b.y) &&
         y <= std::max(a.y, b.y);
}

// Whether the edge crosses the ray going right from the point; an edge
// counts its lower end and not its upper one, so a vertex on the ray is
// counted once.
bool CrossesRay(LONG x, LONG y, const POINT& a, const POINT& b) {
  if ((a.y > y) == (b.y > y)) return false;
  // x < a.x + (y - a.y) * (b.x - a.x) / (b.y - a.y), without dividing.
  Wide lhs = Wide(x - Wide(a.x)) * (b.y - Wide(a.y));
  Wide rhs = Wide(y - Wide(a.y)) * (b.x - Wide(a.x));
  return b.y > a.y ? lhs < rhs : lhs > rhs;
}
}  // namespace

int PointInPolygon(LONG x, LONG y, const POINT* points, int count) {
  if (!points || count < 3) return 0;
  const int vertices = count - 1;
  bool inside = false;
  for (int i = 0; i < vertices; ++i) {
    const POINT& a = points[i];
    const POINT& b = points[(i + 1) % vertices];
    if (OnSegment(x, y, a, b)) return 2;
    if (CrossesRay(x, y, a, b)) inside = !inside;
  }
  return inside ? 1 : 0;
}
