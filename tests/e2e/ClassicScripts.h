// Driver scripts of Classic play: the menu starts a game, taps land on
// board cells.
#pragma once

#include <string>

#include "Screenshot.h"

// From the start to the game screen of a new Classic game.
inline const char* const kStartClassic = "wait 2000\ntap 100 90\nwait 500\n";

inline std::string TapCell(int cell) {
  return "tap " + std::to_string(CellLeft(cell) + kCell / 2) + " " + std::to_string(CellTop(cell) + kCell / 2) +
         "\nwait 20\n";
}

// Whether a cell's centre lies on the game-over screen's Yes or No button.
inline bool UnderGameOverButton(int cell) {
  const int row = cell / 9, column = cell % 9;
  return (row == 6 || row == 7) && column != 0 && column != 4 && column != 8;
}

// Taps on board cells, in a fixed pseudo-random order, long enough for the
// board to fill; none lands on a button of the game-over screen. `end`
// follows (a shot, quit).
inline std::string PlayToTheEnd(const std::string& end) {
  std::string script = kStartClassic;
  unsigned state = 12345;
  for (int k = 0; k < 8000; ++k) {
    state = state * 1103515245u + 12345u;
    int cell = static_cast<int>((state >> 16) % 81);
    if (UnderGameOverButton(cell)) continue;
    script += TapCell(cell);
  }
  return script + "wait 3000\n" + end;
}
