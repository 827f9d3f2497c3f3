#include "online/client/TournamentText.h"

namespace {

// The next row of at most limit characters from pos: cut back after its
// last space when it takes the full limit and does not end in one. kNoSpace when it
// would have to be cut and holds no space.
constexpr size_t kNoSpace = static_cast<size_t>(-1);

size_t RowLength(const std::u16string& text, size_t pos, size_t limit) {
  const size_t left = text.size() - pos;
  if (left < limit) return left;
  if (text[pos + limit - 1] == u' ') return limit;
  const size_t space = text.rfind(u' ', pos + limit - 1);
  if (space == std::u16string::npos || space < pos) return kNoSpace;
  return space - pos + 1;
}

// Rows of limit characters from pos to the end; a row without a space is
// cut hard so that every character is placed.
void AppendRows(const std::u16string& text, size_t pos, size_t limit, std::vector<std::u16string>* rows) {
  if (limit == 0) limit = 1;
  while (pos < text.size()) {
    size_t n = RowLength(text, pos, limit);
    if (n == kNoSpace) n = limit;
    rows->push_back(text.substr(pos, n));
    pos += n;
  }
}

}  // namespace

std::vector<std::u16string> SplitPlainRows(const std::u16string& text) {
  std::vector<std::u16string> rows;
  AppendRows(text, 0, kPlainRowChars, &rows);
  return rows;
}

int CountFittingChars(const std::u16string& text, int width, const MeasureFn& measure) {
  if (width <= 0) return 0;
  for (size_t n = 1; n <= text.size(); ++n) {
    if (measure(text.c_str(), static_cast<int>(n)) >= width) return static_cast<int>(n);
  }
  return static_cast<int>(text.size()) + 1;
}

LogoRows WrapBesideLogo(const std::u16string& text, int logoWidth, int logoHeight, const MeasureFn& measure) {
  LogoRows out;
  size_t pos = 0;
  const int beside = CountFittingChars(text, kLogoCardWidth - logoWidth, measure);
  while (beside > 0 && pos < text.size()) {
    const size_t n = RowLength(text, pos, static_cast<size_t>(beside));
    // A word wider than the room beside the logo goes under it.
    if (n == kNoSpace) break;
    out.rows.push_back(text.substr(pos, n));
    pos += n;
    out.besideHeight += kLogoRowHeight;
    if (pos >= text.size()) return out;
    if (out.besideHeight >= logoHeight - kLogoRowHeight) break;
  }
  const std::u16string rest = text.substr(pos);
  AppendRows(text, pos, static_cast<size_t>(CountFittingChars(rest, kLogoCardWidth, measure)), &out.rows);
  return out;
}
