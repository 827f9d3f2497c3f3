/*
 * Plays the board's three animations, each holding the calling thread in Sleep between frames.
 * They take cell positions from the paint geometry and return without drawing when something they
 * need is missing. The jump and the vanish redraw clipped parts of the surface, while the
 * explosion scatters pixels in a private copy of the canvas and blits all of it to the screen for
 * each frame. Scattered pixels stay in that copy, so each frame builds on the one before.
 */
#include "game/board/Effects.h"

#include <algorithm>

#include "framework/gfx/Blit.h"
#include "framework/gfx/DrawSurface.h"
#include "game/board/BoardGeometry.h"
#include "game/board/PaintSources.h"
#include "game/board/Painter.h"
#include "game/board/SkinItem.h"
#include "game/board/Trig.h"
#include "game/model/Ball.h"
#include "platform/random.h"
#include "platform/time.h"

namespace {

constexpr LONG VANISH_START_ALPHA = 90;
constexpr LONG VANISH_ALPHA_STEP = 4;

bool InCanvas(LONG x, LONG y) { return x >= 0 && y >= 0 && x < CANVAS_WIDTH && y < CANVAS_HEIGHT; }

bool OnGrid(const CBoardGeometry& geometry, int cell) {
  return cell >= 0 && cell < geometry.GetColumns() * geometry.GetRows();
}

// The off-screen copy of the canvas that the explosion sprays into.
class CCanvasCopy {
 public:
  CCanvasCopy() : image(nullptr, CRasterImage::kHeap, CANVAS_WIDTH, CANVAS_HEIGHT, 3, 1) { image.AllocatePixels(); }
  ~CCanvasCopy() { image.FreePixels(); }
  CCanvasCopy(const CCanvasCopy&) = delete;
  CCanvasCopy& operator=(const CCanvasCopy&) = delete;

  bool Ok() const { return image.pixels != nullptr; }
  CRasterImage* Image() { return &image; }
  COLORREF Get(LONG x, LONG y) const { return image.GetPixel(x, y); }
  void Put(LONG x, LONG y, COLORREF c) {
    if (InCanvas(x, y)) image.SetPixel(x, y, c);
  }

 private:
  CRasterImage image;
};

// Samples every second pixel of the cell in both directions, turns its offset from the centre by t
// and copies its colour to six points around the result. A 23-pixel cell gives 11 by 11 samples.
void SprayCell(CCanvasCopy& canvas, const CBoardGeometry& geometry, int cell, int t, int spread, int64_t r2,
               COLORREF background) {
  const int size = geometry.GetCellSize();
  const POINT corner = geometry.CellTopLeft(cell);
  const LONG centreX = corner.x + size / 2, centreY = corner.y + size / 2;
  for (LONG y = corner.y + 1; y <= corner.y + size - 1; y += 2) {
    for (LONG x = corner.x + 1; x <= corner.x + size - 1; x += 2) {
      int32_t turned[3];
      Rotate(turned, 0, t, centreX - x, centreY - y, 0);
      // Gives 0 to spread - 1, so spread must not be zero; PlayExplosion starts it at 2 and only
      // raises it.
      const LONG r = rand() % spread;
      const LONG px = centreX + turned[0], py = centreY + turned[1];
      if (!InCanvas(x, y)) continue;
      const COLORREF c = canvas.Get(x, y);
      // Drops background pixels when r is odd, which thins out the empty board but keeps the
      // ball's own pixels.
      if (c == background && (r & 1)) continue;
      const int64_t dx = turned[0] + r, dy = turned[1] + r;
      // Each axis is tested by itself, so the limit is a square around the centre and not a
      // circle: with radius 20 an offset of 21 on either axis fails, as 441 exceeds 400. The left
      // and top canvas edges are checked here; Put drops points past the right and bottom.
      if (dx * dx > r2 || dy * dy > r2 || px - r < 0 || py - r < 0) continue;
      canvas.Put(px, py - r, c);
      canvas.Put(px - r, py - r, c);
      canvas.Put(px + r, py - r, c);
      canvas.Put(px, py, c);
      canvas.Put(px - r, py, c);
      canvas.Put(px + r, py, c);
    }
  }
}

}  // namespace

void PlayJumpAnimation(CDrawSurface* surface, int cell, int n) {
  const CBoardGeometry* geometry = GetPaintGeometry();
  if (!surface || !geometry || n <= 0) return;
  const POINT corner = geometry->CellTopLeft(cell);
  const int size = geometry->GetCellSize();
  for (int k = 0; k < 2 * n; ++k) {
    // Runs down and then up again, with frame 0 shown twice in the middle: n = 3 gives 2, 1, 0, 0,
    // 1, 2.
    const int frame = k < n ? n - 1 - k : k - n;
    surface->SetClip(corner.x, corner.y, size, size);
    surface->BeginDraw();
    // Restores the empty board first, so the previous frame's ball does not show through.
    DrawBoardPatch(surface, corner.x, corner.y, corner.x + size, corner.y + size);
    DrawJumpFrame(surface, cell, frame);
    surface->EndDraw();
    surface->ResetClip();
    Sleep(JUMP_FRAME_MS);
  }
}

void PlayExplosion(CDrawSurface* surface, CBall* const* pieces, int count, int radius, int rotation, int duration) {
  const CBoardGeometry* geometry = GetPaintGeometry();
  CRasterImage* screen = surface ? surface->GetScreenImage() : nullptr;
  // The first piece must exist because its cell supplies the background colour; later null pieces
  // are skipped in the loop.
  if (!screen || !geometry || !pieces || count <= 0 || !pieces[0]) return;
  CCanvasCopy canvas;
  if (!canvas.Ok()) return;
  Blit(canvas.Image(), 0, 0, CANVAS_WIDTH - 1, CANVAS_HEIGHT - 1, screen, 0, 0, 1);

  int spread = 2;
  DWORD delay = EXPLOSION_FIRST_FRAME_MS;
  const int64_t r2 = (int64_t)radius * radius;
  const POINT first = geometry->CellTopLeft(pieces[0]->GetCell());
  const COLORREF background = InCanvas(first.x + 1, first.y + 1) ? canvas.Get(first.x + 1, first.y + 1) : 0;
  for (int t = 0; t <= duration; t += EXPLOSION_TIME_STEP) {
    for (int k = 0; k < count; ++k)
      if (pieces[k] && OnGrid(*geometry, pieces[k]->GetCell()))
        SprayCell(canvas, *geometry, pieces[k]->GetCell(), t, spread, r2, background);
    Blit(screen, 0, 0, CANVAS_WIDTH - 1, CANVAS_HEIGHT - 1, canvas.Image(), 0, 0, rotation);
    Sleep(delay);
    // The spread runs 2, 14, 23, 32 and then grows by one a frame. The delay changes after the
    // first frame.
    spread += 1;
    if (spread <= 8) spread += 3;
    if (spread <= 27) {
      spread += 8;
      delay = EXPLOSION_FRAME_MS;
    }
  }
}

void PlayVanish(CDrawSurface* surface, CBall* const* pieces, int count, int delay, int endAlpha) {
  const CBoardGeometry* geometry = GetPaintGeometry();
  CSkin* skin = GetSkinInUse();
  if (!surface || !geometry || !skin || !pieces || count <= 0) return;
  const int size = geometry->GetCellSize();
  // A negative delay becomes 0 before the cast, which would otherwise turn it into an enormous
  // wait.
  const DWORD frameMs = std::max<DWORD>(delay > 0 ? (DWORD)delay : 0, VANISH_MIN_FRAME_MS);
  // With endAlpha 0 this runs from 90 down to 2 in 23 frames; an endAlpha of 90 or more draws
  // nothing.
  for (LONG alpha = VANISH_START_ALPHA; alpha > endAlpha; alpha -= VANISH_ALPHA_STEP) {
    surface->BeginDraw();
    for (int k = 0; k < count; ++k) {
      const CBall* piece = pieces[k];
      if (!piece || !OnGrid(*geometry, piece->GetCell())) continue;
      const int colour = piece->GetColour();
      // Black balls and jokers have negative colours and are left out.
      if (colour < 0 || colour >= BALL_COLOURS) continue;
      CSkinItem item(skin, "ball%.2d", colour);
      if (!item.Found()) continue;
      const POINT corner = geometry->CellTopLeft(piece->GetCell());
      const LONG x = corner.x + (size - item.Width()) / 2 + 1;
      const LONG y = corner.y + (size - item.Height()) / 2 + 1;
      // The right and bottom edges are the picture's last pixels: 19 pixels wide in a 23-pixel
      // cell, it covers offsets 3 to 21.
      const RECT box{x, y, x + item.Width() - 1, y + item.Height() - 1};
      surface->SetClip(box);
      // The clip limits this to the ball's box. Redrawing the board there makes every frame blend
      // with a fresh background instead of the previous, stronger image.
      DrawBoardBackground(surface);
      surface->BlitKeyedAlpha(box.left, box.top, box.right, box.bottom, item.Image(), 0, 0, item.ColourKey(),
                              alpha);
      surface->ResetClip();
    }
    surface->EndDraw();
    Sleep(frameMs);
  }
}
