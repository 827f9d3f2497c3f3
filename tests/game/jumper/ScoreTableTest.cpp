/*
 * Tests the score table of the jumper game and what applying a row does. FindScoreRow maps a score
 * to its row; ApplyScoreRow then changes the kit's level, the period, the board and the queue of
 * next balls, and plays a sound where the row has an effect. The first tests read the table alone,
 * the later ones run on a model with CJumperKit as the current kit.
 */
#include "game/jumper/ScoreTable.h"

#include "game/kits/JumperKit.h"
#include "game/sound/SoundEffects.h"
#include "tests/game/model/ModelFixture.h"

// Tables below are laid out by hand.
// clang-format off

namespace {

struct BoundaryCase {
  int score;
  int period;  // ROW_UNCHANGED keeps the period
  int level;   // ROW_UNCHANGED keeps the level
  int effect;
  // The queue length at which the row adds a ball: the row at 2000 takes a queue of 3 to 4, the
  // one at 3500 a queue of 4 to 5. Rows that add none hold 0.
  int growFrom;
};

class ScoreBoundaryTest : public ::testing::TestWithParam<BoundaryCase> {};

TEST_P(ScoreBoundaryTest, RowOfTheScore) {
  const BoundaryCase& c = GetParam();
  const SScoreRow* row = FindScoreRow(c.score);
  ASSERT_NE(row, nullptr);
  EXPECT_EQ(row->period, c.period);
  EXPECT_EQ(row->level, c.level);
  EXPECT_EQ(row->effect, c.effect);
  EXPECT_EQ(row->growFrom, c.growFrom);
}

// Short aliases keep the cases below narrow enough to read as a table.
constexpr int U = ROW_UNCHANGED;
constexpr int C = EFFECT_MORE_COLOURS;
constexpr int B = EFFECT_MORE_BALLS;

// Each bound from both sides.
INSTANTIATE_TEST_SUITE_P(
    Bounds, ScoreBoundaryTest,
    ::testing::Values(BoundaryCase{0, U, 0, 0, 0}, BoundaryCase{99, U, 0, 0, 0},
                      BoundaryCase{100, 10, U, 0, 0}, BoundaryCase{149, 10, U, 0, 0},
                      BoundaryCase{150, 9, U, 0, 0}, BoundaryCase{250, 8, U, 0, 0},
                      BoundaryCase{350, 7, U, 0, 0}, BoundaryCase{400, 6, U, 0, 0},
                      BoundaryCase{599, 6, U, 0, 0}, BoundaryCase{600, 5, U, 0, 0},
                      BoundaryCase{999, 5, U, 0, 0}, BoundaryCase{1000, 15, 1, C, 0},
                      BoundaryCase{1050, 10, 1, C, 0}, BoundaryCase{1100, 9, 1, C, 0},
                      BoundaryCase{1250, 8, 1, C, 0}, BoundaryCase{1300, 7, 1, C, 0},
                      BoundaryCase{1499, 6, 1, C, 0}, BoundaryCase{1500, 15, 2, C, 0},
                      BoundaryCase{1550, 10, 2, C, 0}, BoundaryCase{1600, 9, 2, C, 0},
                      BoundaryCase{1650, 8, 2, C, 0}, BoundaryCase{1999, 7, 2, C, 0},
                      BoundaryCase{2000, 15, 0, B, 3}, BoundaryCase{2050, 11, 0, B, 3},
                      BoundaryCase{2100, 10, 0, B, 3}, BoundaryCase{2150, 9, 0, B, 3},
                      BoundaryCase{2200, 8, 0, B, 3}, BoundaryCase{2250, 7, 0, B, 3},
                      BoundaryCase{2499, 6, 0, B, 3}, BoundaryCase{2500, 15, 1, C, 0},
                      BoundaryCase{2550, 11, 1, C, 0}, BoundaryCase{2600, 10, 1, C, 0},
                      BoundaryCase{2650, 9, 1, C, 0}, BoundaryCase{2799, 8, 1, C, 0},
                      BoundaryCase{2800, 7, 1, C, 0}, BoundaryCase{3000, 15, 2, C, 0},
                      BoundaryCase{3050, 11, 2, C, 0}, BoundaryCase{3100, 10, 2, C, 0},
                      BoundaryCase{3200, 9, 2, C, 0}, BoundaryCase{3499, 8, 2, C, 0},
                      BoundaryCase{3500, U, 0, B, 4}, BoundaryCase{2000000000, U, 0, B, 4}));

TEST(ScoreTableTest, RowsAreContiguous) {
  EXPECT_EQ(GetScoreRow(0).atLeast, 0);
  // atLeast belongs to the row and below does not, so equal neighbours mean no gap and no overlap:
  // 99 is still in the first row and 100 opens the second. Nothing covers a negative score, so the
  // lookup gives null.
  for (int i = 1; i < SCORE_ROWS; ++i) EXPECT_EQ(GetScoreRow(i).atLeast, GetScoreRow(i - 1).below);
  EXPECT_EQ(FindScoreRow(-1), nullptr);
}

class ApplyScoreRowTest : public ModelTest {
 protected:
  void SetUp() override {
    ModelTest::SetUp();
    model->SetSoundOn(true);
    // The jumper kit replaces the fixture's own kit as current, though the sounds are still read
    // from kit.played.
    SetCurrentKit(&jumper);
  }
  void TearDown() override {
    // The fixture's kit is put back before the base teardown runs, and so before the jumper member
    // is destroyed.
    SetCurrentKit(&kit);
    ModelTest::TearDown();
  }
  CJumperKit jumper;
  // Passed by pointer, and written only when the row has a period of its own.
  int period = 15;
};

TEST_F(ApplyScoreRowTest, From990To1010SwitchesToSixColours) {
  // Level and period start at values other than the expected ones, so both must really be written.
  jumper.SetLevel(0);
  period = 5;
  model->SetScore(1010);
  EXPECT_NE(ApplyScoreRow(model, &jumper, &view.queue, &period), nullptr);
  EXPECT_EQ(kit.played, (std::vector<std::string>{"19"}));
  EXPECT_EQ(jumper.GetLevel(), 1);
  EXPECT_EQ(period, 15);
}

TEST_F(ApplyScoreRowTest, BelowHundredSetsBeginnerAndKeepsPeriod) {
  jumper.SetLevel(2);
  period = 9;
  // A score of 10 lies in the first row, which sets level 0 but leaves the period unchanged and
  // has no effect, so 9 stays and nothing is played.
  model->SetScore(10);
  ApplyScoreRow(model, &jumper, &view.queue, &period);
  EXPECT_EQ(jumper.GetLevel(), 0);
  EXPECT_EQ(period, 9);
  EXPECT_TRUE(kit.played.empty());
}

TEST_F(ApplyScoreRowTest, TwoThousandPurgesAndGrowsOnce) {
  // One ball of each colour 0 to 6 on the cells 0 to 6. Level 0 knows only colours 0 to 4, so the
  // balls on 5 and 6 go and five of the seven remain.
  LoadBoard(*model, {"0123456..", ".........", ".........", ".........", ".........",
                     ".........", ".........", ".........", "........."});
  // Two of the three queued balls also have colours that level 0 lacks.
  Queue(0, 6, 40);
  Queue(1, 5, 41);
  Queue(2, 1, 42);
  jumper.SetLevel(2);
  model->SetScore(2010);
  ApplyScoreRow(model, &jumper, &view.queue, &period);
  EXPECT_EQ(kit.played, (std::vector<std::string>{"20"}));
  EXPECT_EQ(jumper.GetLevel(), 0);
  EXPECT_EQ(period, 15);
  EXPECT_EQ(model->CountBalls(), 5);
  EXPECT_EQ(model->GetPiece(5), nullptr);
  EXPECT_EQ(model->GetPiece(6), nullptr);
  ASSERT_EQ(view.queue.GetBallCount(), 4);
  // The queue keeps no gaps: the outlawed colours are replaced, the added fourth slot is filled,
  // and each colour is below 5.
  for (int i = 0; i < 4; ++i) {
    ASSERT_NE(view.queue.GetQueuedBall(i), nullptr);
    EXPECT_LT(view.queue.GetQueuedBall(i)->GetColour(), 5) << i;
  }
  // The next clearing move in the same row purges again but grows no more.
  ApplyScoreRow(model, &jumper, &view.queue, &period);
  // The row grows a queue of 3 and this one now holds 4, so its length stays.
  EXPECT_EQ(view.queue.GetBallCount(), 4);
}

TEST_F(ApplyScoreRowTest, ThreeThousandFiveHundredGrowsToFiveAndKeepsPeriod) {
  // The row at 3500 grows only a queue of exactly 4.
  view.queue.SetBallCount(4);
  period = 8;
  model->SetScore(3600);
  ApplyScoreRow(model, &jumper, &view.queue, &period);
  EXPECT_EQ(view.queue.GetBallCount(), 5);
  ASSERT_NE(view.queue.GetQueuedBall(4), nullptr);
  // The new ball needs a target cell on the board, 0 to 80, as well as a colour.
  EXPECT_GE(view.queue.GetQueuedBall(4)->GetCell(), 0);
  EXPECT_LT(view.queue.GetQueuedBall(4)->GetCell(), 81);
  EXPECT_EQ(period, 8);
  // A bar still at three balls is not grown by the 3500 row.
  view.queue.SetBallCount(3);
  ApplyScoreRow(model, &jumper, &view.queue, &period);
  EXPECT_EQ(view.queue.GetBallCount(), 3);
}

}  // namespace
// clang-format on
