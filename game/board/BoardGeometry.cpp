/*
 * Converts between cell numbers and canvas pixels, counting cells row by row from the board's
 * top-left corner. Until a rectangle is set, the constructor's empty one makes CellFromPoint
 * return -1 for every point.
 */
#include "game/board/BoardGeometry.h"

#include "game/kits/GameType.h"

namespace {
struct BoardRectOfType {
  int gameType;
  RECT rect;
};
constexpr BoardRectOfType kBoardRects[] = {
    {GAME_CLASSIC, {16, 50, 225, 259}},    {GAME_BOMBER, {16, 41, 224, 249}},
    {GAME_JUMPER, {12, 12, 220, 220}},     {GAME_CHAMPIONSHIP, {16, 50, 225, 259}},
    {GAME_TOURNAMENT, {16, 50, 225, 259}},
};
}  // namespace

CBoardGeometry::CBoardGeometry() : rcBoard{-1, -1, -1, -1}, nCellSize(0), nColumns(0), nRows(0) {}

CBoardGeometry::~CBoardGeometry() = default;

RECT CBoardGeometry::BoardRectOf(int gameType) {
  for (const BoardRectOfType& entry : kBoardRects)
    if (entry.gameType == gameType) return entry.rect;
  return kBoardRects[0].rect;
}

POINT CBoardGeometry::CellTopLeft(int cell) const {
  if (nColumns <= 0) return POINT{rcBoard.left, rcBoard.top};
  // With 9 columns of 23 pixels and a corner at (16, 50), cell 10 is column 1 of row 1 and starts
  // at (39, 73).
  return POINT{rcBoard.left + nCellSize * (cell % nColumns), rcBoard.top + nCellSize * (cell / nColumns)};
}

POINT CBoardGeometry::CellBottomRight(int cell) const {
  if (nColumns <= 0) return POINT{rcBoard.left + nCellSize, rcBoard.top + nCellSize};
  return POINT{rcBoard.left + nCellSize * (cell % nColumns + 1), rcBoard.top + nCellSize * (cell / nColumns + 1)};
}

int CBoardGeometry::CellFromPoint(int x, int y) const {
  if (!PtInRect(&rcBoard, POINT{x, y}) || nCellSize <= 0) return -1;
  const int row = (y - rcBoard.top) / nCellSize;
  const int column = (x - rcBoard.left) / nCellSize;
  // Classic's rectangle is 209 pixels wide but its nine cells take 207. A point 207 pixels in
  // gives column 9, which would otherwise count as the first cell of the next row.
  if (row >= nRows || column >= nColumns) return -1;
  return row * nColumns + column;
}
