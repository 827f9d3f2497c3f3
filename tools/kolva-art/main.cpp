// kolva-art: renders the items of one skin script into PNG files and lists
// them for the skin packer and the contact sheet.
//
//   kolva-art SCRIPT OUTDIR LIST [MANIFEST]
//
// LIST gets one line per item: name, x, y, width, height, colour key
// (COLORREF, -1 for none), storage type and PNG path, separated by tabs.
// MANIFEST, when given, is the same list in the form `kolva-skin build` reads.
#include <sys/stat.h>

#include <cairo.h>
#include <fontconfig/fontconfig.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>

#include "Renderer.h"
#include "Script.h"

namespace {

// Names are quoted, since some keyboard keys are named "#" or '"'.
std::string Quoted(const std::string& s) {
  std::string out = "\"";
  for (char c : s) {
    if (c == '"' || c == '\\') out += '\\';
    out += c;
  }
  return out + "\"";
}

bool WriteManifest(const std::vector<art::RenderedItem>& made, const std::string& path) {
  std::string tmp = path + ".tmp";
  std::ofstream m(tmp);
  for (const art::RenderedItem& r : made) {
    m << Quoted(r.name) << " file=" << Quoted(r.file) << " type=" << r.store << " x=" << r.x << " y=" << r.y;
    if (r.key < 0)
      m << " key=none\n";
    else
      m << " key=" << (r.key & 0xFF) << ',' << ((r.key >> 8) & 0xFF) << ',' << ((r.key >> 16) & 0xFF) << '\n';
  }
  m.close();
  return m && std::rename(tmp.c_str(), path.c_str()) == 0;
}

}  // namespace

namespace {

// cairo and fontconfig keep font caches for the process's life; free them
// so that leak checkers see only our own allocations.
void ReleaseFontCaches() {
  cairo_debug_reset_static_data();
  FcFini();
}

}  // namespace

int main(int argc, char** argv) {
  std::atexit(ReleaseFontCaches);
  if (argc != 4 && argc != 5) {
    std::fprintf(stderr, "usage: kolva-art SCRIPT OUTDIR LIST [MANIFEST]\n");
    return 2;
  }
  art::Script script;
  std::string error;
  if (!art::LoadScript(argv[1], script, error)) {
    std::fprintf(stderr, "kolva-art: %s\n", error.c_str());
    return 1;
  }
  mkdir(argv[2], 0755);
  std::vector<art::RenderedItem> made;
  if (!art::RenderScript(script, argv[2], made, error)) {
    std::fprintf(stderr, "kolva-art: %s\n", error.c_str());
    return 1;
  }
  std::string tmp = std::string(argv[3]) + ".tmp";
  std::ofstream list(tmp);
  for (const art::RenderedItem& r : made)
    list << r.name << '\t' << r.x << '\t' << r.y << '\t' << r.w << '\t' << r.h << '\t' << r.key << '\t' << r.store
         << '\t' << r.file << '\n';
  list.close();
  if (!list || std::rename(tmp.c_str(), argv[3]) != 0) {
    std::fprintf(stderr, "kolva-art: cannot write %s\n", argv[3]);
    return 1;
  }
  if (argc == 5 && !WriteManifest(made, argv[4])) {
    std::fprintf(stderr, "kolva-art: cannot write %s\n", argv[4]);
    return 1;
  }
  return 0;
}
