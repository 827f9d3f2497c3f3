// Thick strokes and one-pixel frames, in logical coordinates, clipped to the
// image.
#pragma once

#include "framework/gfx/RasterImage.h"

// A line of thickness-by-thickness squares from (x1, y1) to (x2, y2), both
// ends included, in whichever direction the line runs.
int DrawLine(CRasterImage* image, int thickness, LONG x1, LONG y1, LONG x2, LONG y2, int red, int green, int blue);
// The outline of the inclusive rectangle.
int DrawFrame(CRasterImage* image, LONG left, LONG top, LONG right, LONG bottom, int red, int green, int blue);
