/*
 * Draws the game's pictures onto a cairo context supplied by the caller, from shaded balls and
 * their marks to bombs, buttons and the board. Helpers such as RoundedRect, Polygon and MarkPath
 * append to the current path, and the drawing functions then fill or stroke it, mostly with shades
 * that Mix derives from one base colour. Balls and marks share the kBalls table, indexed by colour
 * number. Colours, line widths and caps set here stay set on return, and several shapes open with
 * an arc, which cairo would join to a leftover current point, so the path should be empty on
 * entry.
 */
#include "Motifs.h"

#include <cmath>

#include "Painter.h"

namespace art {
namespace {

struct BallStyle {
  Rgba colour;
  bool darkMark;  // a dark mark reads better on the light balls
};

// Chosen apart in hue and lightness; the marks (dot, square, triangle, plus,
// diamond, star, ring) carry the difference for colour-blind players.
const BallStyle kBalls[7] = {
    {{0.88, 0.20, 0.17, 1}, false},  // 0 red, dot
    {{0.14, 0.39, 0.85, 1}, false},  // 1 blue, square
    {{0.96, 0.77, 0.12, 1}, true},   // 2 yellow, triangle
    {{0.17, 0.64, 0.30, 1}, false},  // 3 green, plus
    {{0.54, 0.28, 0.79, 1}, false},  // 4 purple, diamond
    {{0.96, 0.52, 0.12, 1}, true},   // 5 orange, star
    {{0.15, 0.75, 0.82, 1}, true},   // 6 cyan, ring
};

// Blends linearly from a at t = 0 to b at t = 1 and keeps a's alpha; b's alpha has no effect. A
// red of 0.88 mixed 0.55 towards white becomes 0.88 + 0.12 * 0.55 = 0.946.
Rgba Mix(const Rgba& a, const Rgba& b, double t) {
  return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a};
}
const Rgba kWhite{1, 1, 1, 1};
const Rgba kInk{0.06, 0.06, 0.08, 1};

void Set(cairo_t* cr, const Rgba& c) { cairo_set_source_rgba(cr, c.r, c.g, c.b, c.a); }

// Shades a disc with a radial gradient whose small inner circle sits up and to the left, so the
// light seems to come from there. The same path is kept for the darker rim, whose 0.9 wide stroke
// reaches 0.45 beyond r.
void Sphere(cairo_t* cr, double cx, double cy, double r, const Rgba& base) {
  cairo_pattern_t* p = cairo_pattern_create_radial(cx - r * 0.35, cy - r * 0.4, r * 0.1, cx, cy, r);
  Rgba hi = Mix(base, kWhite, 0.55), lo = Mix(base, kInk, 0.35);
  cairo_pattern_add_color_stop_rgb(p, 0, hi.r, hi.g, hi.b);
  cairo_pattern_add_color_stop_rgb(p, 0.55, base.r, base.g, base.b);
  cairo_pattern_add_color_stop_rgb(p, 1, lo.r, lo.g, lo.b);
  cairo_arc(cr, cx, cy, r, 0, 2 * M_PI);
  cairo_set_source(cr, p);
  cairo_fill_preserve(cr);
  // The context took its own reference in cairo_set_source, so this releases just the one held
  // here.
  cairo_pattern_destroy(p);
  Rgba edge = Mix(base, kInk, 0.55);
  Set(cr, edge);
  cairo_set_line_width(cr, 0.9);
  cairo_stroke(cr);
  // A small highlight makes it read as a glossy ball even at 21 pixels.
  cairo_save(cr);
  // Points are transformed as they join the path, so the unit circle stays an ellipse after the
  // restore. For r = 10 it is 4.8 wide and 3 high, centred 5 left of and 5.8 above the middle.
  cairo_translate(cr, cx - r * 0.5, cy - r * 0.58);
  cairo_scale(cr, r * 0.24, r * 0.15);
  cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
  cairo_restore(cr);
  cairo_set_source_rgba(cr, 1, 1, 1, 0.75);
  cairo_fill(cr);
}

// Appends a closed outline of n corners at distance r without painting it. The y axis points down,
// so a rot of -M_PI / 2 puts the first corner at the top.
void Polygon(cairo_t* cr, double cx, double cy, double r, int n, double rot) {
  for (int i = 0; i < n; ++i) {
    double a = rot + i * 2 * M_PI / n;
    double x = cx + r * std::cos(a), y = cy + r * std::sin(a);
    if (i == 0)
      cairo_move_to(cr, x, y);
    else
      cairo_line_to(cr, x, y);
  }
  cairo_close_path(cr);
}

// Appends the outline for one colour, scaled by s, and leaves the fill to DrawMark. The case
// numbers must stay in step with the rows of kBalls.
void MarkPath(cairo_t* cr, double cx, double cy, double s, int colour) {
  switch (colour) {
    case 0:
      cairo_arc(cr, cx, cy, s * 0.8, 0, 2 * M_PI);
      break;
    case 1:
      cairo_rectangle(cr, cx - s * 0.75, cy - s * 0.75, s * 1.5, s * 1.5);
      break;
    case 2:
      // A triangle reaches further above its centre than below it, here 1.05 s against 0.525 s.
      // Moving it down by 0.15 s makes it look centred on the ball.
      Polygon(cr, cx, cy + s * 0.15, s * 1.05, 3, -M_PI / 2);
      break;
    case 3:
      // The two bars overlap in the middle, so the plus needs the winding rule; even-odd would
      // punch a hole there.
      cairo_rectangle(cr, cx - s, cy - s * 0.33, s * 2, s * 0.66);
      cairo_rectangle(cr, cx - s * 0.33, cy - s, s * 0.66, s * 2);
      break;
    case 4:
      Polygon(cr, cx, cy, s * 1.05, 4, -M_PI / 2);
      break;
    case 5:
      DrawStar(cr, cx, cy, s * 1.1, s * 0.48, 5);
      break;
    default:
      cairo_arc(cr, cx, cy, s * 0.95, 0, 2 * M_PI);
      // Without a new sub-path cairo would draw a line from the outer circle to the inner one.
      cairo_new_sub_path(cr);
      cairo_arc_negative(cr, cx, cy, s * 0.45, 2 * M_PI, 0);
      break;
  }
}

}  // namespace

// An index outside 0 to 6 falls back to entry 0, so the black and joker codes also give red here.
Rgba BallColour(int colour) { return kBalls[colour < 0 || colour > 6 ? 0 : colour].colour; }

void RoundedRect(cairo_t* cr, double x, double y, double w, double h, double r) {
  // Limits the corners to half the shorter side so that opposite arcs cannot cross: a 40 by 10 box
  // with r = 8 gets r = 5. The arcs run clockwise from the top right, and cairo adds the straight
  // sides between them.
  r = std::min(r, std::min(w, h) / 2);
  cairo_new_sub_path(cr);
  cairo_arc(cr, x + w - r, y + r, r, -M_PI / 2, 0);
  cairo_arc(cr, x + w - r, y + h - r, r, 0, M_PI / 2);
  cairo_arc(cr, x + r, y + h - r, r, M_PI / 2, M_PI);
  cairo_arc(cr, x + r, y + r, r, M_PI, 1.5 * M_PI);
  cairo_close_path(cr);
}

// Alternates outer and inner corners, starting with a tip at the top. Five points give ten
// corners, 36 degrees apart. It leaves an unpainted path, so the caller chooses fill and stroke.
void DrawStar(cairo_t* cr, double cx, double cy, double r, double inner, int points) {
  for (int i = 0; i < points * 2; ++i) {
    double a = -M_PI / 2 + i * M_PI / points;
    double rr = (i % 2) ? inner : r;
    double x = cx + rr * std::cos(a), y = cy + rr * std::sin(a);
    if (i == 0)
      cairo_move_to(cr, x, y);
    else
      cairo_line_to(cr, x, y);
  }
  cairo_close_path(cr);
}

// Unlike BallColour, this draws nothing for an index outside 0 to 6.
void DrawMark(cairo_t* cr, double cx, double cy, double r, int colour) {
  if (colour < 0 || colour > 6) return;
  double s = r * 0.42;
  cairo_set_fill_rule(cr, colour == 6 ? CAIRO_FILL_RULE_EVEN_ODD : CAIRO_FILL_RULE_WINDING);
  const BallStyle& b = kBalls[colour];
  // Dark ink keeps a trace of the ball's own hue, while the light ink is slightly translucent
  // white.
  Rgba ink = b.darkMark ? Mix(b.colour, kInk, 0.72) : Rgba{1, 1, 1, 0.95};
  MarkPath(cr, cx, cy + 0.4, s, colour);
  Set(cr, ink);
  cairo_fill(cr);
  // The fill rule belongs to the context, so even-odd would otherwise carry over to later fills.
  // It is put back to winding whatever the caller had set.
  cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
}

// The two negative codes are handled first and return early. The black ball ignores both frame and
// mark, and the plain colours ignore frame.
void DrawBall(cairo_t* cr, double cx, double cy, double r, int colour, int frame, bool mark) {
  if (colour == -1) {
    Sphere(cr, cx, cy, r, {0.22, 0.23, 0.26, 1});
    // Rivets tell the immovable ball apart from a dark colour.
    cairo_set_source_rgba(cr, 0.75, 0.77, 0.8, 1);
    for (int i = 0; i < 4; ++i) {
      double a = M_PI / 4 + i * M_PI / 2;
      cairo_arc(cr, cx + r * 0.5 * std::cos(a), cy + r * 0.5 * std::sin(a), std::max(0.9, r * 0.12), 0, 2 * M_PI);
      cairo_fill(cr);
    }
    return;
  }
  if (colour == -2) {
    // The joker: every colour in one ball, turning a step between frames.
    double rot = frame ? M_PI / 7 : 0;
    // Each sector spans 2 * M_PI / 7, about 51.4 degrees, and the second frame turns the wheel by
    // half of that. Starting each sector at the centre makes it a wedge instead of a slice cut off
    // by a chord.
    for (int i = 0; i < 7; ++i) {
      Rgba c = kBalls[i].colour;
      cairo_move_to(cr, cx, cy);
      cairo_arc(cr, cx, cy, r, rot + i * 2 * M_PI / 7, rot + (i + 1) * 2 * M_PI / 7);
      cairo_close_path(cr);
      Set(cr, c);
      cairo_fill(cr);
    }
    // The flat sectors get their roundness from this overlay: translucent white fading out at 0.6,
    // then a dark tint towards the rim.
    cairo_pattern_t* p = cairo_pattern_create_radial(cx - r * 0.35, cy - r * 0.4, r * 0.1, cx, cy, r);
    cairo_pattern_add_color_stop_rgba(p, 0, 1, 1, 1, 0.6);
    cairo_pattern_add_color_stop_rgba(p, 0.6, 1, 1, 1, 0);
    cairo_pattern_add_color_stop_rgba(p, 1, 0.05, 0.05, 0.1, 0.35);
    cairo_arc(cr, cx, cy, r, 0, 2 * M_PI);
    cairo_set_source(cr, p);
    cairo_fill(cr);
    cairo_pattern_destroy(p);
    cairo_arc(cr, cx, cy, r, 0, 2 * M_PI);
    cairo_set_source_rgba(cr, 0.2, 0.15, 0.25, 1);
    cairo_set_line_width(cr, 0.9);
    cairo_stroke(cr);
    if (mark) {
      cairo_save(cr);
      cairo_translate(cr, cx, cy);
      cairo_rotate(cr, frame ? 0.3 : 0);
      DrawStar(cr, 0, 0, r * 0.55, r * 0.24, 5);
      cairo_restore(cr);
      cairo_set_source_rgba(cr, 1, 1, 1, 1);
      cairo_fill_preserve(cr);
      cairo_set_source_rgba(cr, 0.3, 0.2, 0.3, 1);
      cairo_set_line_width(cr, 0.6);
      cairo_stroke(cr);
    }
    return;
  }
  Sphere(cr, cx, cy, r, BallColour(colour));
  if (mark) DrawMark(cr, cx, cy, r, colour);
}

// Kinds 1 and 2 share the dynamite drawing and return early; the others share a round body. The
// kind is not range-checked here. The round line cap stays set on the context.
void DrawBomb(cairo_t* cr, double cx, double cy, double r, int kind) {
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  if (kind == 1 || kind == 2) {
    // Dynamite: three red sticks tied together, lying or standing.
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    if (kind == 2) cairo_rotate(cr, M_PI / 2);
    double len = r * 1.7, th = r * 0.52;
    for (int i = -1; i <= 1; ++i) {
      // Spacing the sticks by 0.95 of their thickness makes neighbours overlap a little. With r =
      // 10 they are 5.2 thick and 4.94 apart.
      RoundedRect(cr, -len / 2, i * th * 0.95 - th / 2, len, th, th * 0.3);
      cairo_pattern_t* p = cairo_pattern_create_linear(0, i * th - th / 2, 0, i * th + th / 2);
      cairo_pattern_add_color_stop_rgb(p, 0, 0.95, 0.35, 0.3);
      cairo_pattern_add_color_stop_rgb(p, 1, 0.62, 0.08, 0.08);
      cairo_set_source(cr, p);
      cairo_fill_preserve(cr);
      cairo_pattern_destroy(p);
      cairo_set_source_rgb(cr, 0.4, 0.05, 0.05);
      cairo_set_line_width(cr, 0.8);
      cairo_stroke(cr);
    }
    cairo_rectangle(cr, -r * 0.12, -th * 1.5, r * 0.24, th * 3);
    cairo_set_source_rgb(cr, 0.85, 0.75, 0.45);
    cairo_fill(cr);
    cairo_move_to(cr, len / 2 - 1, 0);
    cairo_curve_to(cr, len / 2 + r * 0.2, -r * 0.1, len / 2 + r * 0.1, -r * 0.5, len / 2 + r * 0.25, -r * 0.7);
    cairo_set_source_rgb(cr, 0.35, 0.3, 0.25);
    cairo_set_line_width(cr, 1.2);
    cairo_stroke(cr);
    cairo_restore(cr);
    return;
  }
  // The smaller, lowered body leaves room for cap and fuse. For kind 0 with r = 10, br is 7.5 and
  // by is cy + 1.5, so the fuse tip ends at 1.5 - 1.45 * 7.5, or 9.4 above cy.
  double br = kind == 3 ? r * 0.92 : r * 0.75;
  double by = cy + (kind == 3 ? r * 0.05 : r * 0.15);
  if (kind == 3) {
    // Fatman: a heavy body with tail fins.
    cairo_move_to(cr, cx - br * 0.5, by - br * 0.7);
    cairo_line_to(cr, cx - br * 0.95, by - br * 1.05);
    cairo_line_to(cr, cx - br * 0.2, by - br * 0.95);
    cairo_close_path(cr);
    cairo_move_to(cr, cx + br * 0.5, by - br * 0.7);
    cairo_line_to(cr, cx + br * 0.95, by - br * 1.05);
    cairo_line_to(cr, cx + br * 0.2, by - br * 0.95);
    cairo_close_path(cr);
    cairo_set_source_rgb(cr, 0.55, 0.57, 0.2);
    cairo_fill(cr);
  }
  // Painted after the fins so that the body covers their inner ends. Sphere also changes the line
  // width, so the cross-hair sets its own afterwards.
  Sphere(cr, cx, by, br, kind == 3 ? Rgba{0.62, 0.64, 0.24, 1} : Rgba{0.25, 0.27, 0.33, 1});
  if (kind == 0) {
    // Crossfire: a cross-hair on the bomb.
    cairo_set_source_rgba(cr, 1, 0.85, 0.3, 1);
    cairo_set_line_width(cr, std::max(1.2, br * 0.16));
    cairo_move_to(cr, cx - br * 0.6, by);
    cairo_line_to(cr, cx + br * 0.6, by);
    cairo_move_to(cr, cx, by - br * 0.6);
    cairo_line_to(cr, cx, by + br * 0.6);
    cairo_stroke(cr);
    cairo_arc(cr, cx, by, br * 0.38, 0, 2 * M_PI);
    cairo_stroke(cr);
  } else {
    cairo_set_source_rgba(cr, 0.95, 0.85, 0.2, 1);
    cairo_arc(cr, cx, by + br * 0.15, br * 0.3, 0, 2 * M_PI);
    cairo_fill(cr);
    cairo_set_source_rgba(cr, 0.15, 0.15, 0.1, 1);
    // Three blades point up, lower right and lower left, each 0.9 radians wide. They are gathered
    // into one path and filled together.
    for (int i = 0; i < 3; ++i) {
      double a = -M_PI / 2 + i * 2 * M_PI / 3;
      cairo_move_to(cr, cx, by + br * 0.15);
      cairo_arc(cr, cx, by + br * 0.15, br * 0.26, a - 0.45, a + 0.45);
      cairo_close_path(cr);
    }
    cairo_fill(cr);
  }
  // Fuse and cap.
  cairo_rectangle(cr, cx - br * 0.22, by - br - br * 0.18, br * 0.44, br * 0.3);
  cairo_set_source_rgb(cr, 0.5, 0.5, 0.55);
  cairo_fill(cr);
  cairo_move_to(cr, cx, by - br - 0.18 * br);
  cairo_curve_to(cr, cx + br * 0.2, by - br * 1.4, cx + br * 0.5, by - br * 1.2, cx + br * 0.6, by - br * 1.45);
  cairo_set_source_rgb(cr, 0.55, 0.45, 0.3);
  cairo_set_line_width(cr, 1.1);
  cairo_stroke(cr);
}

void DrawButton(cairo_t* cr, double x, double y, double w, double h, double radius, const Rgba& base,
                const std::string& label, const Rgba& fg, double size, const std::string& font) {
  // With whole-number x and y, the half-pixel inset puts the 1 wide border exactly on one row or
  // column of pixels.
  RoundedRect(cr, x + 0.5, y + 0.5, w - 1, h - 1, radius);
  cairo_pattern_t* p = cairo_pattern_create_linear(0, y, 0, y + h);
  Rgba top = Mix(base, kWhite, 0.35), bot = Mix(base, kInk, 0.25);
  cairo_pattern_add_color_stop_rgb(p, 0, top.r, top.g, top.b);
  cairo_pattern_add_color_stop_rgb(p, 0.5, base.r, base.g, base.b);
  cairo_pattern_add_color_stop_rgb(p, 1, bot.r, bot.g, bot.b);
  cairo_set_source(cr, p);
  cairo_fill_preserve(cr);
  cairo_pattern_destroy(p);
  Rgba edge = Mix(base, kInk, 0.6);
  Set(cr, edge);
  cairo_set_line_width(cr, 1);
  cairo_stroke(cr);
  // Gloss on the upper half.
  RoundedRect(cr, x + 2, y + 1.5, w - 4, h * 0.45, std::max(1.0, radius - 1.5));
  cairo_set_source_rgba(cr, 1, 1, 1, 0.22);
  cairo_fill(cr);
  if (label.empty()) return;
  cairo_select_font_face(cr, font.c_str(), CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
  cairo_set_font_size(cr, size);
  cairo_text_extents_t te;
  cairo_text_extents(cr, label.c_str(), &te);
  cairo_font_extents_t fe;
  cairo_font_extents(cr, &fe);
  // Centres by advance width and font height, not by the ink of the letters, so labels in the same
  // font share a baseline whether or not they have descenders.
  double tx = x + (w - te.x_advance) / 2;
  double ty = y + (h - (fe.ascent + fe.descent)) / 2 + fe.ascent;
  cairo_move_to(cr, tx, ty + 1);
  cairo_set_source_rgba(cr, 0, 0, 0, 0.3);
  cairo_show_text(cr, label.c_str());
  cairo_move_to(cr, tx, ty);
  Set(cr, fg);
  cairo_show_text(cr, label.c_str());
}

// The triangle is built pointing right and then rotated. An unknown dir therefore points right as
// well.
void DrawArrow(cairo_t* cr, double x, double y, double w, double h, const std::string& dir, const Rgba& fill) {
  double cx = x + w / 2, cy = y + h / 2, s = std::min(w, h) * 0.32;
  cairo_save(cr);
  cairo_translate(cr, cx, cy);
  double rot = dir == "left" ? M_PI : dir == "up" ? -M_PI / 2 : dir == "down" ? M_PI / 2 : 0;
  cairo_rotate(cr, rot);
  cairo_move_to(cr, s, 0);
  cairo_line_to(cr, -s * 0.7, -s);
  cairo_line_to(cr, -s * 0.7, s);
  cairo_close_path(cr);
  cairo_restore(cr);
  Set(cr, fill);
  cairo_fill_preserve(cr);
  cairo_set_source_rgba(cr, 0, 0, 0, 0.35);
  cairo_set_line_width(cr, 0.8);
  cairo_stroke(cr);
}

// Traces the right half from rim to foot and then its mirror image back up, so a change to one
// side needs the same change on the other.
void DrawCup(cairo_t* cr, double x, double y, double w, double h, const Rgba& metal) {
  double cx = x + w / 2;
  cairo_move_to(cr, x + w * 0.15, y + h * 0.05);
  cairo_line_to(cr, x + w * 0.85, y + h * 0.05);
  cairo_curve_to(cr, x + w * 0.85, y + h * 0.55, cx + w * 0.1, y + h * 0.6, cx + w * 0.08, y + h * 0.7);
  cairo_line_to(cr, cx + w * 0.2, y + h * 0.85);
  cairo_line_to(cr, cx + w * 0.3, y + h * 0.98);
  cairo_line_to(cr, cx - w * 0.3, y + h * 0.98);
  cairo_line_to(cr, cx - w * 0.2, y + h * 0.85);
  cairo_line_to(cr, cx - w * 0.08, y + h * 0.7);
  cairo_curve_to(cr, cx - w * 0.1, y + h * 0.6, x + w * 0.15, y + h * 0.55, x + w * 0.15, y + h * 0.05);
  cairo_close_path(cr);
  cairo_pattern_t* p = cairo_pattern_create_linear(x, 0, x + w, 0);
  Rgba hi = Mix(metal, kWhite, 0.5), lo = Mix(metal, kInk, 0.35);
  cairo_pattern_add_color_stop_rgb(p, 0, lo.r, lo.g, lo.b);
  cairo_pattern_add_color_stop_rgb(p, 0.35, hi.r, hi.g, hi.b);
  cairo_pattern_add_color_stop_rgb(p, 1, lo.r, lo.g, lo.b);
  cairo_set_source(cr, p);
  cairo_fill_preserve(cr);
  cairo_pattern_destroy(p);
  Set(cr, Mix(metal, kInk, 0.6));
  cairo_set_line_width(cr, 0.7);
  cairo_stroke(cr);
}

// Covers n * cell + 1 pixels each way, because a closing line follows the last cell: 9 cells of 23
// take 208.
void DrawBoard(cairo_t* cr, double x, double y, int n, double cell, const Rgba& base, const Rgba& line) {
  for (int r = 0; r < n; ++r) {
    for (int c = 0; c < n; ++c) {
      double cx = x + c * cell, cy = y + r * cell;
      Rgba b = ((r + c) % 2) ? Mix(base, kInk, 0.05) : base;
      // The first pixel row and column of each cell are left for the grid line, so the fill is one
      // pixel smaller than the cell.
      cairo_rectangle(cr, cx + 1, cy + 1, cell - 1, cell - 1);
      Set(cr, b);
      cairo_fill(cr);
      // A soft inner shade makes each cell read as a shallow dip.
      cairo_rectangle(cr, cx + 1, cy + 1, cell - 1, 1.5);
      cairo_set_source_rgba(cr, 0, 0, 0, 0.12);
      cairo_fill(cr);
      cairo_rectangle(cr, cx + 1, cy + cell - 1.5, cell - 1, 1.5);
      cairo_set_source_rgba(cr, 1, 1, 1, 0.25);
      cairo_fill(cr);
    }
  }
  Set(cr, line);
  cairo_set_line_width(cr, 1);
  // All lines go into one path and are stroked once, so a translucent line colour does not darken
  // at the crossings. The 0.5 offset centres each line on a pixel.
  for (int i = 0; i <= n; ++i) {
    cairo_move_to(cr, x + i * cell + 0.5, y);
    cairo_line_to(cr, x + i * cell + 0.5, y + n * cell + 1);
    cairo_move_to(cr, x, y + i * cell + 0.5);
    cairo_line_to(cr, x + n * cell + 1, y + i * cell + 0.5);
  }
  cairo_stroke(cr);
}

}  // namespace art
