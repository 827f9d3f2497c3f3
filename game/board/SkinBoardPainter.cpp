/*
 * Carries the CBoardPainter calls over to the free painter functions and effects of the same
 * names. The object stores only an optional surface; the skin and the geometry are read afresh
 * from the paint sources. Drawing goes to the surface passed with each call, not to the stored
 * one, so a caller asks GetSurface first.
 */
#include "game/board/SkinBoardPainter.h"

#include "framework/app/Application.h"
#include "framework/gfx/DrawSurface.h"
#include "game/board/BoardGeometry.h"
#include "game/board/Effects.h"
#include "game/board/PaintSources.h"
#include "game/board/Painter.h"

CSkinBoardPainter::CSkinBoardPainter(CDrawSurface* surface) : pSurface(surface) {}

// Unregisters only itself: if another painter has been installed since, that one stays in place.
CSkinBoardPainter::~CSkinBoardPainter() {
  if (GetBoardPainter() == this) SetBoardPainter(nullptr);
}

// The application is asked on each call, so the painter can be built before the application
// exists. The result is null when there is neither.
CDrawSurface* CSkinBoardPainter::GetSurface() {
  if (pSurface) return pSurface;
  return g_pApplication ? g_pApplication->GetSurface() : nullptr;
}

// GetSurface may give null, so this and the three methods below accept it and do nothing.
void CSkinBoardPainter::BeginDraw(CDrawSurface* surface) {
  if (surface) surface->BeginDraw();
}

void CSkinBoardPainter::EndDraw(CDrawSurface* surface) {
  if (surface) surface->EndDraw();
}

void CSkinBoardPainter::SetClip(CDrawSurface* surface, int x, int y, int width, int height) {
  if (surface) surface->SetClip(x, y, width, height);
}

void CSkinBoardPainter::ResetClip(CDrawSurface* surface) {
  if (surface) surface->ResetClip();
}

// Needs neither a skin nor a surface; 0 means there is no geometry.
int CSkinBoardPainter::GetCellSize() {
  const CBoardGeometry* geometry = GetPaintGeometry();
  return geometry ? geometry->GetCellSize() : 0;
}

// (0, 0) stands in for a missing geometry, so it cannot be told from a real corner there.
POINT CSkinBoardPainter::CellTopLeft(int cell) {
  const CBoardGeometry* geometry = GetPaintGeometry();
  return geometry ? geometry->CellTopLeft(cell) : POINT{0, 0};
}

// The leading :: is needed here and in the methods below: without it the name would find this
// method again and the call would never end.
void CSkinBoardPainter::DrawBallAtCell(CDrawSurface* surface, int colour, int tag, int cell, bool selected) {
  ::DrawBallAtCell(surface, colour, tag, cell, selected);
}

void CSkinBoardPainter::DrawBallAt(CDrawSurface* surface, int colour, bool selected, int x, int y, bool inBar) {
  ::DrawBallAt(surface, colour, selected, x, y, inBar);
}

void CSkinBoardPainter::DrawBallPreview(CDrawSurface* surface, int colour, int tag, int cell, POINT offset) {
  ::DrawBallPreview(surface, colour, tag, cell, offset);
}

void CSkinBoardPainter::DrawBlackBallAtCell(CDrawSurface* surface, int cell) {
  ::DrawBlackBallAtCell(surface, cell);
}

void CSkinBoardPainter::DrawJumpingBallAtCell(CDrawSurface* surface, int cell, bool selected) {
  ::DrawJumpingBallAtCell(surface, cell, selected);
}

void CSkinBoardPainter::DrawBoardBackground(CDrawSurface* surface) { ::DrawBoardBackground(surface); }

void CSkinBoardPainter::DrawBoardPatch(CDrawSurface* surface, int left, int top, int right, int bottom) {
  ::DrawBoardPatch(surface, left, top, right, bottom);
}

void CSkinBoardPainter::EraseCell(CDrawSurface* surface, int cell) { ::EraseCell(surface, cell); }

void CSkinBoardPainter::PlayJumpAnimation(CDrawSurface* surface, int cell, int n) {
  ::PlayJumpAnimation(surface, cell, n);
}

// The effect is over when this returns, so the caller may delete the pieces then, but not before.
void CSkinBoardPainter::PlayExplosion(CDrawSurface* surface, CBall* const* pieces, int count, int radius,
                                      int rotation, int duration) {
  ::PlayExplosion(surface, pieces, count, radius, rotation, duration);
}

void CSkinBoardPainter::PlayVanish(CDrawSurface* surface, CBall* const* pieces, int count, int delay,
                                   int endAlpha) {
  ::PlayVanish(surface, pieces, count, delay, endAlpha);
}
