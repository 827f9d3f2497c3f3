// Items like the game's skins, for the benchmark: full-screen backgrounds
// with gradients, patterns, panels and text, buttons in their states and
// keyed board pieces, as padded 24-bit rows. Or the items of real skin
// containers, when the benchmark is given some.
#pragma once

#include <string>
#include <vector>

#include "platform/types.h"

struct BenchItem {
  std::string name;
  LONG width;
  LONG height;
  std::vector<BYTE> rows;
};

// At least minBytes of drawn items; the first is a full 240 by 320 screen.
std::vector<BenchItem> MakeSkinLikeItems(size_t minBytes, unsigned seed);

// The decoded items of the containers at the given paths.
std::vector<BenchItem> LoadSkinItems(const std::vector<std::string>& paths);
