// One font at one size: a FreeType face scaled to a LOGFONT's cell height and
// average width, its metrics in GDI terms, and its one-bit glyphs, cached.
#pragma once

#include "platform/gdi.h"

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

typedef struct FT_FaceRec_* FT_Face;
typedef struct FT_SizeRec_* FT_Size;

namespace kolva::gdi {

struct Glyph {
  int left = 0;  // from the pen position to the first column
  int top = 0;   // from the baseline up to the first row
  int width = 0;
  int rows = 0;
  int pitch = 0;    // bytes per row of bits, most significant bit first
  int advance = 0;  // whole pixels
  std::vector<uint8_t> bits;
  bool Set(int x, int y) const { return (bits[(size_t)y * pitch + (x >> 3)] >> (7 - (x & 7))) & 1; }
};

struct FontMetrics {
  int height = 0;
  int ascent = 0;
  int descent = 0;
  int internalLeading = 0;
  int avgCharWidth = 0;
  int maxCharWidth = 0;
  int weight = FW_NORMAL;
  bool italic = false;
  bool underline = false;
  bool strikeOut = false;
};

class CFontInstance {
 public:
  // face stays owned by the font library. Returns null when the face
  // cannot be scaled.
  static std::shared_ptr<CFontInstance> Create(FT_Face face, const LOGFONTW& lf, bool embolden);
  ~CFontInstance();

  const FontMetrics& Metrics() const { return m_metrics; }
  // The caller holds the GDI lock.
  const Glyph& GetGlyph(char32_t ch);

 private:
  CFontInstance() = default;
  bool Activate() const;

  FT_Face m_face = nullptr;
  FT_Size m_size = nullptr;
  bool m_embolden = false;
  FontMetrics m_metrics;
  std::unordered_map<char32_t, Glyph> m_glyphs;
};

}  // namespace kolva::gdi
