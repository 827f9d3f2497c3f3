#include "framework/ui/TextRow.h"

#include "platform/strings.h"

CTextRow::CTextRow(const char* text, HFONT font) : m_text(text ? text : ""), m_font(font) {}

// Converted at its own length: a row longer than any fixed buffer keeps all
// of its text.
std::u16string CTextRow::GetWideText() const { return NarrowToWide(m_text); }
