#include "game/bomber/BombKind.h"

#include "game/model/Board.h"
#include "game/sound/SoundEffects.h"

namespace {
constexpr SBombKind kKinds[BOMB_KINDS] = {
    // Crossfire: below, above, right, left.
    {50, EFFECT_CROSSFIRE, EFFECT_CROSSFIRE_QUIET, 4, {1, -1, 0, 0}, {0, 0, 1, -1}},
    // Dynamite across: below, above, below-right, below-left, above-right, above-left.
    {60, EFFECT_DYNAMITE, EFFECT_DYNAMITE_QUIET, 6, {1, -1, 1, 1, -1, -1}, {0, 0, 1, -1, 1, -1}},
    // Dynamite upright: right, left, below-right, above-right, below-left, above-left.
    {60, EFFECT_DYNAMITE, EFFECT_DYNAMITE_QUIET, 6, {0, 0, 1, -1, 1, -1}, {1, -1, 1, 1, -1, -1}},
    // Fatman: right, left, below-right, above-right, below-left, above-left, below, above.
    {80, EFFECT_FATMAN, EFFECT_FATMAN_QUIET, 8, {0, 0, 1, -1, 1, -1, 1, -1}, {1, -1, 1, 1, -1, -1, 0, 0}},
};
}  // namespace

const SBombKind* GetBombKind(int kind) {
  if (kind < 0 || kind >= BOMB_KINDS) return nullptr;
  return &kKinds[kind];
}

int ClusterBonus(int pattern) {
  const SBombKind* kind = GetBombKind(pattern);
  return kind ? kind->bonus : 0;
}

int DynamiteKindFor(int indicatorState) { return indicatorState == 1 ? BOMB_DYNAMITE_2 : BOMB_DYNAMITE_1; }

int BombTargets(int kind, int cell, int out[]) {
  const SBombKind* bomb = GetBombKind(kind);
  if (!bomb || cell < 0 || cell >= BOARD_CELLS) return 0;
  const int row = cell / BOARD_COLUMNS;
  const int column = cell % BOARD_COLUMNS;
  int n = 0;
  for (int k = 0; k < bomb->targets; ++k) {
    const int r = row + bomb->rowStep[k];
    const int c = column + bomb->columnStep[k];
    if (r < 0 || r >= BOARD_ROWS || c < 0 || c >= BOARD_COLUMNS) continue;
    out[n++] = r * BOARD_COLUMNS + c;
  }
  return n;
}
