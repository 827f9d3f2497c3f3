#include "gdi/FontInstance.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_ADVANCES_H
#include FT_SIZES_H
#include FT_SYNTHESIS_H
#include FT_TRUETYPE_TABLES_H

#include <algorithm>
#include <cmath>
#include <cstring>

namespace kolva::gdi {

namespace {

constexpr int kDefaultCellHeight = 13;
constexpr LONG kMaxPixels = 1024;

struct FaceUnits {
  double upem;
  double ascent;  // font units above the baseline of the cell
  double cell;    // ascent + descent of the cell
  double avgWidth;
};

// The average width of text as GDI's fonts state it: the lowercase letters
// and the space weighted by how often they occur in English. Newer fonts
// store the plain mean of all their glyphs instead, wider by a quarter for
// the same letters, which would narrow every font asked for by width.
double WeightedAverageWidth(FT_Face face) {
  static constexpr int kWeights[27] = {64, 14, 27, 35, 100, 20, 14, 42, 63, 3, 6,  35, 20, 56,
                                       56, 17, 4,  49, 56,  71, 31, 10, 18, 3, 18, 2,  166};
  double sum = 0;
  for (int i = 0; i < 27; ++i) {
    const FT_ULong code = i < 26 ? 'a' + i : ' ';
    const FT_UInt glyph = FT_Get_Char_Index(face, code);
    FT_Fixed advance = 0;
    if (!glyph || FT_Get_Advance(face, glyph, FT_LOAD_NO_SCALE, &advance) != 0) return 0;
    sum += static_cast<double>(advance) * kWeights[i];
  }
  return sum / 1000.0;
}

FaceUnits UnitsOf(FT_Face face) {
  FaceUnits u{};
  u.upem = face->units_per_EM ? face->units_per_EM : 1000;
  const TT_OS2* os2 = static_cast<const TT_OS2*>(FT_Get_Sfnt_Table(face, FT_SFNT_OS2));
  if (os2 && os2->version != 0xFFFF && os2->usWinAscent + os2->usWinDescent > 0) {
    // The cell that GDI uses: the Windows ascent and descent.
    u.ascent = os2->usWinAscent;
    u.cell = (double)os2->usWinAscent + os2->usWinDescent;
    u.avgWidth = os2->xAvgCharWidth;
    if (const double weighted = WeightedAverageWidth(face); weighted > 0) u.avgWidth = weighted;
  } else {
    u.ascent = face->ascender;
    u.cell = (double)face->ascender - face->descender;
    if (u.cell <= 0) {
      u.ascent = u.upem * 0.8;
      u.cell = u.upem;
    }
  }
  return u;
}

}  // namespace

std::shared_ptr<CFontInstance> CFontInstance::Create(FT_Face face, const LOGFONTW& lf, bool embolden) {
  if (!face) return nullptr;
  std::shared_ptr<CFontInstance> f(new CFontInstance());
  f->m_face = face;
  f->m_embolden = embolden;
  if (FT_New_Size(face, &f->m_size) != 0) {
    f->m_size = nullptr;
    return nullptr;
  }
  FaceUnits u = UnitsOf(face);
  // Far beyond any text on a 240 by 320 screen; refused rather than rendered.
  if (lf.lfHeight < -kMaxPixels || lf.lfHeight > kMaxPixels || lf.lfWidth < -kMaxPixels || lf.lfWidth > kMaxPixels)
    return nullptr;

  // A positive height is the whole cell, a negative one the em size.
  double ppemY;
  int height;
  // Whole pixels per em, as GDI scales: the hinting is made for them.
  if (lf.lfHeight > 0) {
    height = lf.lfHeight;
    ppemY = std::round(height * u.upem / u.cell);
  } else if (lf.lfHeight < 0) {
    ppemY = -(double)lf.lfHeight;
    height = (int)std::lround(u.cell * ppemY / u.upem);
  } else {
    height = kDefaultCellHeight;
    ppemY = std::round(height * u.upem / u.cell);
  }
  height = std::max(height, 1);
  ppemY = std::max(ppemY, 1.0);
  double ppemX = ppemY;
  if (u.avgWidth <= 0) u.avgWidth = u.upem * 0.5;
  double naturalAvg = u.avgWidth * ppemY / u.upem;
  if (lf.lfWidth != 0 && naturalAvg > 0)
    ppemX = std::max(1.0, std::round(ppemY * std::abs((double)lf.lfWidth) / naturalAvg));

  if (FT_Activate_Size(f->m_size) != 0) return nullptr;
  FT_F26Dot6 w26 = std::max<FT_F26Dot6>(64, (FT_F26Dot6)std::lround(ppemX * 64));
  FT_F26Dot6 h26 = std::max<FT_F26Dot6>(64, (FT_F26Dot6)std::lround(ppemY * 64));
  if (FT_Set_Char_Size(face, w26, h26, 72, 72) != 0) {
    // Bitmap-only faces: take the nearest strike.
    if (face->num_fixed_sizes <= 0 || FT_Select_Size(face, 0) != 0) return nullptr;
  }

  FontMetrics& m = f->m_metrics;
  m.height = height;
  m.ascent = std::min(height, (int)std::lround(u.ascent * ppemY / u.upem));
  m.descent = height - m.ascent;
  m.internalLeading = std::max(0, height - (int)std::lround(ppemY));
  m.avgCharWidth = std::max(1, (int)std::lround(lf.lfWidth != 0 ? std::abs((double)lf.lfWidth) : naturalAvg));
  m.weight = lf.lfWeight ? lf.lfWeight : FW_NORMAL;
  m.italic = lf.lfItalic != 0;
  m.underline = lf.lfUnderline != 0;
  m.strikeOut = lf.lfStrikeOut != 0;
  m.maxCharWidth = (int)std::lround((double)face->max_advance_width * ppemX / u.upem);
  if (m.maxCharWidth < m.avgCharWidth) m.maxCharWidth = m.avgCharWidth;
  return f;
}

CFontInstance::~CFontInstance() {
  if (m_size) FT_Done_Size(m_size);
}

bool CFontInstance::Activate() const { return m_size && FT_Activate_Size(m_size) == 0; }

const Glyph& CFontInstance::GetGlyph(char32_t ch) {
  auto it = m_glyphs.find(ch);
  if (it != m_glyphs.end()) return it->second;
  Glyph g;
  // Control characters take no room and show nothing.
  if (ch >= 0x20 && Activate()) {
    FT_UInt index = FT_Get_Char_Index(m_face, ch);
    if (FT_Load_Glyph(m_face, index, FT_LOAD_TARGET_MONO) == 0) {
      FT_GlyphSlot slot = m_face->glyph;
      if (m_embolden) FT_GlyphSlot_Embolden(slot);
      if (FT_Render_Glyph(slot, FT_RENDER_MODE_MONO) == 0 && slot->bitmap.pixel_mode == FT_PIXEL_MODE_MONO) {
        const FT_Bitmap& b = slot->bitmap;
        g.left = slot->bitmap_left;
        g.top = slot->bitmap_top;
        g.width = (int)b.width;
        g.rows = (int)b.rows;
        g.pitch = (g.width + 7) / 8;
        g.bits.resize((size_t)g.pitch * g.rows);
        for (int y = 0; y < g.rows; ++y) {
          const uint8_t* src = b.buffer + (ptrdiff_t)y * b.pitch;
          if (b.pitch < 0) src = b.buffer + (ptrdiff_t)(g.rows - 1 - y) * -b.pitch;
          std::memcpy(&g.bits[(size_t)y * g.pitch], src, g.pitch);
        }
      }
      g.advance = (int)((slot->advance.x + 32) >> 6);
    }
  }
  return m_glyphs.emplace(ch, std::move(g)).first->second;
}

}  // namespace kolva::gdi
