/*
 * Checks the bomb rules on two levels. A table feeds BombTargets a kind and a cell and compares
 * the cells it returns, in order, with no board involved. The ExplodeBombTest cases then load a
 * board from text rows, set off a bomb through ExplodeBombOn and read the result back from the
 * ball count, the painter's log, the sounds played and the move record. Cells are numbered row by
 * row, nine to a row, so cell 40 is row 4, column 4.
 */
#include <algorithm>
#include <vector>

#include "game/bomber/BombKind.h"
#include "game/bomber/BombRules.h"
#include "game/model/MoveRecord.h"
#include "tests/game/model/ModelFixture.h"

namespace {

struct PatternCase {
  int kind;
  // Row times 9 plus column: 8 is the top right corner, 72 the bottom left, and 81 lies one past
  // the board.
  int cell;
  std::vector<int> targets;  // in the order of destruction
};

class BombPatternTest : public ::testing::TestWithParam<PatternCase> {};

TEST_P(BombPatternTest, TargetsStayOnTheBoard) {
  const PatternCase& c = GetParam();
  int out[BOMB_MAX_TARGETS];
  // Only the first n entries are compared, because the rest of the buffer is uninitialised. A
  // refused kind or cell must give n = 0, which matches an empty list.
  const int n = BombTargets(c.kind, c.cell, out);
  EXPECT_EQ(std::vector<int>(out, out + n), c.targets);
}

// Each kind is tried in the centre and all four corners. Crossfire on 40 gives 40+9, 40-9, 40+1
// and 40-1; on 0 the cells above and to the left drop out, leaving 9 and 1. For fatman on 17, the
// last column, 18 is the next number but belongs to the next row, so it must be missing.
INSTANTIATE_TEST_SUITE_P(
    Corners, BombPatternTest,
    ::testing::Values(
        // Crossfire: below, above, right, left.
        PatternCase{0, 40, {49, 31, 41, 39}}, PatternCase{0, 0, {9, 1}}, PatternCase{0, 8, {17, 7}},
        PatternCase{0, 72, {63, 73}}, PatternCase{0, 80, {71, 79}},
        // Dynamite 1: the rows above and below.
        PatternCase{1, 40, {49, 31, 50, 48, 32, 30}}, PatternCase{1, 0, {9, 10}}, PatternCase{1, 8, {17, 16}},
        PatternCase{1, 72, {63, 64}}, PatternCase{1, 80, {71, 70}},
        // Dynamite 2: the columns left and right.
        PatternCase{2, 40, {41, 39, 50, 32, 48, 30}}, PatternCase{2, 0, {1, 10}}, PatternCase{2, 8, {7, 16}},
        PatternCase{2, 72, {73, 64}}, PatternCase{2, 80, {79, 70}},
        // Fatman: all eight neighbours.
        PatternCase{3, 40, {41, 39, 50, 32, 48, 30, 49, 31}}, PatternCase{3, 0, {1, 10, 9}},
        PatternCase{3, 8, {7, 16, 17}}, PatternCase{3, 72, {73, 64, 63}}, PatternCase{3, 80, {79, 70, 71}},
        // A row end does not wrap to the next row.
        PatternCase{0, 9, {18, 0, 10}}, PatternCase{3, 17, {16, 25, 7, 26, 8}},
        // Bad input destroys nothing.
        PatternCase{4, 40, {}}, PatternCase{-1, 40, {}}, PatternCase{0, 81, {}}, PatternCase{0, -1, {}}));

TEST(BombKindTest, BonusesAndDynamiteOrientation) {
  EXPECT_EQ(ClusterBonus(0), 50);
  EXPECT_EQ(ClusterBonus(1), 60);
  EXPECT_EQ(ClusterBonus(2), 60);
  EXPECT_EQ(ClusterBonus(3), 80);
  // 4 is the first value past the ones that have a bonus.
  EXPECT_EQ(ClusterBonus(4), 0);
  EXPECT_EQ(DynamiteKindFor(0), BOMB_DYNAMITE_1);
  EXPECT_EQ(DynamiteKindFor(1), BOMB_DYNAMITE_2);
}

// Eight balls around the free cell 10, plus a black ball on 72. That ninth piece lies outside the
// blast and keeps the board from becoming empty, which would bring in the next balls.
const Rows kFull3x3Corner = {"000......", "0.0......", "000......", ".........", ".........",
                             ".........", ".........", ".........", "B........"};

class ExplodeBombTest : public ModelTest {
 protected:
  void SetUp() override {
    ModelTest::SetUp();
    // Sound is on so that the tests can tell a played effect from none through kit.played.
    model->SetSoundOn(true);
  }
  CMoveRecord move;
};

TEST_F(ExplodeBombTest, FatmanInAFullRingDestroysAllEight) {
  // Animated, the blast is one Explosion call; otherwise each of the eight cells is erased singly.
  // The board is loaded again and both logs are emptied on each pass, since the counts are per
  // explosion.
  for (bool animated : {true, false}) {
    SCOPED_TRACE(animated);
    LoadBoard(*model, kFull3x3Corner);
    model->SetAnimationOn(animated);
    kit.played.clear();
    painter.log.clear();
    EXPECT_TRUE(ExplodeBombOn(model, &move, 10, BOMB_FATMAN));
    EXPECT_EQ(model->CountBalls(), 1);
    EXPECT_EQ(painter.Count("Explosion 9 28"), animated ? 1 : 0);
    EXPECT_EQ(painter.Count("Erase"), animated ? 0 : 8);
    ASSERT_FALSE(kit.played.empty());
    EXPECT_EQ(kit.played.front(), animated ? "17" : "18");
  }
}

TEST_F(ExplodeBombTest, CornerCrossfireTakesOnlyItsNeighbours) {
  LoadBoard(*model, {".1.......", "11.......", ".........", ".........", ".........", ".........", ".........",
                     ".........", "........."});
  model->SetAnimationOn(true);
  EXPECT_TRUE(ExplodeBombOn(model, &move, 0, BOMB_CROSSFIRE));
  EXPECT_EQ(painter.Count("Explosion 3 "), 1);
  EXPECT_EQ(model->CountBalls(), 1);
  // Cell 10 touches the corner only diagonally, so of the balls on 1, 9 and 10 it alone survives.
  EXPECT_NE(model->GetPiece(10), nullptr);
}

TEST_F(ExplodeBombTest, DynamiteOrientations) {
  const Rows rows = {".........", ".........", ".........", "...111...", "...1.1...",
                     "...111...", ".........", ".........", "........."};
  LoadBoard(*model, rows);
  // The first orientation clears 30 to 32 and 48 to 50, leaving the two balls in the bomb's own
  // row.
  EXPECT_TRUE(ExplodeBombOn(model, &move, 40, BOMB_DYNAMITE_1));
  for (int cell : {39, 41}) EXPECT_NE(model->GetPiece(cell), nullptr) << cell;
  EXPECT_EQ(model->CountBalls(), 2);
  LoadBoard(*model, rows);
  // The second clears columns 3 and 5 beside the bomb, leaving the balls straight above and below
  // it.
  EXPECT_TRUE(ExplodeBombOn(model, &move, 40, BOMB_DYNAMITE_2));
  for (int cell : {31, 49}) EXPECT_NE(model->GetPiece(cell), nullptr) << cell;
  EXPECT_EQ(model->CountBalls(), 2);
}

TEST_F(ExplodeBombTest, OccupiedOrOffBoardChangesNothing) {
  LoadBoard(*model, kFull3x3Corner);
  model->GetUndo().SetUndo();
  // 0 and 72 hold pieces, the latter a black ball; -1 and 81 lie just off either end. Undo was
  // armed beforehand, so it must survive each refusal.
  for (int cell : {0, 72, -1, 81}) {
    SCOPED_TRACE(cell);
    EXPECT_FALSE(ExplodeBombOn(model, &move, cell, BOMB_FATMAN));
    EXPECT_EQ(model->CountBalls(), 9);
    EXPECT_TRUE(model->CanUndo());
  }
  // Here the cell is free and the kind alone is unknown.
  EXPECT_FALSE(ExplodeBombOn(model, &move, 10, 7));
  EXPECT_TRUE(kit.played.empty());
}

TEST_F(ExplodeBombTest, ClearsSelectionAndUndoAndScoresNothing) {
  LoadBoard(*model, kFull3x3Corner);
  model->SetScore(120);
  model->GetUndo().SetUndo();
  // The selected piece on 72 is outside the blast, so the selection has to go even though its ball
  // stays.
  move.SetSelected(72);
  EXPECT_TRUE(ExplodeBombOn(model, &move, 10, BOMB_CROSSFIRE));
  EXPECT_EQ(move.GetSelected(), -1);
  EXPECT_FALSE(model->CanUndo());
  EXPECT_EQ(model->GetScore(), 120);
}

TEST_F(ExplodeBombTest, EmptiedBoardGetsTheNextBalls) {
  LoadBoard(*model, {"000......", "0.0......", "000......", ".........", ".........", ".........", ".........",
                     ".........", "........."});
  // Slot, colour and cell of a queued ball. The ring is loaded without the black ball, so the
  // blast empties the board and all three drop in.
  Queue(0, 1, 40);
  Queue(1, 2, 50);
  Queue(2, 3, 60);
  EXPECT_TRUE(ExplodeBombOn(model, &move, 10, BOMB_FATMAN));
  EXPECT_EQ(model->CountBalls(), 3);
  EXPECT_NE(model->GetPiece(40), nullptr);
}

TEST_F(ExplodeBombTest, BombDropsNoNextBallsOtherwise) {
  LoadBoard(*model, kFull3x3Corner);
  Queue(0, 1, 40);
  EXPECT_TRUE(ExplodeBombOn(model, &move, 10, BOMB_FATMAN));
  // The black ball is still on the board, so the queued ball must not land.
  EXPECT_EQ(model->GetPiece(40), nullptr);
}

}  // namespace
