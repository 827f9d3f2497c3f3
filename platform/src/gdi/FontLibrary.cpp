#include "gdi/FontLibrary.h"

#include "gdi/FontInstance.h"

#include <fontconfig/fontconfig.h>
#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <tuple>
#include <vector>

namespace kolva::gdi {

namespace {

// The handheld's faces and the free faces that stand in for them. Arial and
// Arial Narrow have metric-compatible twins, so texts fit the same boxes.
// The score digits come in the poster face and the comic face at 11 to 14
// pixels, drawn one bit deep: there a condensed bold sans and a bold serif
// read well where the free look-alikes break up into thin outlines. The
// poster face is a heavy face by design, so it is always bold.
struct StandIn {
  const char* deviceFace;
  const char* family;
  int forcedWeight;  // 0: as asked
};
constexpr StandIn kStandIns[] = {
    {"Arial", "Liberation Sans", 0},
    {"Arial Narrow", "Liberation Sans Narrow", 0},
    {"Arial Rounded MT Bold", "Liberation Sans", FW_BOLD},
    {"Comic Sans MS", "DejaVu Sans Condensed", 0},
    {"Century Schoolbook", "TeX Gyre Schola", 0},
    {"Century Old Style Std", "C059", 0},
    {"PosterBodoni BT", "Liberation Serif", FW_BOLD},
    {"Tahoma", "DejaVu Sans", 0},
    {"Times New Roman", "Liberation Serif", 0},
    {"Courier New", "Liberation Mono", 0},
};

std::string Lower(std::string s) {
  for (char& c : s) c = (char)std::tolower((unsigned char)c);
  return s;
}

struct FaceKey {
  std::string path;
  int index;
  bool operator<(const FaceKey& o) const { return std::tie(path, index) < std::tie(o.path, o.index); }
};

struct PrivateFace {
  std::string familyLower;
  std::string path;
  int index;
  bool bold;
  bool italic;
};

struct PrivateFile {
  std::string path;  // as given the first time
  int count = 0;
  std::vector<PrivateFace> faces;
};

// Holds each value that FontInstance::Create reads, so requests with equal keys can share one
// instance. A new input to Create must be added here and to the comparison.
struct InstanceKey {
  std::string path;
  int index;
  LONG height, width, weight;
  bool italic, underline, strikeOut, embolden;
  bool operator<(const InstanceKey& o) const {
    return std::tie(path, index, height, width, weight, italic, underline, strikeOut, embolden) <
           std::tie(o.path, o.index, o.height, o.width, o.weight, o.italic, o.underline, o.strikeOut, o.embolden);
  }
};

struct Library {
  FT_Library ft = nullptr;
  FcConfig* fc = nullptr;  // our own, so that it can be released at exit
  std::map<FaceKey, FT_Face> faces;
  std::map<std::string, PrivateFile> privateFiles;  // by lower-case path
  std::map<InstanceKey, std::weak_ptr<CFontInstance>> instances;
};

void ReleaseFontConfig();

// Never destroyed: faces and sizes stay valid for fonts that outlive
// static destruction.
Library& Lib() {
  static Library* lib = [] {
    auto* l = new Library();
    if (FT_Init_FreeType(&l->ft) != 0) l->ft = nullptr;
    l->fc = FcInitLoadConfigAndFonts();
    if (l->fc) std::atexit(ReleaseFontConfig);
    return l;
  }();
  return *lib;
}

// fontconfig keeps what it matched in its configuration; give it back.
void ReleaseFontConfig() {
  Library& lib = Lib();
  if (lib.fc) FcConfigDestroy(lib.fc);
  // Nulled so that a lookup during later exit code fails in MatchSystem instead of using a
  // destroyed configuration.
  lib.fc = nullptr;
}

// Usable faces stay open in the map for the life of the process, so instances may keep the raw
// pointer.
FT_Face OpenFace(const std::string& path, int index) {
  Library& lib = Lib();
  if (!lib.ft) return nullptr;
  FaceKey key{path, index};
  auto it = lib.faces.find(key);
  if (it != lib.faces.end()) return it->second;
  FT_Face face = nullptr;
  if (FT_New_Face(lib.ft, path.c_str(), index, &face) != 0) face = nullptr;
  if (face && !FT_IS_SCALABLE(face) && face->num_fixed_sizes <= 0) {
    FT_Done_Face(face);
    face = nullptr;
  }
  // Failures are cached too, so a broken file is not reopened per font.
  lib.faces[key] = face;
  return face;
}

std::string Utf8FaceName(const WCHAR* name) {
  std::string out;
  for (int i = 0; i < LF_FACESIZE && name[i]; ++i) {
    char32_t c = name[i];
    if (c < 0x80) {
      out += (char)c;
    } else if (c < 0x800) {
      // Two-byte form: 0xE9 becomes 0xC0 | 3 = 0xC3 and 0x80 | 0x29 = 0xA9.
      out += (char)(0xC0 | (c >> 6));
      out += (char)(0x80 | (c & 0x3F));
    } else {
      out += (char)(0xE0 | (c >> 12));
      out += (char)(0x80 | ((c >> 6) & 0x3F));
      out += (char)(0x80 | (c & 0x3F));
    }
  }
  return out;
}

// The result points into privateFiles and is good until that file is removed.
const PrivateFace* FindPrivate(const std::string& familyLower, bool bold, bool italic) {
  const PrivateFace* best = nullptr;
  int bestScore = -1;
  for (auto& [k, file] : Lib().privateFiles) {
    for (const PrivateFace& f : file.faces) {
      if (f.familyLower != familyLower) continue;
      // Weight counts more than slant: for bold italic, an upright bold scores 2 and a regular
      // italic 1. Starting from -1, even a face scoring 0 is taken, so a private family beats the
      // system fonts whatever its style; ties keep the first found.
      int score = (f.bold == bold ? 2 : 0) + (f.italic == italic ? 1 : 0);
      if (score > bestScore) {
        best = &f;
        bestScore = score;
      }
    }
  }
  return best;
}

// The first Liberation release carries hinting made for one-bit rendering
// (stems two pixels wide in bold, advances as on the handheld); its
// successor hints thin. Take the older file of the same name when both are
// installed.
std::string PreferredFile(const std::string& path) {
  const std::string newer = "/truetype/liberation2/", older = "/truetype/liberation/";
  size_t at = path.find(newer);
  if (at == std::string::npos) return path;
  std::string candidate = path.substr(0, at) + older + path.substr(at + newer.size());
  // Opening the candidate is the test for its presence; the caller gets the original path if that
  // fails.
  FILE* f = std::fopen(candidate.c_str(), "rb");
  if (!f) return path;
  std::fclose(f);
  return candidate;
}

// fontconfig's best match for a family, weight and slant; false when none.
bool MatchSystem(const std::string& family, int weight, bool italic, std::string* path, int* index,
                 bool* embolden) {
  FcConfig* config = Lib().fc;
  if (!config) return false;
  FcPattern* pat = FcPatternCreate();
  if (!pat) return false;
  if (!family.empty()) FcPatternAddString(pat, FC_FAMILY, (const FcChar8*)family.c_str());
  // fontconfig has its own weight scale, on which 400 is 80 and 700 is 200.
  FcPatternAddInteger(pat, FC_WEIGHT, FcWeightFromOpenType(weight));
  FcPatternAddInteger(pat, FC_SLANT, italic ? FC_SLANT_ITALIC : FC_SLANT_ROMAN);
  FcPatternAddBool(pat, FC_SCALABLE, FcTrue);
  // Both substitutions have to run before FcFontMatch, which then returns the closest font it has,
  // not necessarily the family asked for.
  FcConfigSubstitute(config, pat, FcMatchPattern);
  FcDefaultSubstitute(pat);
  FcResult result = FcResultNoMatch;
  FcPattern* match = FcFontMatch(config, pat, &result);
  FcPatternDestroy(pat);
  if (!match) return false;
  FcChar8* file = nullptr;
  int idx = 0;
  FcBool emb = FcFalse;
  // file points into match, so the path is copied before match is destroyed. The outputs are left
  // alone when no file is found.
  bool ok = FcPatternGetString(match, FC_FILE, 0, &file) == FcResultMatch && file;
  if (ok) {
    *path = PreferredFile((const char*)file);
    if (FcPatternGetInteger(match, FC_INDEX, 0, &idx) != FcResultMatch) idx = 0;
    *index = idx;
    if (FcPatternGetBool(match, FC_EMBOLDEN, 0, &emb) != FcResultMatch) emb = FcFalse;
    *embolden = emb == FcTrue;
  }
  FcPatternDestroy(match);
  return ok;
}

}  // namespace

std::string StandInFamily(const std::string& faceName, int* forcedWeight) {
  std::string lower = Lower(faceName);
  for (const StandIn& s : kStandIns) {
    // Names are compared whole and without regard to case, so Arial does not catch Arial Narrow.
    if (Lower(s.deviceFace) == lower) {
      if (forcedWeight) *forcedWeight = s.forcedWeight;
      return s.family;
    }
  }
  if (forcedWeight) *forcedWeight = 0;
  return faceName;
}

std::shared_ptr<CFontInstance> ResolveFont(const LOGFONTW& lfIn) {
  LOGFONTW lf = lfIn;
  std::string face = Utf8FaceName(lf.lfFaceName);
  if (face.empty()) face = "Tahoma";
  int weight = lf.lfWeight > 0 ? std::clamp<LONG>(lf.lfWeight, 1, 1000) : FW_NORMAL;
  bool bold = weight >= FW_SEMIBOLD;
  bool italic = lf.lfItalic != 0;

  std::string path;
  int index = 0;
  bool embolden = false;
  if (const PrivateFace* p = FindPrivate(Lower(face), bold, italic)) {
    path = p->path;
    index = p->index;
    embolden = bold && !p->bold;
  } else {
    int forced = 0;
    std::string family = StandInFamily(face, &forced);
    if (forced) weight = forced;
    if (!MatchSystem(family, weight, italic, &path, &index, &embolden) &&
        !MatchSystem("sans-serif", weight, italic, &path, &index, &embolden)) {
      return nullptr;
    }
  }
  lf.lfWeight = weight;

  Library& lib = Lib();
  InstanceKey key{path,    index, lf.lfHeight, lf.lfWidth, weight, italic, lf.lfUnderline != 0, lf.lfStrikeOut != 0,
                  embolden};
  auto it = lib.instances.find(key);
  if (it != lib.instances.end()) {
    if (auto live = it->second.lock()) return live;
  }
  FT_Face ftFace = OpenFace(path, index);
  auto inst = CFontInstance::Create(ftFace, lf, embolden);
  if (inst) lib.instances[key] = inst;
  return inst;
}

int AddFontFile(const std::string& hostPath) {
  Library& lib = Lib();
  if (!lib.ft || hostPath.empty()) return 0;
  std::string key = Lower(hostPath);
  auto it = lib.privateFiles.find(key);
  if (it != lib.privateFiles.end()) {
    it->second.count++;
    return (int)it->second.faces.size();
  }
  PrivateFile file;
  file.path = hostPath;
  FT_Face probe = OpenFace(hostPath, 0);
  if (!probe) return 0;
  long numFaces = probe->num_faces;
  for (long i = 0; i < numFaces && i < 16; ++i) {
    FT_Face f = i == 0 ? probe : OpenFace(hostPath, (int)i);
    if (!f || !f->family_name) continue;
    file.faces.push_back(PrivateFace{Lower(f->family_name), hostPath, (int)i,
                                     (f->style_flags & FT_STYLE_FLAG_BOLD) != 0,
                                     (f->style_flags & FT_STYLE_FLAG_ITALIC) != 0});
  }
  if (file.faces.empty()) return 0;
  file.count = 1;
  int n = (int)file.faces.size();
  lib.privateFiles.emplace(key, std::move(file));
  return n;
}

// A file added twice needs two removals before it is forgotten.
bool RemoveFontFile(const std::string& hostPath) {
  Library& lib = Lib();
  auto it = lib.privateFiles.find(Lower(hostPath));
  if (it == lib.privateFiles.end()) return false;
  // Fonts already created keep their face; only new lookups stop finding it.
  if (--it->second.count <= 0) lib.privateFiles.erase(it);
  return true;
}

}  // namespace kolva::gdi
