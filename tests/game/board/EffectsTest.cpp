// The effects' pace on the virtual clock (every Sleep advances it at once)
// and where they draw.
#include <gtest/gtest.h>

#include "BoardFixture.h"
#include "game/board/Effects.h"
#include "game/board/Painter.h"
#include "game/board/SkinBoardPainter.h"
#include "game/kits/GameType.h"
#include "game/model/Ball.h"
#include "game/model/Board.h"
#include "game/model/GameModel.h"
#include "game/model/MoveRecord.h"
#include "platform/random.h"
#include "platform/time.h"

using namespace board_fixture;

namespace {

std::vector<Item> CellSkin() {
  return {
      {"GameBoard", Solid(208, 208, 'b')},
      {"ball00", Solid(21, 21, 'r')},
      {"ball01", Solid(21, 21, 'g')},
      {"ballJumpingPreview0", Solid(21, 21, 'y')},
      {"ballJumpingSelected0", Solid(19, 19, 'c')},
      {"ballJumping0", Solid(17, 17, 'o')},
  };
}

class EffectsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    PlatformClockUseVirtual(TRUE);
    canvas.Load(CellSkin());
    canvas.SetBoard(CBoardGeometry::BoardRectOf(GAME_CLASSIC), 23, 9, 9);
    srand(7);
  }
  void TearDown() override { PlatformClockUseVirtual(FALSE); }

  // Milliseconds the call took on the virtual clock.
  template <class F>
  DWORD Timed(F&& f) {
    const DWORD start = GetTickCount();
    f();
    return GetTickCount() - start;
  }

  BoardCanvas canvas;
};

TEST_F(EffectsTest, JumpBouncesTwelveFramesIn1200Ms) {
  const DWORD ms = Timed([&] {
    PlayJumpAnimation(canvas.Surface(), 40, 3);
    PlayJumpAnimation(canvas.Surface(), 40, 3);
  });
  EXPECT_EQ(ms, 1200u);
  // The last frame is frame 2, "ballJumping0", and only the cell's box was
  // touched.
  const POINT corner = canvas.geometry.CellTopLeft(40);
  EXPECT_EQ(canvas.At(corner.x + 12, corner.y + 12), 'o');
  EXPECT_EQ(canvas.At(corner.x + 2, corner.y + 2), 'b');
  EXPECT_EQ(canvas.At(corner.x - 2, corner.y - 2), 'z');
  EXPECT_EQ(canvas.At(corner.x + 25, corner.y + 12), 'z');
}

struct VanishCase {
  int delay;
  int endAlpha;
  DWORD ms;
};

class VanishPace : public EffectsTest, public ::testing::WithParamInterface<VanishCase> {};

// The model asks for no delay; the frames still take their minimum time.
TEST_P(VanishPace, FramesTakeAtLeastTheMinimum) {
  CBall ball(0);
  ball.SetCell(10);
  CBall* list[] = {&ball};
  const DWORD ms = Timed([&] { PlayVanish(canvas.Surface(), list, 1, GetParam().delay, GetParam().endAlpha); });
  EXPECT_EQ(ms, GetParam().ms);
}

INSTANTIATE_TEST_SUITE_P(Cases, VanishPace,
                         ::testing::Values(VanishCase{0, 0, 23 * VANISH_MIN_FRAME_MS},  // alpha 90 .. 2
                                           VanishCase{30, 0, 23 * 30},
                                           VanishCase{0, 50, 10 * VANISH_MIN_FRAME_MS},  // 90 .. 54
                                           VanishCase{0, 90, 0}));

TEST_F(EffectsTest, VanishFadesTheBallIntoTheBoard) {
  CBall red(0), green(1), black;
  red.SetCell(10);
  green.SetCell(11);
  black.SetColour(COLOUR_BLACK);
  black.SetCell(12);
  DrawBallAtCell(canvas.Surface(), 0, 0, 10, false);
  DrawBallAtCell(canvas.Surface(), 1, 0, 11, false);
  const POINT c10 = canvas.geometry.CellTopLeft(10);
  ASSERT_EQ(canvas.At(c10.x + 11, c10.y + 11), 'r');
  CBall* list[] = {&red, nullptr, &green, &black};
  PlayVanish(canvas.Surface(), list, 4, 0, 0);
  // The last frame is 2 percent ball: still not quite the board.
  const POINT c11 = canvas.geometry.CellTopLeft(11);
  EXPECT_NE(canvas.At(c10.x + 11, c10.y + 11), 'r');
  EXPECT_NE(canvas.At(c11.x + 11, c11.y + 11), 'g');
  // The board is drawn under each ball's box only.
  EXPECT_EQ(canvas.At(c10.x + 1, c10.y + 11), 'z');
  EXPECT_EQ(canvas.At(c10.x + 11, c10.y + 1), 'z');
}

TEST_F(EffectsTest, ExplosionShowsElevenFramesIn1030Ms) {
  DrawBoardBackground(canvas.Surface());
  DrawBallAtCell(canvas.Surface(), 0, 0, 40, false);
  CBall ball(0);
  ball.SetCell(40);
  CBall* list[] = {&ball};
  const DWORD ms = Timed([&] { PlayExplosion(canvas.Surface(), list, 1, 23 + 5, 1, 2000); });
  // 30 ms after the first frame, 100 ms after each of the ten others.
  EXPECT_EQ(ms, 30u + 10 * 100u);
  // Nothing to explode: no frame, no wait.
  EXPECT_EQ(Timed([&] { PlayExplosion(canvas.Surface(), list, 0, 28, 1, 2000); }), 0u);
  CBall* none[] = {nullptr};
  EXPECT_EQ(Timed([&] { PlayExplosion(canvas.Surface(), none, 1, 28, 1, 2000); }), 0u);
}

// A cell at the canvas's bottom-right corner sprays beyond the canvas edge;
// those pixels are dropped rather than wrapped onto the next row's start.
TEST_F(EffectsTest, ExplosionAtTheCanvasCornerStaysInside) {
  canvas.SetBoard(RECT{217, 297, 240, 320}, 23, 1, 1);
  canvas.Load({{"GameBoard", Solid(23, 23, 'b')}, {"ball00", Solid(21, 21, 'r')}});
  DrawBoardBackground(canvas.Surface());
  DrawBallAtCell(canvas.Surface(), 0, 0, 0, false);
  CBall ball(0);
  ball.SetCell(0);
  CBall* list[] = {&ball};
  PlayExplosion(canvas.Surface(), list, 1, 60, 1, 2000);
  const std::vector<std::string> untouched(23, std::string(100, 'z'));
  EXPECT_EQ(canvas.Frame(0, 297, 100, 23), untouched);
}

// The model's slide through the skin painter: 5 ms per pixel, 23 pixels a
// cell, whatever the host's speed.
TEST_F(EffectsTest, SlideTakes115MsPerCell) {
  CSkinBoardPainter painter(canvas.Surface());
  SetBoardPainter(&painter);
  CGameModel model;
  model.SetAnimationOn(true);
  CBall* piece = new CBall(1);
  piece->SetCell(0);
  *model.GetBoard()->GetCell(0) = piece;
  CMoveRecord move;
  move.SetSelected(0);
  move.SetTarget(3);
  model.DrawBoard(canvas.Surface());
  const DWORD ms = Timed([&] { EXPECT_TRUE(model.MoveBall(&move)); });
  EXPECT_EQ(ms, 3 * 115u);
  const POINT to = canvas.geometry.CellTopLeft(3);
  EXPECT_EQ(canvas.At(to.x + 11, to.y + 11), 'g') << "the ball ends on its target";
  const POINT from = canvas.geometry.CellTopLeft(0);
  EXPECT_EQ(canvas.At(from.x + 11, from.y + 11), 'b') << "and left its start";
  SetBoardPainter(nullptr);
}

}  // namespace
