/*
 * Holds one upcoming ball until the board takes it over. Colour and planned cell live on the piece
 * itself, so they leave with it on release; the pixel offset stays here. Once the piece is gone,
 * drawing and the piece's setters do nothing, and colour and cell read -1.
 */
#include "game/model/QueuedBall.h"

#include "game/board/BoardPainter.h"
#include "game/kits/GameKit.h"
#include "game/model/Ball.h"

CQueuedBall::CQueuedBall() : pPiece(nullptr), nOffsetX(0), nOffsetY(0) {
  CGameKit* kit = GetCurrentKit();
  pPiece = kit ? kit->CreateBall() : nullptr;
  if (!pPiece) pPiece = new CBall();
}

CQueuedBall::~CQueuedBall() { delete pPiece; }

void CQueuedBall::DrawPreview(CDrawSurface* surface) {
  CBoardPainter* painter = GetBoardPainter();
  if (painter && pPiece)
    painter->DrawBallPreview(surface, pPiece->GetColour(), pPiece->GetTag(), pPiece->GetCell(), GetOffset());
}

void CQueuedBall::ErasePreview(CDrawSurface* surface) {
  if (pPiece) pPiece->Erase(surface);
}

void CQueuedBall::CopyFrom(const CBall* piece) {
  if (!pPiece || !piece) return;
  pPiece->SetColour(piece->GetColour());
  pPiece->SetTag(piece->GetTag());
  pPiece->SetCell(piece->GetCell());
  pPiece->SetSelected(piece->IsSelected());
}

// The new piece brings its own cell, so a planned cell has to be set after this call, as
// RefillQueue does.
void CQueuedBall::SetPiece(CBall* piece) {
  // Without this test, handing in the held piece would delete it and keep a dangling pointer.
  if (piece == pPiece) return;
  delete pPiece;
  pPiece = piece;
}

CBall* CQueuedBall::ReleasePiece() {
  CBall* piece = pPiece;
  pPiece = nullptr;
  return piece;
}

void CQueuedBall::SetColour(int colour) {
  if (pPiece) pPiece->SetColour(colour);
}

int CQueuedBall::GetColour() const { return pPiece ? pPiece->GetColour() : -1; }

void CQueuedBall::SetCell(int cell) {
  if (pPiece) pPiece->SetCell(cell);
}

int CQueuedBall::GetCell() const { return pPiece ? pPiece->GetCell() : -1; }

void CQueuedBall::SetOffset(POINT offset) {
  nOffsetX = offset.x;
  nOffsetY = offset.y;
}

POINT CQueuedBall::GetOffset() const { return POINT{nOffsetX, nOffsetY}; }
