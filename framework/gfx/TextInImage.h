// Text written into an image through GDI with per-pixel alpha: the text is
// drawn into a bitmap filled with the background colour, then every bitmap
// pixel that differs from the fill takes the text alpha and every other the
// background alpha.
#pragma once

#include "framework/gfx/RasterImage.h"
#include "platform/gdi.h"

// No background: the fill is the text colour's inverse and, usually, the
// background alpha is 0 so that only the glyphs show.
#define TEXT_NO_BACKGROUND 0xFF000000

struct DrawTextRequest {
  RECT rect;  // inclusive
  COLORREF textColour;
  COLORREF backColour;
  DWORD textAlpha;
  DWORD backAlpha;
  HFONT font;   // null: the context's default font
  UINT format;  // DrawTextW flags
  LPCWSTR text;
};

// Returns DrawTextW's height, 0 when nothing could be drawn.
int DrawTextInImage(CRasterImage* image, const RECT* rect, LPCWSTR text, UINT format, COLORREF textColour,
                    COLORREF backColour, DWORD textAlpha, DWORD backAlpha, HFONT font);
int DrawTextInImage(CRasterImage* image, const DrawTextRequest* request);
