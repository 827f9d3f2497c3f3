// The four kinds of bomb: the cluster that wins each, its bonus, the
// effects of its explosion and the cells it destroys around the drop cell.
#pragma once

constexpr int BOMB_KINDS = 4;
constexpr int BOMB_MAX_TARGETS = 8;
// The holder takes no more bombs than this; a cluster then wins nothing.
constexpr int BOMB_HOLDER_CAP = 6;

enum : int {
  BOMB_CROSSFIRE = 0,
  BOMB_DYNAMITE_1 = 1,
  BOMB_DYNAMITE_2 = 2,
  BOMB_FATMAN = 3,
};

struct SBombKind {
  int bonus;
  int effectAnimated;
  int effectPlain;
  int targets;
  // Row and column steps from the drop cell, in the order of destruction.
  int rowStep[BOMB_MAX_TARGETS];
  int columnStep[BOMB_MAX_TARGETS];
};

// The kind 0 to 3; null for any other number.
const SBombKind* GetBombKind(int kind);

// The bonus a cluster pattern wins (50, 60, 60, 80); 0 for another number.
int ClusterBonus(int pattern);

// The Dynamite kind the orientation indicator's state stands for: 2 for
// state 1, else 1.
int DynamiteKindFor(int indicatorState);

// The board cells of the kind's pattern around the drop cell, off-board
// ones skipped, in the kind's order; out must hold BOMB_MAX_TARGETS.
// Returns how many; 0 for a bad kind or a drop cell off the board.
int BombTargets(int kind, int cell, int out[]);
