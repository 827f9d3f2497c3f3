// The hint: the move that gives a ball the longest stretch of its colour,
// shown as a slide of the ball's image there and back.
#include "game/board/BoardPainter.h"
#include "game/model/Ball.h"
#include "game/model/Board.h"
#include "game/model/BoardLines.h"
#include "game/model/GameModel.h"
#include "platform/time.h"

namespace {
constexpr DWORD HINT_SHOWN_MS = 500;
constexpr DWORD HINT_ERASED_MS = 500;
// The hint's directions (row, column, rising, falling) as lines of the
// board.
constexpr int LINE_OF_DIRECTION[4] = {1, 0, 2, 3};

CDrawSurface* PainterSurface() {
  CBoardPainter* painter = GetBoardPainter();
  return painter ? painter->GetSurface() : nullptr;
}
}  // namespace

int CGameModel::MeasureRun(int direction, int cell) const {
  const CBall* piece = GetPiece(cell);
  if (!piece || direction < 0 || direction > 3) return 0;
  int line[BOARD_ROWS];
  const int n = LineThrough(cell, LINE_OF_DIRECTION[direction], line);
  int longest = 0;
  int stretch = 0;
  for (int k = 0; k < n; ++k) {
    const CBall* other = GetPiece(line[k]);
    stretch = other && other->SameColourAs(piece) ? stretch + 1 : 0;
    if (stretch > longest) longest = stretch;
  }
  return longest;
}

int CGameModel::FindBestMove(CBall* piece, int* best) {
  if (!piece || !best || !piece->CanMove()) return NO_CELL;
  const int own = piece->GetCell();
  if (GetPiece(own) != piece) return NO_CELL;
  int result = NO_CELL;
  int path[PATH_MAX_CELLS];
  int length = 0;
  for (int cell = 0; cell < BOARD_CELLS; ++cell) {
    if (GetPiece(cell) || !FindPathBetween(own, cell, path, &length)) continue;
    for (int direction = 0; direction < 4; ++direction) {
      const int before = MeasureRun(direction, cell);
      *pBoard->GetCell(cell) = piece;
      *pBoard->GetCell(own) = nullptr;
      const int after = MeasureRun(direction, cell);
      *pBoard->GetCell(own) = piece;
      *pBoard->GetCell(cell) = nullptr;
      if (before < after && *best < after) {
        *best = after;
        result = cell;
      }
    }
  }
  return result;
}

void CGameModel::PlayHintMove(int from, int to) {
  const CBall* piece = GetPiece(from);
  int path[PATH_MAX_CELLS];
  int length = 0;
  if (!piece || !piece->CanMove() || !FindPathBetween(from, to, path, &length)) return;
  PlaySlide(path, length, piece->GetColour(), 0);
  // A joker's path runs over other balls; the slide painted the board over
  // them.
  CDrawSurface* surface = PainterSurface();
  for (int k = 1; k < length - 1; ++k)
    if (CBall* passed = GetPiece(path[k])) passed->Draw(surface);
}

void CGameModel::ShowHint() {
  ErasePreviews();
  int best = -1;
  CBall* chosen = nullptr;
  int target = NO_CELL;
  for (int cell = 0; cell < BOARD_CELLS; ++cell) {
    CBall* piece = GetPiece(cell);
    if (!piece) continue;
    const int before = best;
    const int found = FindBestMove(piece, &best);
    if (best > before) {
      chosen = piece;
      target = found;
    }
  }
  // Nothing reaches a free cell: the first ball that can move at all, to a
  // free cell drawn at random; on a full board there is none.
  if (!chosen) {
    for (int cell = 0; cell < BOARD_CELLS && !chosen; ++cell)
      if (CBall* piece = GetPiece(cell); piece && piece->CanMove()) chosen = piece;
    target = chosen ? RandomFreeCell() : NO_CELL;
  }
  if (chosen && target != NO_CELL) PlayHintMove(chosen->GetCell(), target);

  CBoardPainter* painter = GetBoardPainter();
  CDrawSurface* surface = PainterSurface();
  Sleep(HINT_SHOWN_MS);
  if (painter && target != NO_CELL) painter->EraseCell(surface, target);
  Sleep(HINT_ERASED_MS);
  if (chosen) chosen->Draw(surface);
  DrawPreviews();
}
