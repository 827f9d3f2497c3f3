// One row of styled text (help pages, tournament texts): its own copy of a
// narrow text and the font of its style. The font belongs to the owner's
// font registry, not to the row.
#pragma once

#include <string>
#include <string_view>

#include "platform/gdi.h"

class CTextRow {
 public:
  // A null text is an empty row.
  CTextRow(const char* text, HFONT font);

  const char* GetText() const { return m_text.c_str(); }
  const std::string& Text() const { return m_text; }
  HFONT GetFont() const { return m_font; }

  // The text in wide characters (device code page), however long the row.
  std::u16string GetWideText() const;

 private:
  std::string m_text;
  HFONT m_font;
};
