// How a tournament's texts are cut into rows: the prize and advertising
// texts in rows of 35 characters, and the advertising text beside and
// under a logo by the pixel width of its font. Pure functions over a
// measuring callback, so that any text can be tried without a display.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/types.h"

// Width in pixels of the first n characters of a text.
using MeasureFn = std::function<LONG(const WCHAR* text, int n)>;

constexpr size_t kPlainRowChars = 35;
constexpr int kLogoCardWidth = 180;
constexpr int kLogoRowHeight = 13;

// Rows of at most 35 characters, each cut back to end at its last space
// when the text goes on; a run without a space is cut at 35.
std::vector<std::u16string> SplitPlainRows(const std::u16string& text);

// The smallest n whose first n characters measure at least width; the
// length + 1 when even the whole text is narrower; 0 for a width of 0 or
// less.
int CountFittingChars(const std::u16string& text, int width, const MeasureFn& measure);

struct LogoRows {
  std::vector<std::u16string> rows;  // beside the logo first, then under it
  int besideHeight = 0;              // pixels of the rows beside the logo
};

// The advertising text beside a logo of this size (the logo stands at the
// right of a 180-pixel card) and then under it across the whole card.
LogoRows WrapBesideLogo(const std::u16string& text, int logoWidth, int logoHeight, const MeasureFn& measure);
