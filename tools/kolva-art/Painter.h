// Runs the drawing operations of an item on a cairo context: primitives
// (fills, rectangles, polygons, text) and the game's own motifs (balls with
// their colour marks, bombs, buttons, boards, arrows, cups).
#pragma once

#include <cairo.h>

#include <string>

#include "Script.h"

namespace art {

struct Rgba {
  double r = 0, g = 0, b = 0, a = 1;
};

// "#RRGGBB" or "#RRGGBBAA"; false when malformed.
bool ParseRgba(const std::string& text, Rgba& out);

// Draws one operation; false with a message for an unknown operation or a
// malformed argument. `state` is the variant being drawn.
bool RunOp(cairo_t* cr, const Op& op, int w, int h, std::string& error);

}  // namespace art
