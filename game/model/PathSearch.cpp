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

// The neighbours of every cell in search order; a row's end is no neighbour
// of the next row's start.
struct SNeighbours {
  int count[BOARD_CELLS];
  int cells[BOARD_CELLS][4];
};

constexpr SNeighbours MakeNeighbours() {
  SNeighbours t{};
  for (int cell = 0; cell < BOARD_CELLS; ++cell) {
    const int row = cell / BOARD_COLUMNS, column = cell % BOARD_COLUMNS;
    int n = 0;
    if (row + 1 < BOARD_ROWS) t.cells[cell][n++] = cell + BOARD_COLUMNS;
    if (row > 0) t.cells[cell][n++] = cell - BOARD_COLUMNS;
    if (column + 1 < BOARD_COLUMNS) t.cells[cell][n++] = cell + 1;
    if (column > 0) t.cells[cell][n++] = cell - 1;
    t.count[cell] = n;
  }
  return t;
}

constexpr SNeighbours kNeighbours = MakeNeighbours();

bool IsNeighbour(int a, int b) {
  for (int k = 0; k < kNeighbours.count[a]; ++k)
    if (kNeighbours.cells[a][k] == b) return true;
  return false;
}

}  // namespace

bool CGameModel::FindPath(const CMoveRecord* move, int path[], int* length) const {
  if (!move) return false;
  const CBall* piece = GetPiece(move->GetSelected());
  return SearchPath(move->GetSelected(), move->GetTarget(), piece && piece->IsJumping(), path, length);
}

bool CGameModel::FindPathBetween(int from, int to, int path[], int* length) const {
  const CBall* a = GetPiece(from);
  const CBall* b = GetPiece(to);
  return SearchPath(from, to, (a && a->IsJumping()) || (b && b->IsJumping()), path, length);
}

bool CGameModel::SearchPath(int start, int target, bool allFree, int path[], int* length) const {
  if (length) *length = 0;
  if (!path || !length || !pBoard->IsOnBoard(start) || !pBoard->IsOnBoard(target) || start == target) return false;

  int grid[BOARD_CELLS];
  for (int i = 0; i < BOARD_CELLS; ++i) grid[i] = !allFree && pBoard->GetPiece(i) ? OCCUPIED : UNSEEN;
  // The search asks of every cell it takes whether it touches the start.
  bool nextToStart[BOARD_CELLS] = {};
  for (int k = 0; k < kNeighbours.count[start]; ++k) nextToStart[kNeighbours.cells[start][k]] = true;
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
  while (!nextToStart[current]) {
    const int value = grid[current] == OCCUPIED ? 1 : grid[current] + 1;
    const int n = kNeighbours.count[current];
    const int* next = kNeighbours.cells[current];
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
    const int n = kNeighbours.count[walk];
    const int* next = kNeighbours.cells[walk];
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
