// Presenting what was drawn into the 240 by 320 screen image to a frame
// buffer of another size: every image pixel becomes a 2 by 2 block.
#pragma once

#include "framework/gfx/RasterImage.h"

// Copies the drawn image's dirty rectangle into the linked frame buffer by
// the link mode (1: doubled; other modes present nothing).
void PresentDirtyRect(CRasterImage* linked, CRasterImage* drawn);

// Frame-buffer pixels from row 2t and column 2l up to the doubled
// rectangle's far edge or the frame buffer's, whichever comes first, from the
// 3-byte image's pixels; the frame buffer is RGB565.
void PresentDoubled(uint8_t* frameBuffer, LONG fbWidth, LONG fbHeight, DWORD fbStride, const CRasterImage& image,
                    LONG left, LONG top, LONG right, LONG bottom);
