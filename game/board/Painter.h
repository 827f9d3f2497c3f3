// The board painter: plain functions that draw the pieces, previews, bombs,
// the board, the bar backgrounds and the level indicator from the skin in
// use, by item name, onto the surface they are given. Items the skin lacks
// are not drawn; without a skin, a geometry or a surface nothing is.
#pragma once

#include "platform/types.h"

class CDrawSurface;

// Bomb item states of DrawBombItem.
enum : int {
  BOMB_ITEM_NORMAL = 0,
  BOMB_ITEM_DISABLED = 1,
  BOMB_ITEM_HIGHLIGHTED = 2,
  BOMB_ITEM_SHINE = 3,
};

// The canvas the painter and the effects never draw beyond.
constexpr LONG CANVAS_WIDTH = 240;
constexpr LONG CANVAS_HEIGHT = 320;

// Pieces. Colours 0 to 6, COLOUR_BLACK and COLOUR_JUMPING; the spare value
// is not used. A joker shows frame rand() % 2, so it flickers on redraws.
void DrawBallAtCell(CDrawSurface* surface, int colour, int tag, int cell, bool selected);
// Centred in the cell-sized box whose corner is (x, y); inBar picks the
// next-balls bar's pictures.
void DrawBallAt(CDrawSurface* surface, int colour, bool selected, int x, int y, bool inBar);
// The mark of a planned cell, at the cell's corner plus 2 plus the offset,
// pushed back inside the cell when it would cross its right or bottom edge.
void DrawBallPreview(CDrawSurface* surface, int colour, int tag, int cell, POINT offset);
void DrawBlackBallAtCell(CDrawSurface* surface, int cell);
void DrawJumpingBallAtCell(CDrawSurface* surface, int cell, bool selected);
// One frame 0 to 2 of the joker's bounce, black as its key.
void DrawJumpFrame(CDrawSurface* surface, int cell, int frame);

// A dragged bomb centred on a point and cut to the canvas; translucent at
// 60 percent alpha.
void DrawBombAt(CDrawSurface* surface, int kind, int x, int y, bool shine, bool translucent);
// A holder bomb at its skin position in one of the four states; nothing for
// another state or a picture that would leave the canvas.
void DrawBombItem(CDrawSurface* surface, int kind, int state);

// The empty board, a rectangle of it (inclusive canvas coordinates) and one
// cell of it.
void DrawBoardBackground(CDrawSurface* surface);
void DrawBoardPatch(CDrawSurface* surface, int left, int top, int right, int bottom);
void EraseCell(CDrawSurface* surface, int cell);

void DrawNextBarBackground(CDrawSurface* surface, int x, int y);
// right and bottom are not used; the picture is the one of the ball count.
void DrawClusterBarBackground(CDrawSurface* surface, int x, int y, int right, int bottom, int count);
void DrawBombBarBackground(CDrawSurface* surface, int x, int y);
void DrawLevelIndicator(CDrawSurface* surface, int level);
