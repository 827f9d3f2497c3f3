// One of the next balls: the piece that will be placed (its cell is the
// planned target cell) and the pixel offset of its position preview.
#pragma once

#include "platform/types.h"

class CBall;
class CDrawSurface;

class CQueuedBall {
 public:
  // The piece comes from the current kit's CreateBall (a plain ball when no
  // kit exists).
  CQueuedBall();
  virtual ~CQueuedBall();
  CQueuedBall(const CQueuedBall&) = delete;
  CQueuedBall& operator=(const CQueuedBall&) = delete;

  void DrawPreview(CDrawSurface* surface);
  // Repaints the planned cell empty.
  void ErasePreview(CDrawSurface* surface);
  // Copies colour, spare value, cell and selected flag of another piece.
  void CopyFrom(const CBall* piece);

  // Null once the piece has been placed.
  CBall* GetPiece() const { return pPiece; }
  // Replaces the piece that is not yet placed (the refill's black ball or
  // joker, the undo's restored kind); the old one is deleted.
  void SetPiece(CBall* piece);
  // Hands the piece over to the board: from now on the queued ball neither
  // refers to it nor deletes it.
  CBall* ReleasePiece();

  void SetColour(int colour);
  int GetColour() const;  // COLOUR_BLACK when the piece has been placed
  void SetCell(int cell);
  int GetCell() const;  // -1 when the piece has been placed
  void SetOffset(POINT offset);
  POINT GetOffset() const;

 private:
  CBall* pPiece;
  LONG nOffsetX;
  LONG nOffsetY;
};
