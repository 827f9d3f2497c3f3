// The four blit families: copy, colour key, alpha, and colour key plus alpha,
// each for every pair of pixel formats and every rotation. Rectangles are
// inclusive, in the destination's physical coordinates; every blit is
// clipped to the destination and to the source.
#pragma once

#include "framework/gfx/RasterImage.h"

// The blend that BlitKeyedAlpha performs; the only operation code in use.
#define BLEND_PERCENT 1792

// rotation 0: the destination's own; 1, 90, -90, 180 override it.
// Each returns nonzero when it ran, 0 when a frame buffer was not available
// (or, for the keyed families, when the source has no key).
int Blit(CRasterImage* dst, LONG left, LONG top, LONG right, LONG bottom, CRasterImage* src, LONG srcX, LONG srcY,
         LONG rotation);
int BlitKeyed(CRasterImage* dst, LONG left, LONG top, LONG right, LONG bottom, CRasterImage* src, LONG srcX,
              LONG srcY, LONG rotation);
// 128-step weights: a = alpha x 128 / 100.
int BlitAlpha(CRasterImage* dst, LONG left, LONG top, LONG right, LONG bottom, CRasterImage* src, LONG srcX,
              LONG srcY, LONG rotation);
// Percent weights, in the destination's rotation. operation and the three
// channel values are not read.
int BlitKeyedAlpha(CRasterImage* dst, LONG left, LONG top, LONG right, LONG bottom, CRasterImage* src,
                   DWORD operation, LONG srcX, LONG srcY, int channel1, int channel2, int channel3);
