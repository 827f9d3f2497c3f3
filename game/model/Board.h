// The 9 by 9 grid of piece pointers. A cell is row * 9 + column, row 0 at
// the top; the board owns the pieces on it.
#pragma once

class CBall;
class CDrawSurface;

constexpr int BOARD_COLUMNS = 9;
constexpr int BOARD_ROWS = 9;
constexpr int BOARD_CELLS = BOARD_COLUMNS * BOARD_ROWS;
constexpr int NO_CELL = -1;

class CBoard {
 public:
  CBoard(int width, int height);
  virtual ~CBoard();
  CBoard(const CBoard&) = delete;
  CBoard& operator=(const CBoard&) = delete;

  // The board background, then every piece in cell order.
  virtual void Draw(CDrawSurface* surface);

  // The address of cell i's pointer, through which the rules read and write
  // the board; null for a cell off the board.
  CBall** GetCell(int i);
  // The piece on cell i, or null when the cell is empty or off the board.
  CBall* GetPiece(int i) const;
  int GetWidth() const { return nWidth; }
  int GetHeight() const { return nHeight; }
  int GetCellCount() const { return nWidth * nHeight; }
  bool IsOnBoard(int i) const { return i >= 0 && i < nWidth * nHeight; }

  // Deletes every piece and empties every cell.
  void Clear();

 private:
  CBall** ppCells;
  int nWidth;
  int nHeight;
};
