/*
 * Renders the script's items in order, one PNG per variant. For each variant the operations are
 * drawn on a transparent layer, the state's filter is applied to that layer, and the result is
 * flattened over a backdrop, a matte or the colour key before it is saved. Flattened base pictures
 * are remembered by item name so that later items can use them as backdrops, which makes the order
 * of items in the script matter. Processing stops at the first fault, leaving the files already
 * written in place.
 */
#include "Renderer.h"

#include <cairo.h>

#include <cctype>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <map>
#include <set>

#include "Painter.h"
#include "StateFilter.h"

namespace art {
namespace {

struct Picture {
  int x = 0, y = 0, w = 0, h = 0;
  std::vector<uint8_t> rgb;  // R, G, B per pixel, top row first
};

// Big pictures compress far better as PNG; small ones go as packed rows.
int DefaultStore(const Item& it) { return it.w * it.h >= 240 * 64 ? 6 : 9; }

// The cairo image holds one native-endian 32-bit word per pixel and its rows may be padded, hence
// the packed word and the stride.
bool SavePng(const Picture& p, const std::string& path) {
  cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_RGB24, p.w, p.h);
  unsigned char* d = cairo_image_surface_get_data(s);
  int stride = cairo_image_surface_get_stride(s);
  for (int y = 0; y < p.h; ++y)
    for (int x = 0; x < p.w; ++x) {
      const uint8_t* c = &p.rgb[(y * p.w + x) * 3];
      uint32_t v = 0xFF000000u | c[0] << 16 | c[1] << 8 | c[2];
      std::memcpy(d + y * stride + x * 4, &v, 4);
    }
  // cairo has to be told that the pixels were changed behind its back.
  cairo_surface_mark_dirty(s);
  bool ok = cairo_surface_write_to_png(s, path.c_str()) == CAIRO_STATUS_SUCCESS;
  cairo_surface_destroy(s);
  return ok;
}

// Red sits in the lowest byte: 0x0080FF gives 255, 128, 0.
void ColourRgb(long c, uint8_t out[3]) {
  out[0] = c & 0xFF;
  out[1] = (c >> 8) & 0xFF;
  out[2] = (c >> 16) & 0xFF;
}

// Lays the drawn layer over its ground: the backdrop or the matte for plain
// items; for keyed items every pixel is either the key or opaque, so that no
// half-transparent fringe of the key colour survives.
Picture Compose(const Item& it, cairo_surface_t* layer, const Picture* backdrop) {
  Picture p{it.x, it.y, it.w, it.h, std::vector<uint8_t>(it.w * it.h * 3)};
  uint8_t matte[3], key[3];
  ColourRgb(it.matte, matte);
  ColourRgb(it.key < 0 ? 0 : it.key, key);
  int ox = 0, oy = 0;
  if (backdrop) {
    // The offset turns a layer position into a backdrop position: an item at x 50 over a backdrop
    // at x 30 starts at backdrop column 20. Relative coordinates already are that offset.
    ox = it.backdropRelative ? it.x : it.x - backdrop->x;
    oy = it.backdropRelative ? it.y : it.y - backdrop->y;
  }
  cairo_surface_flush(layer);
  const unsigned char* d = cairo_image_surface_get_data(layer);
  int stride = cairo_image_surface_get_stride(layer);
  for (int y = 0; y < it.h; ++y)
    for (int x = 0; x < it.w; ++x) {
      uint32_t v;
      std::memcpy(&v, d + y * stride + x * 4, 4);
      int a = v >> 24;
      uint8_t face[3] = {uint8_t((v >> 16) & 0xFF), uint8_t((v >> 8) & 0xFF), uint8_t(v & 0xFF)};
      // The matte stays in use where the backdrop does not reach.
      uint8_t ground[3] = {matte[0], matte[1], matte[2]};
      if (backdrop && it.key < 0) {
        int bx = x + ox, by = y + oy;
        if (bx >= 0 && by >= 0 && bx < backdrop->w && by < backdrop->h)
          std::memcpy(ground, &backdrop->rgb[(by * backdrop->w + bx) * 3], 3);
      }
      uint8_t* out = &p.rgb[(y * it.w + x) * 3];
      // Alpha 127 becomes the key, while 128 is blended with the matte and ends up opaque.
      if (it.key >= 0 && a < 128) {
        std::memcpy(out, key, 3);
        continue;
      }
      // face is premultiplied: out = face + ground * (1 - a)
      for (int c = 0; c < 3; ++c) out[c] = uint8_t(std::min(255, face[c] + ground[c] * (255 - a) / 255));
      // A drawn colour that happens to equal the key would turn transparent, so its green is moved
      // by one step, or from 255 down to 254.
      if (it.key >= 0 && std::memcmp(out, key, 3) == 0) out[1] = out[1] < 255 ? out[1] + 1 : 254;
    }
  return p;
}

}  // namespace

std::string FileNameFor(const std::string& itemName) {
  std::string out;
  // The underscore and the caret are escaped themselves, so the marks stay unambiguous: "Ab#"
  // becomes "^Ab_23.png". The unsigned type is needed by isalnum and keeps the code at two hex
  // digits.
  for (unsigned char c : itemName) {
    if (std::isalnum(c)) {
      // Upper-case letters are marked so that "a" and "A" differ on any disk.
      if (std::isupper(c)) out += '^';
      out += (char)c;
    } else {
      char buf[4];
      std::snprintf(buf, sizeof buf, "_%02X", c);
      out += buf;
    }
  }
  return out + ".png";
}

bool RenderScript(const Script& script, const std::string& outDir, std::vector<RenderedItem>& made,
                  std::string& error) {
  std::map<std::string, Picture> bases;
  std::set<std::string> names;
  for (const Item& it : script.items) {
    const Picture* backdrop = nullptr;
    if (!it.backdrop.empty()) {
      auto b = bases.find(it.backdrop);
      if (b == bases.end()) {
        error = it.where + ": backdrop " + it.backdrop + " is not drawn before " + it.name;
        return false;
      }
      // Stays valid while bases grows, since inserting into a std::map does not move its elements.
      backdrop = &b->second;
    }
    for (const Variant& v : it.variants) {
      // Checked across items, because the name decides the output file and a repeat would
      // overwrite it.
      if (!names.insert(v.name).second) {
        error = it.where + ": item " + v.name + " made twice";
        return false;
      }
      cairo_surface_t* layer = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, it.w, it.h);
      cairo_t* cr = cairo_create(layer);
      bool ok = true;
      for (const Op& op : it.ops) {
        if (!op.onlyState.empty() && op.onlyState != v.state) continue;
        if (!RunOp(cr, op, it.w, it.h, error)) {
          ok = false;
          break;
        }
      }
      cairo_destroy(cr);
      auto f = it.filters.find(v.state);
      std::string filter = f != it.filters.end() ? f->second : DefaultFilter(v.state);
      // Runs before Compose, so the filter changes the drawing with its alpha and leaves the
      // ground beneath it alone.
      if (ok && !ApplyFilter(layer, filter)) {
        error = it.where + ": unknown filter " + filter;
        ok = false;
      }
      if (!ok) {
        cairo_surface_destroy(layer);
        return false;
      }
      Picture p = Compose(it, layer, backdrop);
      cairo_surface_destroy(layer);
      std::string file = outDir + "/" + FileNameFor(v.name);
      if (!SavePng(p, file)) {
        error = "cannot write " + file;
        return false;
      }
      // The stored picture includes its own ground, so backdrops can be stacked.
      if (v.state == "base") bases[it.name] = p;
      made.push_back({v.name, it.x, it.y, it.w, it.h, it.key, it.store ? it.store : DefaultStore(it), file});
    }
  }
  return true;
}

}  // namespace art
