#include "ModelFixture.h"

namespace {

std::string Snapshot(CGameModel& model) {
  std::string s;
  for (int cell = 0; cell < 81; ++cell) {
    CBall* piece = model.GetPiece(cell);
    s += !piece ? '.' : !piece->CanMove() ? 'B' : piece->IsJumping() ? 'J' : char('0' + piece->GetColour());
  }
  return s;
}

using HintTest = ModelTest;

TEST_F(HintTest, MeasureRunRatesTheLongestStretchOfTheDirection) {
  LoadBoard(*model, {"0001.00..", "0........", "0.J......", "1..0.....", "....0....", "B........", ".........",
                     ".........", "........."});
  struct Case {
    int direction;
    int cell;
    int rating;
  } cases[] = {
      {0, 0, 3},   // the row: 0 0 0, then a 1
      {0, 5, 3},   // a stretch elsewhere on the row counts too
      {1, 0, 3},   // the column
      {3, 0, 3},   // falling diagonal: 0, a gap, then joker 0 0 elsewhere
      {3, 30, 3},  // the joker on 20 counts for the 0 on 30 and 40
      {2, 30, 1},  // rising diagonal: 1 on 22 differs
      {1, 45, 0},  // a black ball rates 0
      {0, 8, 0},   // an empty cell
  };
  for (const Case& c : cases)
    EXPECT_EQ(model->MeasureRun(c.direction, c.cell), c.rating) << c.direction << " " << c.cell;
}

TEST_F(HintTest, FindBestMoveTakesTheFirstCellOfTheHighestRating) {
  LoadBoard(*model, {"00.......", ".........", ".........", ".........", ".........", ".........", ".........",
                     ".........", "........0"});
  int best = -1;
  EXPECT_EQ(model->FindBestMove(model->GetPiece(80), &best), 2);
  EXPECT_EQ(best, 3);
  // Only a strictly higher rating replaces it.
  best = 3;
  EXPECT_EQ(model->FindBestMove(model->GetPiece(80), &best), -1);
}

TEST_F(HintTest, HintShowsTheBestMoveAndChangesNothing) {
  LoadBoard(*model, {"000......", ".........", ".........", ".........", ".........", ".........", ".........",
                     ".........", "1.......0"});
  model->SetAnimationOn(true);
  const std::string before = Snapshot(*model);
  painter.log.clear();
  model->ShowHint();
  EXPECT_EQ(Snapshot(*model), before);
  // Piece 0 (scanned first) already rates 4 by moving to 3; the erased
  // ghost cell tells which move was shown.
  EXPECT_EQ(painter.Count("Erase 3"), 1);
  EXPECT_GT(painter.Count("BallAt"), 0);
}

// The ball on 9 completes five by moving to 0; the balls scanned after it
// have only weaker moves and must not take the hint over.
TEST_F(HintTest, HintKeepsTheBestBallOverLaterOnes) {
  LoadBoard(*model, {".0000....", "0........", ".........", ".........", ".........", ".........", ".........",
                     ".......1.", "........1"});
  painter.log.clear();
  model->ShowHint();
  EXPECT_EQ(painter.Count("Erase 0"), 1);
  EXPECT_EQ(painter.Count("Erase 79"), 0);
  EXPECT_EQ(painter.Count("Erase 71"), 0);
}

TEST_F(HintTest, FullBoardSlidesNothingAndReturns) {
  LoadPattern(*model, {});
  const std::string before = Snapshot(*model);
  painter.log.clear();
  model->ShowHint();
  EXPECT_EQ(Snapshot(*model), before);
  EXPECT_EQ(painter.Count("BallAt"), 0);
  EXPECT_EQ(painter.Count("Erase"), 0);
}

TEST_F(HintTest, BoxedInBoardNeverSlidesTheBlackBall) {
  // Free cells 1 and 80 are walled in by black balls; only the black ball on
  // 0, the lowest piece, touches a free cell, and it cannot move.
  LoadPattern(*model, {1, 80});
  for (int cell : {0, 2, 10, 71, 79}) {
    CBall** slot = model->GetBoard()->GetCell(cell);
    delete *slot;
    *slot = new CBlackBall();
    (*slot)->SetCell(cell);
  }
  model->SetAnimationOn(true);
  const std::string before = Snapshot(*model);
  for (int seed = 0; seed < 8; ++seed) {
    srand(seed);
    painter.log.clear();
    model->ShowHint();
    EXPECT_EQ(painter.Count("BallAt"), 0) << seed;
  }
  EXPECT_EQ(Snapshot(*model), before);
}

TEST_F(HintTest, JokerSlideDrawsThePiecesItPassedAgain) {
  LoadBoard(*model, {"J12......", "333......", "333......", ".........", ".........", ".........", ".........",
                     ".........", "........."});
  model->SetAnimationOn(true);
  painter.log.clear();
  model->PlayHintMove(0, 3);
  // The joker's path runs straight over 1 and 2, which are drawn again.
  EXPECT_EQ(painter.Count("Ball 1 1"), 1);
  EXPECT_EQ(painter.Count("Ball 2 2"), 1);
  EXPECT_TRUE(model->GetPiece(0)->IsJumping());
}

}  // namespace
