/*
 * Checks how CBoardGeometry turns cell numbers into canvas corners and pixels back into cells, for
 * the board of each listed game type and for unset or unknown input. StartedGeometry sets up a 9
 * by 9 grid of 23-pixel cells, which the parameterized test walks in both directions. Cells are
 * numbered row by row from 0, and -1 means no cell.
 */
#include <gtest/gtest.h>

#include "game/board/BoardGeometry.h"
#include "game/kits/GameType.h"

namespace {

CBoardGeometry StartedGeometry(int gameType) {
  CBoardGeometry g;
  g.SetCellSize(23);
  g.SetColumns(9);
  g.SetRows(9);
  g.SetBoardRectOf(gameType);
  return g;
}

struct TypeCase {
  int gameType;
  RECT board;
};

class GeometryPerType : public ::testing::TestWithParam<TypeCase> {};

TEST_P(GeometryPerType, RectangleCornersAndCells) {
  const TypeCase& c = GetParam();
  const CBoardGeometry g = StartedGeometry(c.gameType);
  const RECT r = g.GetBoardRect();
  EXPECT_EQ(r.left, c.board.left);
  EXPECT_EQ(r.top, c.board.top);
  EXPECT_EQ(r.right, c.board.right);
  EXPECT_EQ(r.bottom, c.board.bottom);

  const POINT first = g.CellTopLeft(0);
  EXPECT_EQ(first.x, c.board.left);
  EXPECT_EQ(first.y, c.board.top);
  const POINT last = g.CellTopLeft(80);
  // Cell 80 is row 8, column 8 (80 = 8 * 9 + 8), so its corner lies 8 * 23 = 184 pixels in.
  EXPECT_EQ(last.x, c.board.left + 8 * 23);
  EXPECT_EQ(last.y, c.board.top + 8 * 23);
  const POINT end = g.CellBottomRight(80);
  EXPECT_EQ(end.x, c.board.left + 207);
  EXPECT_EQ(end.y, c.board.top + 207);

  // Every cell's corners map back to it; the pixel past its box does not.
  for (int cell = 0; cell < 81; ++cell) {
    const POINT tl = g.CellTopLeft(cell);
    // The bottom-right corner is exclusive, as in a RECT, so the cell's last pixel is one less in
    // each direction.
    const POINT br = g.CellBottomRight(cell);
    EXPECT_EQ(g.CellFromPoint(tl.x, tl.y), cell);
    EXPECT_EQ(g.CellFromPoint(br.x - 1, br.y - 1), cell);
  }
  // Inside the rectangle but beyond the 207-pixel grid, and outside it.
  EXPECT_EQ(g.CellFromPoint(c.board.left + 207, c.board.top), -1);
  // The classic rectangle is 209 pixels high but nine cells fill 207, so its last two rows belong
  // to no cell.
  EXPECT_EQ(g.CellFromPoint(c.board.left, c.board.top + 207), -1);
  EXPECT_EQ(g.CellFromPoint(c.board.left - 1, c.board.top), -1);
  EXPECT_EQ(g.CellFromPoint(c.board.right, c.board.top), -1) << "the right column is outside";
  EXPECT_EQ(g.CellFromPoint(c.board.left, c.board.bottom), -1) << "the bottom row is outside";
}

INSTANTIATE_TEST_SUITE_P(Types, GeometryPerType,
                         ::testing::Values(TypeCase{GAME_CLASSIC, {16, 50, 225, 259}},
                                           TypeCase{GAME_BOMBER, {16, 41, 224, 249}},
                                           TypeCase{GAME_JUMPER, {12, 12, 220, 220}},
                                           TypeCase{GAME_CHAMPIONSHIP, {16, 50, 225, 259}},
                                           TypeCase{GAME_TOURNAMENT, {16, 50, 225, 259}}));

TEST(Geometry, StartsUnsetAndMapsNothing) {
  CBoardGeometry g;
  const RECT r = g.GetBoardRect();
  EXPECT_EQ(r.left, -1);
  EXPECT_EQ(r.bottom, -1);
  EXPECT_EQ(g.GetCellSize(), 0);
  EXPECT_EQ(g.GetColumns(), 0);
  EXPECT_EQ(g.GetRows(), 0);
  EXPECT_EQ(g.CellFromPoint(0, 0), -1);
  // No division by the empty grid.
  EXPECT_EQ(g.CellTopLeft(40).x, -1);
}

// BoardRectOf has no failure result: a type it does not know, here 17, gets the classic rectangle.
TEST(Geometry, UnknownGameTypeGetsTheClassicBoard) {
  const RECT r = CBoardGeometry::BoardRectOf(17);
  EXPECT_EQ(r.left, 16);
  EXPECT_EQ(r.top, 50);
  EXPECT_EQ(r.right, 225);
  EXPECT_EQ(r.bottom, 259);
}

}  // namespace
