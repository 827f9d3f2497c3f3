/*
 * Turns UTF-16 text into code points and cuts them into measured lines. DecodeText comes first;
 * LayoutLines then splits its characters at line breaks and, with DT_WORDBREAK, passes each
 * paragraph to WrapParagraph. Lines are offsets and lengths in the decoded text, not in the UTF-16
 * input, so they also index the underline flags.
 */
#include "gdi/TextLayout.h"

#include "gdi/FontInstance.h"

namespace kolva::gdi {

namespace {

bool IsSpace(char32_t c) { return c == U' ' || c == U'\t'; }
bool IsBreak(char32_t c) { return c == U'\n' || c == U'\r'; }

void WrapParagraph(CFontInstance& font, const std::u32string& t, size_t begin, size_t end, int maxWidth,
                   std::vector<TextLine>& out) {
  size_t i = begin;
  bool firstLine = true;
  while (true) {
    // Spaces where a wrapped line starts are eaten by the break.
    if (!firstLine)
      while (i < end && IsSpace(t[i])) ++i;
    TextLine line;
    line.start = i;
    int width = 0;       // up to the last word placed
    size_t lineEnd = i;  // end of the last word placed
    size_t j = i;
    bool placed = false;
    // Each step takes the spaces before a word together with the word. With 5-pixel advances and
    // maxWidth 40, "aaa bbb ccc" grows to 15, then 35; 55 is too wide, so the line keeps 7
    // characters and "ccc" starts the next one.
    while (j < end) {
      size_t spaceEnd = j;
      while (spaceEnd < end && IsSpace(t[spaceEnd])) ++spaceEnd;
      size_t wordEnd = spaceEnd;
      while (wordEnd < end && !IsSpace(t[wordEnd])) ++wordEnd;
      int candidate = width + MeasureRun(font, &t[j], wordEnd - j);
      // The first word is placed whatever its width, so each line makes progress and the outer
      // loop ends.
      if (placed && candidate > maxWidth) break;
      width = candidate;
      lineEnd = wordEnd;
      placed = true;
      j = wordEnd;
    }
    line.length = lineEnd - line.start;
    line.width = width;
    out.push_back(line);
    firstLine = false;
    i = lineEnd;
    size_t k = i;
    while (k < end && IsSpace(t[k])) ++k;
    // Leftover spaces alone do not open another line.
    if (k >= end) break;
  }
}

}  // namespace

ShapedText DecodeText(LPCWSTR text, int count, bool prefixes) {
  ShapedText out;
  if (!text) return out;
  size_t n = 0;
  if (count < 0) {
    while (text[n]) ++n;
  } else {
    n = (size_t)count;
  }
  bool underlineNext = false;
  for (size_t i = 0; i < n; ++i) {
    char32_t c = text[i];
    // A surrogate pair becomes one code point: D83D DE00 gives 0x1F600. An unpaired half passes
    // through unchanged.
    if (c >= 0xD800 && c < 0xDC00 && i + 1 < n && text[i + 1] >= 0xDC00 && text[i + 1] < 0xE000) {
      c = 0x10000 + ((c - 0xD800) << 10) + (text[i + 1] - 0xDC00);
      ++i;
    }
    if (prefixes && c == U'&' && !underlineNext) {
      underlineNext = true;
      continue;
    }
    out.chars.push_back(c);
    out.underlined.push_back(underlineNext && c != U'&');
    underlineNext = false;
  }
  return out;
}

int MeasureRun(CFontInstance& font, const char32_t* s, size_t n) {
  int w = 0;
  for (size_t i = 0; i < n; ++i) w += font.GetGlyph(s[i]).advance;
  return w;
}

std::vector<TextLine> LayoutLines(CFontInstance& font, const std::u32string& text, int maxWidth, UINT format) {
  std::vector<TextLine> lines;
  if (format & DT_SINGLELINE) {
    lines.push_back(TextLine{0, text.size(), MeasureRun(font, text.data(), text.size())});
    return lines;
  }
  size_t begin = 0;
  while (true) {
    size_t end = begin;
    while (end < text.size() && !IsBreak(text[end])) ++end;
    if (format & DT_WORDBREAK) {
      WrapParagraph(font, text, begin, end, maxWidth, lines);
    } else {
      lines.push_back(TextLine{begin, end - begin, MeasureRun(font, &text[begin], end - begin)});
    }
    // Tested after the line is stored, so empty text gives one empty line and "a\n" gives two
    // lines.
    if (end >= text.size()) break;
    // "\r\n" is one break.
    begin = end + ((text[end] == U'\r' && end + 1 < text.size() && text[end + 1] == U'\n') ? 2 : 1);
  }
  return lines;
}

}  // namespace kolva::gdi
