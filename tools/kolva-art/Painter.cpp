/*
 * Executes one named drawing operation on a cairo context. RunOp looks the name up in the table
 * from Ops, wraps the operation in an Args reader and calls the handler between a save and a
 * restore. Handlers read positional arguments and key options through Args, then build a path for
 * Paint or hand over to the motif functions. Errors do not interrupt a handler: Args records the
 * first one, clears ok and returns a fallback value, and RunOp reports ok at the end.
 */
#include "Painter.h"

#include <cmath>
#include <cstdlib>
#include <functional>
#include <map>
#include <sstream>
#include <vector>

#include "Motifs.h"

// Tables below are laid out by hand.
// clang-format off

namespace art {
namespace {

// Lives for a single RunOp call and refers to the caller's Op and error string, so both must
// outlast it. Once ok is false it stays false.
struct Args {
  const Op& op;
  std::string& error;
  bool ok = true;

  // Returns 0 for a missing argument, so a handler can read several values and test ok once. The
  // message counts from one: index 0 is reported as argument 1. Trailing text is an error too, so
  // "12px" fails although 12 is returned.
  double Num(size_t i) {
    if (i >= op.args.size()) { Fail("missing argument " + std::to_string(i + 1)); return 0; }
    char* end = nullptr;
    double v = std::strtod(op.args[i].c_str(), &end);
    if (*end) Fail("not a number: " + op.args[i]);
    return v;
  }
  std::string Str(size_t i) {
    if (i >= op.args.size()) { Fail("missing argument " + std::to_string(i + 1)); return ""; }
    return op.args[i];
  }
  bool Has(const std::string& k) const { return op.opts.count(k) != 0; }
  std::string Opt(const std::string& k, const std::string& def) const {
    auto it = op.opts.find(k);
    return it == op.opts.end() ? def : it->second;
  }
  double OptNum(const std::string& k, double def) {
    if (!Has(k)) return def;
    std::string text = Opt(k, "");
    char* end = nullptr;
    double v = std::strtod(text.c_str(), &end);
    if (*end) Fail("not a number: " + k);
    return v;
  }
  // True means that the option was present and parsed. In the other cases out keeps its old value,
  // which is what lets ColourOr preload its default; a malformed colour also marks the operation
  // as failed.
  bool Colour(const std::string& k, Rgba& out) {
    if (!Has(k)) return false;
    if (!ParseRgba(Opt(k, ""), out)) { Fail("bad colour " + k + "=" + Opt(k, "")); return false; }
    return true;
  }
  Rgba ColourOr(const std::string& k, const Rgba& def) {
    Rgba c = def;
    Colour(k, c);
    return c;
  }
  // Keeps the first message, as later ones are often consequences of it. A handler may thus call
  // Fail with a usage text after Str or Num has already reported something more exact.
  void Fail(const std::string& m) {
    if (ok) error = op.where + ": " + op.name + ": " + m;
    ok = false;
  }
};

void Set(cairo_t* cr, const Rgba& c) { cairo_set_source_rgba(cr, c.r, c.g, c.b, c.a); }

// Fills and/or strokes the current path as the fill=, stroke= and lw= options say.
void Paint(cairo_t* cr, Args& a, bool fillByDefault) {
  Rgba fill, stroke;
  bool f = a.Colour("fill", fill), s = a.Colour("stroke", stroke);
  // The black default applies when neither option yields a colour, so a shape with just stroke=
  // remains hollow.
  if (!f && !s && fillByDefault) { fill = {0, 0, 0, 1}; f = true; }
  // The fill goes first so that the stroke lies on top of it, and the path is preserved only when
  // a stroke still needs it.
  if (f) { Set(cr, fill); s ? cairo_fill_preserve(cr) : cairo_fill(cr); }
  if (s) {
    Set(cr, stroke);
    cairo_set_line_width(cr, a.OptNum("lw", 1));
    cairo_stroke(cr);
  }
  // Fill and stroke already clear the path; this matters when neither ran.
  cairo_new_path(cr);
}

// The caller owns the returned pattern and must destroy it, which it may do once the fill is done.
cairo_pattern_t* Gradient(double x0, double y0, double x1, double y1, const Rgba& c0, const Rgba& c1) {
  cairo_pattern_t* p = cairo_pattern_create_linear(x0, y0, x1, y1);
  cairo_pattern_add_color_stop_rgba(p, 0, c0.r, c0.g, c0.b, c0.a);
  cairo_pattern_add_color_stop_rgba(p, 1, c1.r, c1.g, c1.b, c1.a);
  return p;
}

// The bold and italic options count by presence, whatever their value. This has to run before any
// text is measured, since Wrap and the extents calls use the font selected on the context.
void SelectFont(cairo_t* cr, Args& a) {
  std::string font = a.Opt("font", "Liberation Sans");
  cairo_select_font_face(cr, font.c_str(), a.Has("italic") ? CAIRO_FONT_SLANT_ITALIC : CAIRO_FONT_SLANT_NORMAL,
                         a.Has("bold") ? CAIRO_FONT_WEIGHT_BOLD : CAIRO_FONT_WEIGHT_NORMAL);
  cairo_set_font_size(cr, a.OptNum("size", 12));
}

// Breaks text into lines that fit `width`, keeping the author's line breaks.
std::vector<std::string> Wrap(cairo_t* cr, const std::string& text, double width, bool wrap) {
  std::vector<std::string> lines;
  std::stringstream paras(text);
  std::string para;
  // A blank line in the text still yields an empty entry and keeps its height, but a final line
  // break adds none. Empty text gives no lines at all.
  while (std::getline(paras, para, '\n')) {
    if (!wrap) { lines.push_back(para); continue; }
    std::stringstream words(para);
    std::string word, line;
    while (words >> word) {
      // Grows the line word by word and measures the whole trial each time. If "one two" measures
      // 60 against a width of 50, "one" is stored and "two" starts the next line. Runs of spaces
      // shrink to one.
      std::string trial = line.empty() ? word : line + " " + word;
      cairo_text_extents_t te;
      cairo_text_extents(cr, trial.c_str(), &te);
      // The check for an empty line lets a single word wider than the box stand on its own line
      // instead of storing an empty line before it.
      if (te.x_advance > width && !line.empty()) {
        lines.push_back(line);
        line = word;
      } else {
        line = trial;
      }
    }
    lines.push_back(line);
  }
  return lines;
}

void Text(cairo_t* cr, Args& a) {
  double x = a.Num(0), y = a.Num(1), w = a.Num(2), h = a.Num(3);
  std::string text = a.Str(4);
  if (!a.ok) return;
  SelectFont(cr, a);
  std::vector<std::string> lines = Wrap(cr, text, w, a.Has("wrap"));
  cairo_font_extents_t fe;
  cairo_font_extents(cr, &fe);
  double lh = a.OptNum("leading", fe.ascent + fe.descent);
  double total = lh * lines.size();
  std::string valign = a.Opt("valign", "middle"), align = a.Opt("align", "center");
  // Any other valign centres the block: two lines of 14 in a height of 40 start 6 below y. A block
  // taller than the box sticks out equally above and below.
  double top = valign == "top" ? y : valign == "bottom" ? y + h - total : y + (h - total) / 2;
  Rgba colour = a.ColourOr("color", {0, 0, 0, 1});
  Rgba shadow;
  bool hasShadow = a.Colour("shadow", shadow);
  Rgba outline;
  bool hasOutline = a.Colour("outline", outline);
  for (size_t i = 0; i < lines.size(); ++i) {
    cairo_text_extents_t te;
    cairo_text_extents(cr, lines[i].c_str(), &te);
    double tx = align == "left" ? x : align == "right" ? x + w - te.x_advance : x + (w - te.x_advance) / 2;
    // Extra leading is split evenly above and below the glyphs. With ascent 11, descent 3 and
    // leading 18, the baseline lies 11 + 2 = 13 below the top of the line.
    double ty = top + i * lh + fe.ascent + (lh - fe.ascent - fe.descent) / 2;
    // Outline, shadow and text are painted in that order. The stroke is centred on the glyph edge,
    // so the text covers its inner half and an opaque olw=2 shows about one pixel.
    if (hasOutline) {
      cairo_move_to(cr, tx, ty);
      cairo_text_path(cr, lines[i].c_str());
      Set(cr, outline);
      cairo_set_line_width(cr, a.OptNum("olw", 2));
      cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
      cairo_stroke(cr);
    }
    if (hasShadow) {
      cairo_move_to(cr, tx + 1, ty + 1);
      Set(cr, shadow);
      cairo_show_text(cr, lines[i].c_str());
    }
    cairo_move_to(cr, tx, ty);
    Set(cr, colour);
    cairo_show_text(cr, lines[i].c_str());
  }
}

// Translates the c option into the codes DrawBall expects. An out-of-range number is still
// returned after Fail, so callers test ok before drawing.
int BallIndex(Args& a) {
  std::string c = a.Opt("c", "0");
  if (c == "black") return -1;
  if (c == "joker") return -2;
  int v = std::atoi(c.c_str());
  if (v < 0 || v > 6) a.Fail("ball colour 0 to 6, black or joker");
  return v;
}

// Returns coordinates as a flat list, so "3,4" and "5,6" become 3, 4, 5, 6. Reading stops at the
// first malformed point, and the list then holds those before it.
std::vector<double> Points(Args& a, size_t from) {
  std::vector<double> pts;
  for (size_t i = from; i < a.op.args.size(); ++i) {
    double x = 0, y = 0;
    if (std::sscanf(a.op.args[i].c_str(), "%lf,%lf", &x, &y) != 2) { a.Fail("point x,y: " + a.op.args[i]); break; }
    pts.push_back(x);
    pts.push_back(y);
  }
  return pts;
}

using OpFn = std::function<void(cairo_t*, Args&, int, int)>;

// The table is built on the first call and reused afterwards. Each handler also receives the
// canvas width and height, which the background operations use as defaults.
const std::map<std::string, OpFn>& Ops() {
  static const std::map<std::string, OpFn> ops = {
      {"fill", [](cairo_t* cr, Args& a, int w, int h) {
         Rgba c;
         if (!ParseRgba(a.Str(0), c)) return a.Fail("fill COLOUR");
         cairo_rectangle(cr, 0, 0, w, h);
         Set(cr, c);
         cairo_fill(cr);
       }},
      {"vgrad", [](cairo_t* cr, Args& a, int w, int h) {
         Rgba c0, c1;
         if (!ParseRgba(a.Str(0), c0) || !ParseRgba(a.Str(1), c1)) return a.Fail("vgrad TOP BOTTOM");
         double x = a.OptNum("x", 0), y = a.OptNum("y", 0), ww = a.OptNum("w", w), hh = a.OptNum("h", h);
         // The gradient spans the painted rectangle and not the canvas: y=10 with h=20 runs from
         // 10 to 30.
         cairo_pattern_t* p = Gradient(0, y, 0, y + hh, c0, c1);
         cairo_rectangle(cr, x, y, ww, hh);
         cairo_set_source(cr, p);
         cairo_fill(cr);
         cairo_pattern_destroy(p);
       }},
      {"hgrad", [](cairo_t* cr, Args& a, int w, int h) {
         Rgba c0, c1;
         if (!ParseRgba(a.Str(0), c0) || !ParseRgba(a.Str(1), c1)) return a.Fail("hgrad LEFT RIGHT");
         double x = a.OptNum("x", 0), y = a.OptNum("y", 0), ww = a.OptNum("w", w), hh = a.OptNum("h", h);
         cairo_pattern_t* p = Gradient(x, 0, x + ww, 0, c0, c1);
         cairo_rectangle(cr, x, y, ww, hh);
         cairo_set_source(cr, p);
         cairo_fill(cr);
         cairo_pattern_destroy(p);
       }},
      {"rect", [](cairo_t* cr, Args& a, int, int) {
         double x = a.Num(0), y = a.Num(1), w = a.Num(2), h = a.Num(3), r = a.OptNum("r", 0);
         if (!a.ok) return;
         if (r > 0) RoundedRect(cr, x, y, w, h, r); else cairo_rectangle(cr, x, y, w, h);
         Rgba c0, c1;
         // The gradient needs both top= and bottom=; with one of them missing, the shape is
         // painted by Paint as usual.
         if (a.Colour("top", c0) && a.Colour("bottom", c1)) {
           cairo_pattern_t* p = Gradient(0, y, 0, y + h, c0, c1);
           cairo_set_source(cr, p);
           a.Has("stroke") ? cairo_fill_preserve(cr) : cairo_fill(cr);
           cairo_pattern_destroy(p);
           if (a.Has("stroke")) Paint(cr, a, false);
           cairo_new_path(cr);
           return;
         }
         Paint(cr, a, true);
       }},
      {"circle", [](cairo_t* cr, Args& a, int, int) {
         cairo_arc(cr, a.Num(0), a.Num(1), a.Num(2), 0, 2 * M_PI);
         Paint(cr, a, true);
       }},
      {"ellipse", [](cairo_t* cr, Args& a, int, int) {
         double cx = a.Num(0), cy = a.Num(1), rx = a.Num(2), ry = a.Num(3);
         // A zero scale would make the matrix singular and put the cairo context into a lasting
         // error state, so such radii are refused first.
         if (!a.ok || rx <= 0 || ry <= 0) return a.Fail("ellipse CX CY RX RY");
         cairo_save(cr);
         cairo_translate(cr, cx, cy);
         cairo_scale(cr, rx, ry);
         cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
         cairo_restore(cr);
         Paint(cr, a, true);
       }},
      {"arc", [](cairo_t* cr, Args& a, int, int) {
         // Angles are given in degrees and grow clockwise on screen, starting at the right: 0 to
         // 90 sweeps from the right to the bottom.
         cairo_arc(cr, a.Num(0), a.Num(1), a.Num(2), a.Num(3) * M_PI / 180, a.Num(4) * M_PI / 180);
         cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
         Paint(cr, a, false);
       }},
      {"poly", [](cairo_t* cr, Args& a, int, int) {
         std::vector<double> p = Points(a, 0);
         // Four numbers are two points, the least that draws a segment.
         if (!a.ok || p.size() < 4) return a.Fail("poly X,Y X,Y ...");
         cairo_move_to(cr, p[0], p[1]);
         for (size_t i = 2; i < p.size(); i += 2) cairo_line_to(cr, p[i], p[i + 1]);
         if (!a.Has("open")) cairo_close_path(cr);
         cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
         cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
         Paint(cr, a, !a.Has("open"));
       }},
      {"line", [](cairo_t* cr, Args& a, int, int) {
         cairo_move_to(cr, a.Num(0), a.Num(1));
         cairo_line_to(cr, a.Num(2), a.Num(3));
         cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
         if (!a.Has("stroke")) a.Fail("line needs stroke=");
         Paint(cr, a, false);
       }},
      {"text", [](cairo_t* cr, Args& a, int, int) { Text(cr, a); }},
      {"ball", [](cairo_t* cr, Args& a, int, int) {
         double cx = a.Num(0), cy = a.Num(1), r = a.Num(2);
         int c = BallIndex(a);
         if (!a.ok) return;
         Rgba halo;
         if (a.Colour("halo", halo)) {
           // The halo's inner edge lies 0.6 outside the ball, just clear of the rim, which reaches
           // 0.45. For r = 10 and hw = 1.6 it is centred at 11.4 and spans 10.6 to 12.2.
           cairo_arc(cr, cx, cy, r + a.OptNum("hw", 1.6) / 2 + 0.6, 0, 2 * M_PI);
           Set(cr, halo);
           cairo_set_line_width(cr, a.OptNum("hw", 1.6));
           cairo_stroke(cr);
         }
         DrawBall(cr, cx, cy, r, c, (int)a.OptNum("frame", 0), !a.Has("nomark"));
       }},
      {"mark", [](cairo_t* cr, Args& a, int, int) {
         int c = BallIndex(a);
         if (a.ok) DrawMark(cr, a.Num(0), a.Num(1), a.Num(2), c);
       }},
      {"bomb", [](cairo_t* cr, Args& a, int, int) {
         int k = (int)a.OptNum("kind", 0);
         // DrawBomb does not check the range itself, so this is where other kinds are refused.
         if (k < 0 || k > 3) return a.Fail("bomb kind 0 to 3");
         DrawBomb(cr, a.Num(0), a.Num(1), a.Num(2), k);
       }},
      {"button", [](cairo_t* cr, Args& a, int, int) {
         double x = a.Num(0), y = a.Num(1), w = a.Num(2), h = a.Num(3);
         // The label is optional, so it is read directly; Str would report it as missing.
         std::string label = a.op.args.size() > 4 ? a.op.args[4] : "";
         if (!a.ok) return;
         DrawButton(cr, x, y, w, h, a.OptNum("r", 6), a.ColourOr("base", {0.2, 0.45, 0.75, 1}), label,
                    a.ColourOr("fg", {1, 1, 1, 1}), a.OptNum("size", 12), a.Opt("font", "Liberation Sans"));
       }},
      {"arrow", [](cairo_t* cr, Args& a, int, int) {
         DrawArrow(cr, a.Num(0), a.Num(1), a.Num(2), a.Num(3), a.Opt("dir", "right"), a.ColourOr("fill", {1, 1, 1, 1}));
       }},
      {"cup", [](cairo_t* cr, Args& a, int, int) {
         DrawCup(cr, a.Num(0), a.Num(1), a.Num(2), a.Num(3), a.ColourOr("color", {0.9, 0.72, 0.15, 1}));
       }},
      {"star", [](cairo_t* cr, Args& a, int, int) {
         // Read before the other values because the default inner radius depends on it.
         double r = a.Num(2);
         DrawStar(cr, a.Num(0), a.Num(1), r, a.OptNum("inner", r * 0.45), (int)a.OptNum("points", 5));
         Paint(cr, a, true);
       }},
      {"board", [](cairo_t* cr, Args& a, int, int) {
         DrawBoard(cr, a.Num(0), a.Num(1), (int)a.OptNum("n", 9), a.OptNum("cell", 23),
                   a.ColourOr("base", {0.85, 0.88, 0.8, 1}), a.ColourOr("line", {0.5, 0.55, 0.45, 1}));
       }},
      {"check", [](cairo_t* cr, Args& a, int, int) {
         double x = a.Num(0), y = a.Num(1), s = a.Num(2);
         cairo_move_to(cr, x, y + s * 0.55);
         cairo_line_to(cr, x + s * 0.38, y + s * 0.92);
         cairo_line_to(cr, x + s, y + s * 0.08);
         cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
         cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
         Set(cr, a.ColourOr("color", {0.1, 0.55, 0.15, 1}));
         cairo_set_line_width(cr, a.OptNum("lw", s * 0.2));
         cairo_stroke(cr);
       }},
      {"pattern", [](cairo_t* cr, Args& a, int w, int h) {
         Rgba c = a.ColourOr("color", {1, 1, 1, 0.08});
         double step = a.OptNum("step", 8);
         // The loops below advance by step, so zero or a negative value would never end them.
         if (step < 2) return a.Fail("step too small");
         std::string kind = a.Opt("kind", "dots");
         double y0 = a.OptNum("y", 0), y1 = y0 + a.OptNum("h", h);
         Set(cr, c);
         if (kind == "stripes") {
           cairo_set_line_width(cr, a.OptNum("lw", 2));
           // Stripes rise to the right at 45 degrees. Starting at -h makes the first one reach the
           // top at x = 0 for a full-height band, so the upper left corner is not left bare.
           for (double x = -h; x < w + h; x += step) {
             cairo_move_to(cr, x, y1);
             cairo_line_to(cr, x + (y1 - y0), y0);
           }
           cairo_stroke(cr);
         } else {
           // Odd rows shift by half a step. With step 8 and y0 = 0, the row at y = 4 starts at x =
           // 4 and the row at y = 12 starts at x = 8.
           for (double y = y0 + step / 2; y < y1; y += step)
             for (double x = step / 2 + (((int)((y - y0) / step)) % 2) * step / 2; x < w; x += step) {
               cairo_arc(cr, x, y, a.OptNum("r", 1), 0, 2 * M_PI);
               cairo_fill(cr);
             }
         }
       }},
      {"speaker", [](cairo_t* cr, Args& a, int, int) {
         double x = a.Num(0), y = a.Num(1), s = a.Num(2);
         cairo_move_to(cr, x, y + s * 0.35);
         cairo_line_to(cr, x + s * 0.3, y + s * 0.35);
         cairo_line_to(cr, x + s * 0.65, y);
         cairo_line_to(cr, x + s * 0.65, y + s);
         cairo_line_to(cr, x + s * 0.3, y + s * 0.65);
         cairo_line_to(cr, x, y + s * 0.65);
         cairo_close_path(cr);
         Paint(cr, a, true);
       }},
      {"gear", [](cairo_t* cr, Args& a, int, int) {
         double cx = a.Num(0), cy = a.Num(1), r = a.Num(2);
         // Even steps lie on the full radius and odd ones at 0.78 of it, which gives eight teeth.
         // The first cairo_line_to acts as a move because the path is empty.
         for (int i = 0; i < 16; ++i) {
           double a0 = i * M_PI / 8, rr = (i % 2) ? r * 0.78 : r;
           cairo_line_to(cr, cx + rr * std::cos(a0 - 0.18), cy + rr * std::sin(a0 - 0.18));
           cairo_line_to(cr, cx + rr * std::cos(a0 + 0.18), cy + rr * std::sin(a0 + 0.18));
         }
         cairo_close_path(cr);
         cairo_new_sub_path(cr);
         // Runs against the direction of the outline, so the default winding rule leaves the hub
         // open.
         cairo_arc_negative(cr, cx, cy, r * 0.35, 2 * M_PI, 0);
         Paint(cr, a, true);
       }},
  };
  return ops;
}

}  // namespace

// Accepts # with six or eight hex digits and leaves out untouched on failure. Six digits get an
// alpha of FF: "#3366CC" becomes 0x3366CCFF, that is 0.2, 0.4, 0.8 and 1.
bool ParseRgba(const std::string& text, Rgba& out) {
  if ((text.size() != 7 && text.size() != 9) || text[0] != '#') return false;
  char* end = nullptr;
  unsigned long v = std::strtoul(text.c_str() + 1, &end, 16);
  if (*end) return false;
  if (text.size() == 7) v = (v << 8) | 0xFF;
  out = {((v >> 24) & 0xFF) / 255.0, ((v >> 16) & 0xFF) / 255.0, ((v >> 8) & 0xFF) / 255.0, (v & 0xFF) / 255.0};
  return true;
}

// An unknown name returns before the context is touched. After a handler error false is returned
// as well, but anything already painted remains. On success error is left as it was.
bool RunOp(cairo_t* cr, const Op& op, int w, int h, std::string& error) {
  auto it = Ops().find(op.name);
  if (it == Ops().end()) {
    error = op.where + ": unknown operation " + op.name;
    return false;
  }
  Args a{op, error};
  cairo_save(cr);
  it->second(cr, a, w, h);
  cairo_restore(cr);
  // The path is not part of the state that cairo_restore brings back, so it is cleared separately
  // to keep it out of the next operation.
  cairo_new_path(cr);
  return a.ok;
}

}  // namespace art
// clang-format on
