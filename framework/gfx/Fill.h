// Fills, blended fills and brightness over an inclusive rectangle given in
// the image's logical (rotated) coordinates, clipped to the image.
#pragma once

#include "framework/gfx/RasterImage.h"

int FillRect(CRasterImage* image, LONG left, LONG top, LONG right, LONG bottom, COLORREF colour);
int FillRectRgb(CRasterImage* image, LONG left, LONG top, LONG right, LONG bottom, int red, int green, int blue);
// Percent weights: dst := (colour x alpha + dst x (100 - alpha)) / 100.
int FillRectAlpha(CRasterImage* image, LONG left, LONG top, LONG right, LONG bottom, int red, int green, int blue,
                  LONG alpha);
// Adds signed deltas per channel, clamped to 0..255.
int AdjustBrightness(CRasterImage* image, LONG left, LONG top, LONG right, LONG bottom, int dRed, int dGreen,
                     int dBlue);
