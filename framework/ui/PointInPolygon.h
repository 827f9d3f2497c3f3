// Where a point lies against a polygon given as a closed list of points.
#pragma once

#include "platform/types.h"

// 0 outside, 1 inside (even-odd rule), 2 on an edge or a vertex. The list
// repeats its first point at the end: the vertices are the first count - 1
// points. A count below 3 gives 0.
int PointInPolygon(LONG x, LONG y, const POINT* points, int count);
