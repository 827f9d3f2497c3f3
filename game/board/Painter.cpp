/*
 * Turns a colour, cell, count or state into a skin item name, looks the picture up and copies it,
 * keyed, onto the surface. Drawing on the board goes through Geometry, which ends the call when
 * the surface, the skin or the geometry is missing; the cell's corner and the centring helpers
 * then give the place. Dragged and holder bombs, the bars and the level indicator need no cell
 * size and test only the surface first. The skin is asked for on every call, so a new one shows
 * from the next draw. BeginDraw and EndDraw are left to the caller.
 */
#include "game/board/Painter.h"

#include <algorithm>
#include <iterator>

#include "framework/gfx/DrawSurface.h"
#include "game/board/BoardGeometry.h"
#include "game/board/PaintSources.h"
#include "game/board/SkinItem.h"
#include "game/model/Ball.h"
#include "platform/random.h"

namespace {

constexpr int JUMPING_FRAMES = 2;
constexpr LONG BOMB_TRANSLUCENT_ALPHA = 60;
// Indexed by the BOMB_ITEM_ states, so the order must stay that of the enum in Painter.h.
constexpr const char* kBombItemPatterns[] = {"bomb%d", "bombDisabled%d", "bombHighlighted%d", "bombShine%d"};
// Indexed by bounce frame: the preview picture first, then the selected one, then the plain one.
constexpr const char* kJumpFrameItems[] = {"ballJumpingPreview0", "ballJumpingSelected0", "ballJumping0"};

// Everything a drawing call needs, or null when any of it is missing.
CBoardGeometry* Geometry(CDrawSurface* surface) { return surface && GetSkinInUse() ? GetPaintGeometry() : nullptr; }

// Draws the whole picture with its top left corner at (x, y). The test for a missing item sits
// here, so callers that need no size can skip it.
void BlitItemAt(CDrawSurface* surface, CSkinItem& item, LONG x, LONG y) {
  if (!item.Found()) return;
  surface->BlitKeyed(x, y, x + item.Width(), y + item.Height(), item.Image(), 0, 0, item.ColourKey(), 1);
}

// The corner at which a picture of w by h is centred in the size-pixel box
// at (x, y).
POINT CentredIn(LONG x, LONG y, int size, LONG w, LONG h) {
  // A 16-pixel picture in a 22-pixel cell starts at x + 4: half of the spare 6, plus 1.
  return POINT{x + (size - w) / 2 + 1, y + (size - h) / 2 + 1};
}

void DrawCentredAt(CDrawSurface* surface, CSkinItem& item, LONG x, LONG y) {
  const CBoardGeometry* geometry = Geometry(surface);
  if (!geometry || !item.Found()) return;
  const POINT at = CentredIn(x, y, geometry->GetCellSize(), item.Width(), item.Height());
  BlitItemAt(surface, item, at.x, at.y);
}

// Only turns the cell into its corner; DrawCentredAt does the rest, so a ball in a cell and one at
// a free point are centred alike.
void DrawCentredInCell(CDrawSurface* surface, CSkinItem& item, int cell) {
  const CBoardGeometry* geometry = Geometry(surface);
  if (!geometry) return;
  const POINT corner = geometry->CellTopLeft(cell);
  DrawCentredAt(surface, item, corner.x, corner.y);
}

// The result fills the %d of the joker patterns, so it must stay within the numbers the skin's
// joker items carry, here 0 and 1.
int JumpingFrame() { return rand() % JUMPING_FRAMES; }

}  // namespace

// Black balls and jokers have their own item names and are passed on; a black ball has no selected
// picture, so the flag is dropped for it. Other colours go into the name as two digits: colour 3,
// selected, gives "ballSelected03".
void DrawBallAtCell(CDrawSurface* surface, int colour, int, int cell, bool selected) {
  if (!Geometry(surface)) return;
  if (colour == COLOUR_BLACK) {
    DrawBlackBallAtCell(surface, cell);
  } else if (colour == COLOUR_JUMPING) {
    DrawJumpingBallAtCell(surface, cell, selected);
  } else {
    CSkinItem item(GetSkinInUse(), selected ? "ballSelected%.2d" : "ball%.2d", colour);
    DrawCentredInCell(surface, item, cell);
  }
}

// inBar is tested before selected, so a ball in the bar never shows its selected picture. A black
// ball uses the same picture in all cases.
void DrawBallAt(CDrawSurface* surface, int colour, bool selected, int x, int y, bool inBar) {
  if (!Geometry(surface)) return;
  CSkin* skin = GetSkinInUse();
  if (colour == COLOUR_BLACK) {
    CSkinItem item(skin, "ballBlack");
    DrawCentredAt(surface, item, x, y);
  } else if (colour == COLOUR_JUMPING) {
    const char* pattern = inBar ? "ballJumpingNext%d" : selected ? "ballJumpingSelected%d" : "ballJumping%d";
    CSkinItem item(skin, pattern, JumpingFrame());
    DrawCentredAt(surface, item, x, y);
  } else {
    const char* pattern = inBar ? "ballNext%.2d" : selected ? "ballSelected%.2d" : "ball%.2d";
    CSkinItem item(skin, pattern, colour);
    DrawCentredAt(surface, item, x, y);
  }
}

void DrawBallPreview(CDrawSurface* surface, int colour, int, int cell, POINT offset) {
  const CBoardGeometry* geometry = Geometry(surface);
  if (!geometry) return;
  CSkin* skin = GetSkinInUse();
  // CSkinItem cannot be copied, so each branch must yield a temporary of that same type, which is
  // then built directly in item.
  CSkinItem item = colour == COLOUR_BLACK     ? CSkinItem(skin, "ballBlackPreview")
                   : colour == COLOUR_JUMPING ? CSkinItem(skin, "ballJumpingPreview%d", JumpingFrame())
                                              : CSkinItem(skin, "ballPreview%.2d", colour);
  if (!item.Found()) return;
  const POINT corner = geometry->CellTopLeft(cell);
  const POINT edge = geometry->CellBottomRight(cell);
  LONG x = corner.x + 2 + offset.x;
  LONG y = corner.y + 2 + offset.y;
  // With the cell's edge at 40 and a 10-pixel mark at x = 34, 44 passes the edge and x becomes 29,
  // so the mark ends at 39. Only the right and bottom edges are tested.
  if (x + item.Width() >= edge.x) x = edge.x - item.Width() - 1;
  if (y + item.Height() >= edge.y) y = edge.y - item.Height() - 1;
  BlitItemAt(surface, item, x, y);
}

void DrawBlackBallAtCell(CDrawSurface* surface, int cell) {
  if (!Geometry(surface)) return;
  CSkinItem item(GetSkinInUse(), "ballBlack");
  DrawCentredInCell(surface, item, cell);
}

void DrawJumpingBallAtCell(CDrawSurface* surface, int cell, bool selected) {
  if (!Geometry(surface)) return;
  CSkinItem item(GetSkinInUse(), selected ? "ballJumpingSelected%d" : "ballJumping%d", JumpingFrame());
  DrawCentredInCell(surface, item, cell);
}

void DrawJumpFrame(CDrawSurface* surface, int cell, int frame) {
  const CBoardGeometry* geometry = Geometry(surface);
  // The frame is tested before it indexes the table; any other number draws nothing.
  if (!geometry || frame < 0 || frame >= (int)std::size(kJumpFrameItems)) return;
  CSkinItem item(GetSkinInUse(), kJumpFrameItems[frame]);
  if (!item.Found()) return;
  const POINT corner = geometry->CellTopLeft(cell);
  const POINT at = CentredIn(corner.x, corner.y, geometry->GetCellSize(), item.Width(), item.Height());
  // Blitted directly because BlitItemAt would pass the item's own colour key instead of black.
  surface->BlitKeyed(at.x, at.y, at.x + item.Width(), at.y + item.Height(), item.Image(), 0, 0, RGB(0, 0, 0), 1);
}

void DrawBombAt(CDrawSurface* surface, int kind, int x, int y, bool shine, bool translucent) {
  if (!surface) return;
  CSkinItem item(GetSkinInUse(), shine ? "bombShine%d" : "bombDisabled%d", kind);
  if (!item.Found()) return;
  // At the left and top the picture is held at 0 and stays whole, while at the right and bottom it
  // is cut. A 30-pixel bomb at x = 5 covers 0 to 30; at x = 235 it starts at 220 and stops at 239.
  const LONG left = std::max<LONG>(x - item.Width() / 2, 0);
  const LONG top = std::max<LONG>(y - item.Height() / 2, 0);
  const LONG right = std::min<LONG>(left + item.Width(), CANVAS_WIDTH - 1);
  const LONG bottom = std::min<LONG>(top + item.Height(), CANVAS_HEIGHT - 1);
  if (translucent)
    surface->BlitKeyedAlpha(left, top, right, bottom, item.Image(), 0, 0, item.ColourKey(), BOMB_TRANSLUCENT_ALPHA);
  else
    surface->BlitKeyed(left, top, right, bottom, item.Image(), 0, 0, item.ColourKey(), 1);
}

void DrawBombItem(CDrawSurface* surface, int kind, int state) {
  if (!surface || state < 0 || state >= (int)std::size(kBombItemPatterns)) return;
  CSkinItem item(GetSkinInUse(), kBombItemPatterns[state], kind);
  if (!item.Found()) return;
  const POINT at = item.Position();
  // The far edge must stay below the canvas size: a 40-pixel picture at x = 199 is drawn, at x =
  // 200 it is left out whole.
  if (at.x < 0 || at.x + item.Width() >= CANVAS_WIDTH || at.y < 0 || at.y + item.Height() >= CANVAS_HEIGHT) return;
  BlitItemAt(surface, item, at.x, at.y);
}

void DrawBoardBackground(CDrawSurface* surface) {
  const CBoardGeometry* geometry = Geometry(surface);
  if (!geometry) return;
  CSkinItem item(GetSkinInUse(), "GameBoard");
  const RECT board = geometry->GetBoardRect();
  BlitItemAt(surface, item, board.left, board.top);
}

// The arguments are canvas coordinates, and taking off the board's corner gives the place in the
// picture. With the board at (10, 30), a patch from (50, 80) is copied from (40, 50), so it joins
// the board around it without a seam.
void DrawBoardPatch(CDrawSurface* surface, int left, int top, int right, int bottom) {
  const CBoardGeometry* geometry = Geometry(surface);
  if (!geometry) return;
  CSkinItem item(GetSkinInUse(), "GameBoard");
  if (!item.Found()) return;
  const RECT board = geometry->GetBoardRect();
  surface->BlitKeyed(left, top, right, bottom, item.Image(), left - board.left, top - board.top, item.ColourKey(),
                     1);
}

// Removes a piece by painting the board picture over its cell; the board model is not touched.
void EraseCell(CDrawSurface* surface, int cell) {
  const CBoardGeometry* geometry = Geometry(surface);
  if (!geometry) return;
  const POINT corner = geometry->CellTopLeft(cell);
  const int size = geometry->GetCellSize();
  DrawBoardPatch(surface, corner.x, corner.y, corner.x + size, corner.y + size);
}

void DrawNextBarBackground(CDrawSurface* surface, int x, int y) {
  if (!surface) return;
  CSkinItem item(GetSkinInUse(), "BarNext");
  BlitItemAt(surface, item, x, y);
}

// The count becomes part of the item name: 5 asks for "BarNext5".
void DrawClusterBarBackground(CDrawSurface* surface, int x, int y, int, int, int count) {
  if (!surface) return;
  CSkinItem item(GetSkinInUse(), "BarNext%d", count);
  BlitItemAt(surface, item, x, y);
}

void DrawBombBarBackground(CDrawSurface* surface, int x, int y) {
  if (!surface) return;
  CSkinItem item(GetSkinInUse(), "BarBomb");
  BlitItemAt(surface, item, x, y);
}

// The level picks the picture and the skin alone decides where it goes.
void DrawLevelIndicator(CDrawSurface* surface, int level) {
  if (!surface) return;
  CSkinItem item(GetSkinInUse(), "level%d", level);
  BlitItemAt(surface, item, item.Position().x, item.Position().y);
}
