// Where the board lies on the 240 by 320 canvas: its rectangle, the cell
// size and the grid, and the mapping between cells and pixels.
#pragma once

#include "platform/types.h"

class CBoardGeometry {
 public:
  CBoardGeometry();
  virtual ~CBoardGeometry();

  void SetBoardRect(const RECT& rect) { rcBoard = rect; }
  RECT GetBoardRect() const { return rcBoard; }
  void SetCellSize(int size) { nCellSize = size; }
  int GetCellSize() const { return nCellSize; }
  void SetColumns(int columns) { nColumns = columns; }
  int GetColumns() const { return nColumns; }
  void SetRows(int rows) { nRows = rows; }
  int GetRows() const { return nRows; }

  // The board rectangle of a game type (Classic's for an unknown type).
  static RECT BoardRectOf(int gameType);
  void SetBoardRectOf(int gameType) { rcBoard = BoardRectOf(gameType); }

  // Corners of a cell's box; the bottom-right one is the next cell's
  // top-left. A grid without columns maps every cell to the board corner.
  POINT CellTopLeft(int cell) const;
  POINT CellBottomRight(int cell) const;
  // The cell under a canvas point, -1 outside the rectangle or beyond the
  // grid (the rectangles are a pixel or two larger than the cells).
  int CellFromPoint(int x, int y) const;

 private:
  RECT rcBoard;
  int nCellSize;
  int nColumns;
  int nRows;
};
