// Breaking a text into the lines that DrawTextW shows, and measuring runs.
#pragma once

#include "platform/gdi.h"

#include <string>
#include <vector>

namespace kolva::gdi {

class CFontInstance;

// A text decoded to code points, with the characters that an '&' prefix
// marks for underlining.
struct ShapedText {
  std::u32string chars;
  std::vector<bool> underlined;
};

// count < 0: up to the terminator. Without DT_NOPREFIX, "&x" shows x
// underlined and "&&" shows one '&'.
ShapedText DecodeText(LPCWSTR text, int count, bool prefixes);

struct TextLine {
  size_t start = 0;
  size_t length = 0;
  int width = 0;
};

int MeasureRun(CFontInstance& font, const char32_t* s, size_t n);

// Lines of the text for a rectangle maxWidth wide, by the DT_ flags:
// DT_SINGLELINE gives one line; otherwise line breaks start new lines and
// DT_WORDBREAK wraps between words (a word wider than the rectangle stays
// whole on its own line).
std::vector<TextLine> LayoutLines(CFontInstance& font, const std::u32string& text, int maxWidth, UINT format);

}  // namespace kolva::gdi
