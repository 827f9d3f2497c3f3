// The four cluster shapes that win bombs in Bomber, and the search for one
// of them around the cell where a ball landed.
#pragma once

class CBall;
class CBoard;

constexpr int CLUSTER_PATTERNS = 4;
constexpr int CLUSTER_MAX_CELLS = 8;

enum : int {
  CLUSTER_PLUS = 0,
  CLUSTER_UPRIGHT = 1,
  CLUSTER_FLAT = 2,
  CLUSTER_RING = 3,
};

// A shape's cells as offsets from its anchor, in the order they are tested
// and listed, and the anchor columns and rows that keep it on the board.
struct SClusterShape {
  int cells;
  int offsets[CLUSTER_MAX_CELLS];
  int minColumn;
  int maxColumn;
  int maxRow;
};

// The shape of a pattern 0 to 3; null for any other number.
const SClusterShape* GetClusterShape(int pattern);

// The first anchor, rows from the top and columns from the left within two
// cells of the landed cell, whose shape holds only balls of the landed
// ball's colour (a black ball matches nothing). The shape's pieces go to
// out, which must hold CLUSTER_MAX_CELLS. Returns the anchor cell, or -1.
int FindClusterAnchor(const CBoard* board, int pattern, int cell, CBall* out[]);
