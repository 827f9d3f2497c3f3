// The board painter the game installs (SetBoardPainter): the rules' drawing
// calls go to the painter functions and effects over the skin in use and
// the board geometry, onto the application's surface.
#pragma once

#include "game/board/BoardPainter.h"

class CSkinBoardPainter : public CBoardPainter {
 public:
  // A null surface means the application's (CApplication::GetSurface).
  explicit CSkinBoardPainter(CDrawSurface* surface = nullptr);
  ~CSkinBoardPainter() override;

  CDrawSurface* GetSurface() override;
  void BeginDraw(CDrawSurface* surface) override;
  void EndDraw(CDrawSurface* surface) override;
  void SetClip(CDrawSurface* surface, int x, int y, int width, int height) override;
  void ResetClip(CDrawSurface* surface) override;
  int GetCellSize() override;
  POINT CellTopLeft(int cell) override;
  void DrawBallAtCell(CDrawSurface* surface, int colour, int tag, int cell, bool selected) override;
  void DrawBallAt(CDrawSurface* surface, int colour, bool selected, int x, int y, bool inBar) override;
  void DrawBallPreview(CDrawSurface* surface, int colour, int tag, int cell, POINT offset) override;
  void DrawBlackBallAtCell(CDrawSurface* surface, int cell) override;
  void DrawJumpingBallAtCell(CDrawSurface* surface, int cell, bool selected) override;
  void DrawBoardBackground(CDrawSurface* surface) override;
  void DrawBoardPatch(CDrawSurface* surface, int left, int top, int right, int bottom) override;
  void EraseCell(CDrawSurface* surface, int cell) override;
  void PlayJumpAnimation(CDrawSurface* surface, int cell, int n) override;
  void PlayExplosion(CDrawSurface* surface, CBall* const* pieces, int count, int radius, int rotation,
                     int duration) override;
  void PlayVanish(CDrawSurface* surface, CBall* const* pieces, int count, int delay, int endAlpha) override;

 private:
  CDrawSurface* pSurface;
};
