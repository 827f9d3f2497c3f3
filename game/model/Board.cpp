/*
 * Stores the pieces in one flat array and owns them. Callers can rewrite a slot through GetCell,
 * and must then take care of the piece they overwrite.
 */
#include "game/model/Board.h"

#include "game/board/BoardPainter.h"
#include "game/model/Ball.h"

CBoard::CBoard(int width, int height)
    : ppCells(nullptr), nWidth(width > 0 ? width : 0), nHeight(height > 0 ? height : 0) {
  // The trailing parentheses null each slot, which Clear and Draw rely on.
  ppCells = new CBall*[nWidth * nHeight]();
}

CBoard::~CBoard() {
  // Deleting the array alone would leak the pieces.
  Clear();
  delete[] ppCells;
}

void CBoard::Draw(CDrawSurface* surface) {
  if (CBoardPainter* painter = GetBoardPainter()) painter->DrawBoardBackground(surface);
  for (int i = 0; i < GetCellCount(); ++i)
    if (ppCells[i]) ppCells[i]->Draw(surface);
}

CBall** CBoard::GetCell(int i) { return IsOnBoard(i) ? &ppCells[i] : nullptr; }

CBall* CBoard::GetPiece(int i) const { return IsOnBoard(i) ? ppCells[i] : nullptr; }

void CBoard::Clear() {
  for (int i = 0; i < GetCellCount(); ++i) {
    delete ppCells[i];
    ppCells[i] = nullptr;
  }
}
