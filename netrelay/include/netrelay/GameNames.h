// Game index to game name: the registry keys, install folders and
// dictionary files of the transport are named after the game.
#pragma once

#include "platform/types.h"

inline constexpr int kGameNameCount = 7;
inline constexpr const WCHAR* GameNames[kGameNameCount] = {
    u"Dicery", u"Varkelon", u"Tintra", u"Ronkai", u"Kolva", u"Dambrel", u"Astrak",
};

// The game's name, or NULL for an index outside the table.
inline const WCHAR* GameName(long index) {
  return index >= 0 && index < kGameNameCount ? GameNames[index] : nullptr;
}
