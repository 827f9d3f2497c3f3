/*
 * Recolours a finished layer to show a control's state. The pixels are unpacked to straight colour
 * in floating point, changed by the filter chosen by name, and packed back into the same surface.
 * Working on straight colour lets the formulas ignore coverage, so soft edges keep their alpha
 * unless a rim covers them.
 */
#include "StateFilter.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <vector>

namespace art {
namespace {

struct Px {
  double r, g, b, a;  // straight (not premultiplied), 0..1
};

std::vector<Px> Read(cairo_surface_t* s, int& w, int& h) {
  cairo_surface_flush(s);
  w = cairo_image_surface_get_width(s);
  h = cairo_image_surface_get_height(s);
  int stride = cairo_image_surface_get_stride(s);
  const unsigned char* d = cairo_image_surface_get_data(s);
  std::vector<Px> out(w * h);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      uint32_t v;
      std::memcpy(&v, d + y * stride + x * 4, 4);
      double a = (v >> 24) / 255.0;
      Px p{0, 0, 0, a};
      // Cairo stores colour multiplied by alpha, so it is divided out: alpha 128 with red 64 gives
      // a straight red of 0.5. Clear pixels have no colour to recover and stay 0, which avoids
      // dividing by zero.
      if (a > 0) {
        p.r = ((v >> 16) & 0xFF) / 255.0 / a;
        p.g = ((v >> 8) & 0xFF) / 255.0 / a;
        p.b = (v & 0xFF) / 255.0 / a;
      }
      out[y * w + x] = p;
    }
  return out;
}

void Write(cairo_surface_t* s, const std::vector<Px>& px, int w, int h) {
  int stride = cairo_image_surface_get_stride(s);
  unsigned char* d = cairo_image_surface_get_data(s);
  // Rounds to the nearest step and clamps, so that a channel cannot spill into its neighbour's
  // bits when shifted.
  auto c8 = [](double v) { return (uint32_t)std::clamp((int)(v * 255 + 0.5), 0, 255); };
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      const Px& p = px[y * w + x];
      double a = std::clamp(p.a, 0.0, 1.0);
      // Colours are limited to 1 before the multiplication, because premultiplied colour must not
      // exceed its alpha.
      uint32_t v = c8(a) << 24 | c8(std::min(p.r, 1.0) * a) << 16 | c8(std::min(p.g, 1.0) * a) << 8 |
                   c8(std::min(p.b, 1.0) * a);
      std::memcpy(d + y * stride + x * 4, &v, 4);
    }
  cairo_surface_mark_dirty(s);
}

// Paints a rim of `colour` around the opaque parts, outside them.
void Rim(std::vector<Px>& px, int w, int h, const Px& colour) {
  // Neighbours are read from an untouched copy; otherwise fresh rim pixels would count as opaque
  // and the rim would keep growing.
  std::vector<Px> src = px;
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      if (src[y * w + x].a > 0.5) continue;
      double near = 0;
      for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx) {
          int xx = x + dx, yy = y + dy;
          if (xx >= 0 && yy >= 0 && xx < w && yy < h) near = std::max(near, src[yy * w + xx].a);
        }
      // One opaque pixel among the eight neighbours is enough. The rim replaces faint edge pixels
      // and stays inside the picture, so art that touches the border gets none there.
      if (near > 0.5) px[y * w + x] = {colour.r, colour.g, colour.b, colour.a};
    }
}

}  // namespace

// Matching is exact and case-sensitive; other states, "base" among them, stay unfiltered.
std::string DefaultFilter(const std::string& state) {
  if (state == "Pushed") return "pushed";
  if (state == "Disabled" || state == "Dis") return "disabled";
  if (state == "Highlighted") return "highlighted";
  if (state == "Shine") return "shine";
  return "none";
}

bool ApplyFilter(cairo_surface_t* layer, const std::string& filter) {
  if (filter == "none") return true;
  int w = 0, h = 0;
  std::vector<Px> px = Read(layer, w, h);
  if (filter == "pushed") {
    // A second buffer is needed, since each pixel comes from its upper left neighbour, which an
    // in-place pass would already have changed.
    std::vector<Px> out(w * h, Px{0, 0, 0, 0});
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x) {
        // The first row and column repeat themselves, and the last ones drop off the picture.
        int sx = std::max(x - 1, 0), sy = std::max(y - 1, 0);
        Px p = px[sy * w + sx];
        out[y * w + x] = {p.r * 0.8, p.g * 0.8, p.b * 0.82, p.a};
      }
    px = out;
  } else if (filter == "disabled") {
    for (Px& p : px) {
      double grey = 0.3 * p.r + 0.59 * p.g + 0.11 * p.b;
      // Results lie between 0.42 and 0.97. Pure red has grey 0.3 and becomes about 0.68 red with
      // 0.54 green and blue.
      auto f = [&](double c) { return (c * 0.25 + grey * 0.75) * 0.55 + 0.42; };
      p = {f(p.r), f(p.g), f(p.b), p.a};
    }
  } else if (filter == "highlighted" || filter == "shine") {
    double up = filter == "shine" ? 0.4 : 0.22;
    // Moves each channel part of the way to white: 0.5 becomes 0.61 when highlighted and 0.7 for
    // shine. The rim follows afterwards, so its own colour is not brightened.
    for (Px& p : px) p = {p.r + (1 - p.r) * up, p.g + (1 - p.g) * up, p.b + (1 - p.b) * up, p.a};
    Rim(px, w, h, filter == "shine" ? Px{1, 1, 0.95, 1} : Px{1, 0.82, 0.2, 1});
  } else if (filter == "invert") {
    for (Px& p : px) p = {1 - p.r * 0.9, 1 - p.g * 0.9, 1 - p.b * 0.9, p.a};
  } else {
    // Leaves before anything is written back, so the layer is unchanged.
    return false;
  }
  Write(layer, px, w, h);
  return true;
}

}  // namespace art
