/*
 * Covers what sets a joker apart from a plain ball: it finds a path to a cell closed in by other
 * balls, and it counts as any colour when CollectRuns looks for runs. The path tests use the same
 * wall for a joker and a plain ball, so the piece is the only difference between them.
 */
#include "game/model/MoveRecord.h"
#include "tests/game/model/ModelFixture.h"

// Tables below are laid out by hand.
// clang-format off

namespace {

class JokerTest : public ModelTest {};

TEST_F(JokerTest, JokerReachesAWalledInCell) {
  LoadBoard(*model, {"J........", ".........", ".........", ".........", "....1....",
                     "...1.1...", "....1....", ".........", "........."});
  CMoveRecord move;
  move.SetSelected(0);
  // This is 49, the hole in the middle of the balls on 40, 48, 50 and 58.
  move.SetTarget(41 + 9 - 1);
  int path[PATH_MAX_CELLS];
  int length = 0;
  ASSERT_TRUE(model->FindPath(&move, path, &length));
  // The path includes both ends, so its last entry is the target.
  EXPECT_EQ(path[0], 0);
  EXPECT_EQ(path[length - 1], 49);
  EXPECT_TRUE(model->MoveBall(&move));
  EXPECT_TRUE(model->GetPiece(49)->IsJumping());
  EXPECT_EQ(model->GetPiece(0), nullptr);
}

TEST_F(JokerTest, PlainBallCannotReachTheWalledInCell) {
  LoadBoard(*model, {"2........", ".........", ".........", ".........", "....1....",
                     "...1.1...", "....1....", ".........", "........."});
  CMoveRecord move;
  move.SetSelected(0);
  move.SetTarget(49);
  int path[PATH_MAX_CELLS];
  int length = 0;
  EXPECT_FALSE(model->FindPath(&move, path, &length));
}

struct RunCase {
  const char* name;
  Rows rows;
  int cell;
  int count;
};

// ModelTest is already a gtest fixture, so only the parameter interface is added; TestWithParam
// would bring in a second Test base.
class JokerRunTest : public ModelTest, public ::testing::WithParamInterface<RunCase> {};

TEST_P(JokerRunTest, JokerCountsForEveryColour) {
  const RunCase& c = GetParam();
  LoadBoard(*model, c.rows);
  CBall* list[COLLECT_LIST_SIZE];
  int count = 0;
  model->CollectRuns(c.cell, list, &count);
  EXPECT_EQ(count, c.count);
}

const char* const kEmptyRow = ".........";

// A run needs five pieces, jokers included. In 1111J2222 the joker fits both sides, but from cell
// 0 only the four 1s and the joker count, giving 5. In 66J6 there are just four, so the count is 0
// rather than 4.
INSTANTIATE_TEST_SUITE_P(
    Table, JokerRunTest,
    ::testing::Values(
        RunCase{"JokerInsideARun",
                {"33J33....", kEmptyRow, kEmptyRow, kEmptyRow, kEmptyRow, kEmptyRow, kEmptyRow,
                 kEmptyRow, kEmptyRow},
                1, 5},
        RunCase{"JokerLandedCompletesTheRun",
                {"4444J....", kEmptyRow, kEmptyRow, kEmptyRow, kEmptyRow, kEmptyRow, kEmptyRow,
                 kEmptyRow, kEmptyRow},
                4, 5},
        RunCase{"JokerLandedBetweenTwoColoursPicksAFullRun",
                {"1111J2222", kEmptyRow, kEmptyRow, kEmptyRow, kEmptyRow, kEmptyRow, kEmptyRow,
                 kEmptyRow, kEmptyRow},
                0, 5},
        RunCase{"TwoJokersDiagonal",
                {"5........", ".J.......", "..5......", "...J.....", "....5....", kEmptyRow,
                 kEmptyRow, kEmptyRow, kEmptyRow},
                0, 5},
        RunCase{"FourWithJokerIsNoRun",
                {"66J6.....", kEmptyRow, kEmptyRow, kEmptyRow, kEmptyRow, kEmptyRow, kEmptyRow,
                 kEmptyRow, kEmptyRow},
                0, 0}),
    [](const ::testing::TestParamInfo<RunCase>& info) { return info.param.name; });

}  // namespace
// clang-format on
