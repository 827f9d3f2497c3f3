/*
 * Maps names to font descriptions and turns a description into a GDI font when GetFont first asks
 * for it. Later calls return the same handle, which the registry deletes in its destructor, so
 * callers must neither delete it nor use it afterwards.
 */
#include "framework/ui/FontRegistry.h"

#include "framework/ui/LogFont.h"

CFontRegistry::CFontRegistry() = default;

CFontRegistry::~CFontRegistry() {
  for (auto& entry : m_fonts) {
    if (entry.second.created && entry.second.font) DeleteObject(entry.second.font);
  }
}

int CFontRegistry::AddFont(const char* name, LPCWSTR face, LONG height, LONG width, LONG weight, BYTE italic,
                           BYTE underline, BYTE strikeOut, LONG escapement, LONG orientation, BYTE charSet,
                           BYTE outPrecision, BYTE clipPrecision, BYTE quality, BYTE pitchAndFamily) {
  if (!name) return 0;
  FontRecord record{MakeLogFont(face, height, width, weight, italic, underline, strikeOut, escapement, orientation,
                                charSet, outPrecision, clipPrecision, quality, pitchAndFamily),
                    0, nullptr};
  // emplace does not overwrite, so handles already given out for this name stay valid.
  return m_fonts.emplace(name, record).second ? 1 : 0;
}

HFONT CFontRegistry::GetFont(const char* name) {
  if (!name) return nullptr;
  auto it = m_fonts.find(name);
  if (it == m_fonts.end()) return nullptr;
  FontRecord& record = it->second;
  if (!record.created) {
    record.font = CreateFontIndirectW(&record.logFont);
    if (!record.font) return nullptr;
    // Set only after success, so a failed creation is not remembered.
    record.created = 1;
  }
  return record.font;
}
