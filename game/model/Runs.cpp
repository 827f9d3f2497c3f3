// Collection of the runs of five or more through one cell: for every colour
// the piece on the cell matches, the whole column, row and both diagonals
// through it are scanned, a joker counting for every colour.
#include "game/model/Ball.h"
#include "game/model/Board.h"
#include "game/model/BoardLines.h"
#include "game/model/GameModel.h"

namespace {

constexpr int RUN_LENGTH = 5;

// Keeps a finished run, dropping the pieces already listed by an earlier
// run, so the list holds each piece once however many runs share it.
void MergeRun(CBall* list[], int runStart, int* count) {
  int kept = runStart;
  for (int k = runStart; k < *count; ++k) {
    bool listed = false;
    for (int j = 0; j < runStart && !listed; ++j) listed = list[j] == list[k];
    if (!listed) list[kept++] = list[k];
  }
  *count = kept;
}

// The first run of five or more of the colour along the line stays.
void ScanLine(const CBoard& board, const int* line, int n, int colour, CBall* list[], int* count) {
  int runStart = *count;
  for (int k = 0; k < n; ++k) {
    CBall* piece = board.GetPiece(line[k]);
    if (piece && piece->MatchesColour(colour)) {
      list[(*count)++] = piece;
      continue;
    }
    if (*count - runStart >= RUN_LENGTH) {
      MergeRun(list, runStart, count);
      return;
    }
    *count = runStart;
  }
  if (*count - runStart >= RUN_LENGTH)
    MergeRun(list, runStart, count);
  else
    *count = runStart;
}

}  // namespace

int LineThrough(int cell, int direction, int out[BOARD_ROWS]) {
  int row = cell / BOARD_COLUMNS, column = cell % BOARD_COLUMNS;
  int dr = 1, dc = 0;
  switch (direction) {
    case 0:  // the column
      row = 0;
      break;
    case 1:  // the row
      column = 0;
      dr = 0;
      dc = 1;
      break;
    case 2:  // the rising diagonal, from its upper-right end
      while (row > 0 && column < BOARD_COLUMNS - 1) --row, ++column;
      dc = -1;
      break;
    default:  // the falling diagonal, from its upper-left end
      while (row > 0 && column > 0) --row, --column;
      dc = 1;
      break;
  }
  int n = 0;
  for (; row < BOARD_ROWS && column >= 0 && column < BOARD_COLUMNS; row += dr, column += dc)
    out[n++] = row * BOARD_COLUMNS + column;
  return n;
}

void CGameModel::CollectRuns(int cell, CBall* list[], int* count) const {
  if (!count) return;
  *count = 0;
  const CBall* piece = GetPiece(cell);
  if (!piece || !list) return;
  int lines[4][BOARD_ROWS];
  int lengths[4];
  for (int d = 0; d < 4; ++d) lengths[d] = LineThrough(cell, d, lines[d]);
  for (int colour = 0; colour < BALL_COLOURS; ++colour) {
    if (!piece->MatchesColour(colour)) continue;
    for (int d = 0; d < 4; ++d) ScanLine(*pBoard, lines[d], lengths[d], colour, list, count);
  }
}
