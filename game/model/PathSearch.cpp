// The free-path search: breadth-first from the target, then a walk back from
// the cell next to the start, both looking at neighbours below, above, right
// and left in that order, so ties always resolve the same way.
#include "game/model/Ball.h"
#include "game/model/Board.h"
#include "game/model/GameModel.h"
#include "game/model/MoveRecord.h"

namespace {

constexpr int OCCUPIED = -1;
constexpr int UNSEEN = 0;

bool IsNeighbour(int a, int b) {
  const int ra = a / BOARD_COLUMNS, ca = a % BOARD_COLUMNS;
  const int rb = b / BOARD_COLUMNS, cb = b % BOARD_COLUMNS;
  if (ca == cb) return ra - rb == 1 || rb - ra == 1;
  if (ra == rb) return ca - cb == 1 || cb - ca == 1;
  return false;
}

// The neighbours of a cell in search order; a row's end is no neighbour of
// the next row's start.
int Neighbours(int cell, int out[4]) {
  const int row = cell / BOARD_COLUMNS, column = cell % BOARD_COLUMNS;
  int n = 0;
  if (row + 1 < BOARD_ROWS) out[n++] = cell + BOARD_COLUMNS;
  if (row > 0) out[n++] = cell - BOARD_COLUMNS;
  if (column + 1 < BOARD_COLUMNS) out[n++] = cell + 1;
  if (column > 0) out[n++] = cell - 1;
  return n;
}

}  // namespace

bool CGameModel::FindPath(const CMoveRecord* move, int path[], int* length) const {
  if (!move) return false;
  const CBall* piece = GetPiece(move->GetSelected());
  return SearchPath(move->GetSelected(), move->GetTarget(), piece && piece->IsJumping(), path,
                    length);
}

bool CGameModel::FindPathBetween(int from, int to, int path[], int* length) const {
  const CBall* a = GetPiece(from);
  const CBall* b = GetPiece(to);
  return SearchPath(from, to, (a && a->IsJumping()) || (b && b->IsJumping()), path, length);
}

bool CGameModel::SearchPath(int start, int target, bool allFree, int path[],
                            int* length) const {
  if (length) *length = 0;
  if (!path || !length || !pBoard->IsOnBoard(start) || !pBoard->IsOnBoard(target) ||
      start == target)
    return false;

  int grid[BOARD_CELLS];
  for (int i = 0; i < BOARD_CELLS; ++i)
    grid[i] = !allFree && pBoard->GetPiece(i) ? OCCUPIED : UNSEEN;
  grid[target] = OCCUPIED;
  grid[start] = OCCUPIED;

  if (IsNeighbour(target, start)) {
    path[0] = start;
    path[1] = target;
    *length = 2;
    return true;
  }

  // Every cell enters the queue at most once: it is marked when it does.
  int queue[BOARD_CELLS];
  int head = 0, tail = 0;
  int current = target;
  int next[4];
  while (!IsNeighbour(current, start)) {
    const int value = grid[current] == OCCUPIED ? 1 : grid[current] + 1;
    const int n = Neighbours(current, next);
    for (int k = 0; k < n; ++k) {
      if (grid[next[k]] == UNSEEN) {
        grid[next[k]] = value;
        queue[tail++] = next[k];
      }
    }
    if (head == tail) return false;
    current = queue[head++];
  }

  int count = 0;
  path[count++] = start;
  int walk = current;
  while (!IsNeighbour(walk, target)) {
    if (count + 2 >= PATH_MAX_CELLS) return false;
    path[count++] = walk;
    const int n = Neighbours(walk, next);
    int step = -1;
    for (int k = 0; k < n && step < 0; ++k) {
      const int v = grid[next[k]];
      if (v != UNSEEN && v != OCCUPIED && v < grid[walk]) step = next[k];
    }
    if (step < 0) return false;
    walk = step;
  }
  path[count++] = walk;
  path[count++] = target;
  *length = count;
  return true;
}
