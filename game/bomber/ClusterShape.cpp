/*
 * Keeps the cluster shapes as cell offsets and finds one by trying the anchors near a landed ball
 * in turn. The offsets fit a board nine cells wide, where 9 is one row down, so they depend on
 * BOARD_COLUMNS.
 */
#include "game/bomber/ClusterShape.h"

#include "game/model/Ball.h"
#include "game/model/Board.h"

namespace {
// The plus is anchored at its top cell: anchor 4 gives cells 4, 22, 12, 14 and 13. Its left arm is
// why its first allowed column is 1.
constexpr SClusterShape kShapes[CLUSTER_PATTERNS] = {
    {5, {0, 18, 8, 10, 9}, 1, 7, 6},
    {6, {0, 9, 18, 1, 10, 19}, 0, 7, 6},
    {6, {0, 1, 2, 9, 10, 11}, 0, 6, 7},
    {8, {0, 1, 2, 9, 18, 11, 19, 20}, 0, 6, 6},
};
constexpr int SEARCH_REACH = 2;

int Min(int a, int b) { return a < b ? a : b; }
int Max(int a, int b) { return a > b ? a : b; }

bool ShapeAt(const CBoard* board, const SClusterShape& shape, int anchor, const CBall* landed, CBall* out[]) {
  const int row = anchor / BOARD_COLUMNS;
  const int column = anchor % BOARD_COLUMNS;
  // Without this test a shape would wrap round the edge: anchor 8 plus offset 1 is cell 9, the
  // start of the next row.
  if (column < shape.minColumn || column > shape.maxColumn || row > shape.maxRow) return false;
  for (int k = 0; k < shape.cells; ++k) {
    CBall* piece = board->GetPiece(anchor + shape.offsets[k]);
    if (!piece || !piece->SameColourAs(landed)) return false;
    // A failed try may leave some entries written, so out counts only after a match.
    out[k] = piece;
  }
  return true;
}
}  // namespace

const SClusterShape* GetClusterShape(int pattern) {
  if (pattern < 0 || pattern >= CLUSTER_PATTERNS) return nullptr;
  return &kShapes[pattern];
}

int FindClusterAnchor(const CBoard* board, int pattern, int cell, CBall* out[]) {
  const SClusterShape* shape = GetClusterShape(pattern);
  if (!board || !shape || !board->IsOnBoard(cell)) return -1;
  const CBall* landed = board->GetPiece(cell);
  if (!landed) return -1;
  const int row = cell / BOARD_COLUMNS;
  const int column = cell % BOARD_COLUMNS;
  for (int r = Max(row - SEARCH_REACH, 0); r <= Min(row + SEARCH_REACH, BOARD_ROWS - 1); ++r)
    for (int c = Max(column - SEARCH_REACH, 0); c <= Min(column + SEARCH_REACH, BOARD_COLUMNS - 1); ++c) {
      const int anchor = r * BOARD_COLUMNS + c;
      if (ShapeAt(board, *shape, anchor, landed, out)) return anchor;
    }
  return -1;
}
