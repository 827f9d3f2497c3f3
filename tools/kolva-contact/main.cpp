// kolva-contact: draws a contact sheet of one skin: every item as rendered,
// small ones doubled, each labelled with its name, size, position and colour
// key; keyed pixels show as a grey checkerboard.
//
//   kolva-contact LIST OUT.png [TITLE]
//   kolva-contact --compose LIST OUT.png NAME[@X,Y] ...
//
// LIST is the item list that kolva-art writes for the skin. --compose lays
// the named items on a 240 by 320 canvas at their own positions (or at the
// given ones), keyed pixels left out: a quick look at a screen's layout.
#include <cairo.h>

#include <algorithm>
#include <cairo.h>
#include <fontconfig/fontconfig.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

// One line of the list. The contact sheet fills `picture` and owns it until main destroys it;
// Compose leaves it null and loads the files itself.
struct Entry {
  std::string name, file;
  int x = 0, y = 0, w = 0, h = 0, store = 0;
  long key = -1;
  cairo_surface_t* picture = nullptr;
  int scale = 1;
};

const int kSheetWidth = 1000;
// Room for two lines of text, with baselines 11 and 22 pixels below the picture.
const int kLabelHeight = 26;
const int kGap = 10;

// Replaces keyed pixels by a checkerboard so transparency shows at a glance.
cairo_surface_t* WithKeyShown(cairo_surface_t* src, long key) {
  // The source stays with the caller, who must also destroy the surface returned.
  int w = cairo_image_surface_get_width(src), h = cairo_image_surface_get_height(src);
  // Copying into RGB24 gives a known pixel layout whatever format the PNG was loaded in.
  cairo_surface_t* out = cairo_image_surface_create(CAIRO_FORMAT_RGB24, w, h);
  cairo_t* cr = cairo_create(out);
  cairo_set_source_surface(cr, src, 0, 0);
  cairo_paint(cr);
  cairo_destroy(cr);
  if (key < 0) return out;
  cairo_surface_flush(out);
  // The key has red in its low byte and cairo has it in the third, so red and blue change places:
  // 0x0080FF becomes 0xFF8000.
  uint32_t k = ((key & 0xFF) << 16) | (key & 0xFF00) | ((key >> 16) & 0xFF);
  unsigned char* d = cairo_image_surface_get_data(out);
  int stride = cairo_image_surface_get_stride(out);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      uint32_t v;
      std::memcpy(&v, d + y * stride + x * 4, 4);
      // The top byte of an RGB24 pixel is unused and must be masked out of the comparison.
      if ((v & 0xFFFFFF) != k) continue;
      // Squares of 4 by 4 pixels: (0,0) sums to 0 and is light, (4,0) sums to 1 and is darker,
      // (4,4) is light again.
      v = (((x / 4) + (y / 4)) % 2) ? 0xFFC8C8C8 : 0xFFE8E8E8;
      std::memcpy(d + y * stride + x * 4, &v, 4);
    }
  cairo_surface_mark_dirty(out);
  return out;
}

bool ReadList(const char* path, std::vector<Entry>& out) {
  std::ifstream f(path);
  if (!f) return false;
  std::string line;
  while (std::getline(f, line)) {
    if (line.empty()) continue;
    std::stringstream ss(line);
    Entry e;
    std::string field;
    std::vector<std::string> fields;
    while (std::getline(ss, field, '\t')) fields.push_back(field);
    // A line with too few or too many tabs fails the whole list, so the caller's message covers
    // both an unreadable file and a malformed one. Entries read before it remain in `out`.
    if (fields.size() != 8) return false;
    e.name = fields[0];
    e.x = std::atoi(fields[1].c_str());
    e.y = std::atoi(fields[2].c_str());
    e.w = std::atoi(fields[3].c_str());
    e.h = std::atoi(fields[4].c_str());
    e.key = std::atol(fields[5].c_str());
    e.store = std::atoi(fields[6].c_str());
    e.file = fields[7];
    out.push_back(e);
  }
  return true;
}

}  // namespace

// Draws the named items over each other on the 240 by 320 canvas.
int Compose(int argc, char** argv) {
  std::vector<Entry> items;
  // argv[1] is the --compose switch, so the list is argv[2], the output argv[3] and the names
  // start at argv[4].
  if (!ReadList(argv[2], items)) {
    std::fprintf(stderr, "kolva-contact: cannot read %s\n", argv[2]);
    return 1;
  }
  // A new ARGB32 surface is fully transparent, so areas that no item covers stay transparent in
  // the PNG.
  cairo_surface_t* canvas = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 240, 320);
  cairo_t* cr = cairo_create(canvas);
  for (int i = 4; i < argc; ++i) {
    std::string want = argv[i];
    int px = 0, py = 0;
    bool placed = false;
    size_t at = want.rfind('@');
    // The suffix counts as a position only if two integers follow the last @: "Ball@10,20" is
    // "Ball" at 10,20, while a name that merely contains @ is looked up whole.
    if (at != std::string::npos && std::sscanf(want.c_str() + at + 1, "%d,%d", &px, &py) == 2) {
      want = want.substr(0, at);
      placed = true;
    }
    const Entry* e = nullptr;
    for (const Entry& c : items)
      if (c.name == want) e = &c;
    if (!e) {
      std::fprintf(stderr, "kolva-contact: no item %s\n", want.c_str());
      return 1;
    }
    cairo_surface_t* png = cairo_image_surface_create_from_png(e->file.c_str());
    // The picture needs an alpha channel before its keyed pixels can be cleared.
    cairo_surface_t* argb = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, e->w, e->h);
    cairo_t* c2 = cairo_create(argb);
    cairo_set_source_surface(c2, png, 0, 0);
    cairo_paint(c2);
    cairo_destroy(c2);
    cairo_surface_flush(argb);
    if (e->key >= 0) {
      uint32_t k = ((e->key & 0xFF) << 16) | (e->key & 0xFF00) | ((e->key >> 16) & 0xFF);
      unsigned char* d = cairo_image_surface_get_data(argb);
      int stride = cairo_image_surface_get_stride(argb);
      for (int y = 0; y < e->h; ++y)
        for (int x = 0; x < e->w; ++x) {
          uint32_t v;
          std::memcpy(&v, d + y * stride + x * 4, 4);
          // Colour and alpha are both zeroed, as premultiplied pixels require for full
          // transparency.
          if ((v & 0xFFFFFF) == k) v = 0;
          std::memcpy(d + y * stride + x * 4, &v, 4);
        }
      cairo_surface_mark_dirty(argb);
    }
    // Later names are painted over earlier ones, so the command line sets the stacking order.
    cairo_set_source_surface(cr, argb, placed ? px : e->x, placed ? py : e->y);
    cairo_paint(cr);
    // The context holds its own reference to its current source, so this reference can be dropped
    // right after painting.
    cairo_surface_destroy(argb);
    cairo_surface_destroy(png);
  }
  cairo_destroy(cr);
  bool ok = cairo_surface_write_to_png(canvas, argv[3]) == CAIRO_STATUS_SUCCESS;
  cairo_surface_destroy(canvas);
  return ok ? 0 : 1;
}

namespace {

// cairo and fontconfig keep font caches for the process's life; free them
// so that leak checkers see only our own allocations.
void ReleaseFontCaches() {
  // cairo goes first because its font caches hold fontconfig objects, which must be gone before
  // FcFini.
  cairo_debug_reset_static_data();
  FcFini();
}

}  // namespace

int main(int argc, char** argv) {
  // Registered first, so it also runs on the early returns below.
  std::atexit(ReleaseFontCaches);
  if (argc >= 4 && std::string(argv[1]) == "--compose") return Compose(argc, argv);
  if (argc < 3) {
    std::fprintf(stderr, "usage: kolva-contact LIST OUT.png [TITLE]\n");
    return 2;
  }
  std::vector<Entry> items;
  if (!ReadList(argv[1], items)) {
    std::fprintf(stderr, "kolva-contact: cannot read %s\n", argv[1]);
    return 1;
  }
  for (Entry& e : items) {
    cairo_surface_t* png = cairo_image_surface_create_from_png(e.file.c_str());
    // On failure cairo returns a surface in an error state rather than null, so the status is what
    // has to be tested.
    if (cairo_surface_status(png) != CAIRO_STATUS_SUCCESS) {
      std::fprintf(stderr, "kolva-contact: cannot read %s\n", e.file.c_str());
      return 1;
    }
    e.picture = WithKeyShown(png, e.key);
    cairo_surface_destroy(png);
    // Both sides must fit: 48 by 48 is shown as 96 by 96, but 49 by 10 stays as it is.
    e.scale = (e.w <= 48 && e.h <= 48) ? 2 : 1;
  }
  // Flow layout: tiles left to right, a new row when the sheet is full.
  struct Place {
    // Top left corner of a tile on the sheet.
    int x, y;
  };
  // Positions are worked out before drawing, because the sheet's height must be known when its
  // surface is created.
  std::vector<Place> places;
  // The first row starts below the title, whose baseline is at 26.
  int x = kGap, y = 40, rowH = 0;
  for (const Entry& e : items) {
    // Narrow items still get 150 pixels so that the label has some room. Six such tiles fit in a
    // row, the last starting at 810 and ending at 960.
    int tw = std::max(e.w * e.scale, 150), th = e.h * e.scale + kLabelHeight;
    // The second test keeps a tile wider than the sheet from leaving an empty row before it.
    if (x + tw > kSheetWidth - kGap && x > kGap) {
      x = kGap;
      y += rowH + kGap;
      rowH = 0;
    }
    places.push_back({x, y});
    x += tw + kGap;
    rowH = std::max(rowH, th);
  }
  // With an empty list this is 40 + 0 + 10 = 50, just the title strip.
  int height = y + rowH + kGap;
  cairo_surface_t* sheet = cairo_image_surface_create(CAIRO_FORMAT_RGB24, kSheetWidth, height);
  cairo_t* cr = cairo_create(sheet);
  cairo_set_source_rgb(cr, 0.97, 0.97, 0.95);
  cairo_paint(cr);
  cairo_select_font_face(cr, "Liberation Sans", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
  cairo_set_font_size(cr, 18);
  cairo_set_source_rgb(cr, 0.1, 0.1, 0.2);
  cairo_move_to(cr, kGap, 26);
  std::string title = argc > 3 ? argv[3] : argv[1];
  title += "  (" + std::to_string(items.size()) + " items)";
  cairo_show_text(cr, title.c_str());
  for (size_t i = 0; i < items.size(); ++i) {
    const Entry& e = items[i];
    cairo_save(cr);
    // Moving before scaling keeps the position in sheet pixels; the other way round it would be
    // doubled too.
    cairo_translate(cr, places[i].x, places[i].y);
    cairo_scale(cr, e.scale, e.scale);
    cairo_set_source_surface(cr, e.picture, 0, 0);
    // Applies to the source pattern just set, so it must follow that call. It keeps doubled pixels
    // sharp.
    cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_NEAREST);
    cairo_paint(cr);
    cairo_restore(cr);
    // The restore above removed the scale, so the line is one pixel wide. The half-pixel shift
    // centres it on the pixels just outside the picture: a tile at x 10 gets its left edge in
    // column 9.
    cairo_rectangle(cr, places[i].x - 0.5, places[i].y - 0.5, e.w * e.scale + 1, e.h * e.scale + 1);
    cairo_set_source_rgba(cr, 0, 0, 0, 0.25);
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
    int ly = places[i].y + e.h * e.scale + 11;
    cairo_set_font_size(cr, 9);
    cairo_select_font_face(cr, "Liberation Sans", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
    cairo_set_source_rgb(cr, 0.1, 0.1, 0.3);
    cairo_move_to(cr, places[i].x, ly);
    cairo_show_text(cr, e.name.c_str());
    char info[96];
    // The joined key string is a temporary that lives until the end of this statement, so its
    // c_str() is still valid during the call. Text too long for the buffer is cut off.
    std::snprintf(info, sizeof info, "%dx%d @%d,%d %s t%d", e.w, e.h, e.x, e.y,
                  e.key < 0 ? "no key"
                            : ("key #" +
                               [&] {
                                 char b[8];
                                 // Prints the low byte first, which turns the key back into RRGGBB
                                 // order: 0x0080FF shows as FF8000.
                                 std::snprintf(b, sizeof b, "%02lX%02lX%02lX", e.key & 0xFF, (e.key >> 8) & 0xFF,
                                               (e.key >> 16) & 0xFF);
                                 return std::string(b);
                               }())
                                  .c_str(),
                  e.store);
    cairo_select_font_face(cr, "Liberation Sans", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_NORMAL);
    cairo_set_source_rgb(cr, 0.35, 0.35, 0.4);
    cairo_move_to(cr, places[i].x, ly + 11);
    cairo_show_text(cr, info);
  }
  cairo_destroy(cr);
  bool ok = cairo_surface_write_to_png(sheet, argv[2]) == CAIRO_STATUS_SUCCESS;
  cairo_surface_destroy(sheet);
  // Released before the result is checked, so a failed write frees the pictures as well.
  for (Entry& e : items) cairo_surface_destroy(e.picture);
  if (!ok) {
    std::fprintf(stderr, "kolva-contact: cannot write %s\n", argv[2]);
    return 1;
  }
  return 0;
}
