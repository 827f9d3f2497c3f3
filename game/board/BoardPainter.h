// What the game model, its pieces and its queued balls draw with: the
// board painter of the skin in use, its animations, the board geometry it
// draws by, and the framing of the application's drawing surface.
//
// The rules never touch the surface themselves; they go through the one
// painter installed with SetBoardPainter. Without a painter nothing is
// drawn and the rules run alike, which is how they run in tests.
#pragma once

#include "platform/types.h"

class CBall;
class CDrawSurface;

class CBoardPainter {
 public:
  virtual ~CBoardPainter();

  // The application's drawing surface (CApplication::GetSurface).
  virtual CDrawSurface* GetSurface() = 0;

  // Framing and clipping of the surface (CDrawSurface::BeginDraw, EndDraw,
  // SetClip with x, y, width, height, ResetClip).
  virtual void BeginDraw(CDrawSurface* surface) = 0;
  virtual void EndDraw(CDrawSurface* surface) = 0;
  virtual void SetClip(CDrawSurface* surface, int x, int y, int width, int height) = 0;
  virtual void ResetClip(CDrawSurface* surface) = 0;

  // The board geometry of the game type in play.
  virtual int GetCellSize() = 0;
  virtual POINT CellTopLeft(int cell) = 0;

  // Pieces: a ball centred in its cell (colour -1 black, -2 joker; the spare
  // value is not used), in a cell-sized box at a pixel, a position preview.
  virtual void DrawBallAtCell(CDrawSurface* surface, int colour, int tag, int cell, bool selected) = 0;
  virtual void DrawBallAt(CDrawSurface* surface, int colour, bool selected, int x, int y, bool inBar) = 0;
  virtual void DrawBallPreview(CDrawSurface* surface, int colour, int tag, int cell, POINT offset) = 0;
  virtual void DrawBlackBallAtCell(CDrawSurface* surface, int cell) = 0;
  virtual void DrawJumpingBallAtCell(CDrawSurface* surface, int cell, bool selected) = 0;

  // The empty board, a rectangle of it, and one cell of it.
  virtual void DrawBoardBackground(CDrawSurface* surface) = 0;
  virtual void DrawBoardPatch(CDrawSurface* surface, int left, int top, int right, int bottom) = 0;
  virtual void EraseCell(CDrawSurface* surface, int cell) = 0;

  // Synchronous animations; each returns when it has finished.
  virtual void PlayJumpAnimation(CDrawSurface* surface, int cell, int n) = 0;
  virtual void PlayExplosion(CDrawSurface* surface, CBall* const* pieces, int count, int radius, int rotation,
                             int duration) = 0;
  virtual void PlayVanish(CDrawSurface* surface, CBall* const* pieces, int count, int delay, int endAlpha) = 0;
};

// The painter in use, not owned; null when none is installed.
CBoardPainter* GetBoardPainter();
void SetBoardPainter(CBoardPainter* painter);
