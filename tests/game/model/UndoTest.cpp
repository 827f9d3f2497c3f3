/*
 * Tests taking back a move together with the placement that followed it. MoveBall records the move
 * and the planned cells, PlaceNextBalls adds the cells it really used, and UndoMove reverses both,
 * putting the placed balls back into the queue. The calls must come in that order, and one move
 * can be taken back once. Clearing a run, or a placement with no move before it, discards the
 * record.
 */
#include "ModelFixture.h"
#include "game/model/MoveRecord.h"
#include "game/sound/SoundEffects.h"

namespace {

constexpr Rows kTwoBalls = {"0........", "1........", ".........", ".........", ".........",
                            ".........", ".........", ".........", "........."};

// One row of the board as a string, for comparing whole boards.
std::string Snapshot(CGameModel& model) {
  std::string s;
  for (int cell = 0; cell < 81; ++cell) {
    CBall* piece = model.GetPiece(cell);
    // The order of the tests matters: black balls and jokers are recognised before the colour is
    // used, because adding their colour to '0' would not give a digit. Cells follow each other
    // without row breaks, 81 characters in all.
    s += !piece ? '.' : !piece->CanMove() ? 'B' : piece->IsJumping() ? 'J' : char('0' + piece->GetColour());
  }
  return s;
}

// Holds copied values instead of pointers, because placing and undoing replace the queued pieces;
// the defaulted comparison covers all four fields.
struct QueuedState {
  int colour;
  int cell;
  bool black;
  bool joker;
  bool operator==(const QueuedState&) const = default;
};

class UndoTest : public ModelTest {
 protected:
  bool Move(int from, int to) {
    move.SetSelected(from);
    move.SetTarget(to);
    return model->MoveBall(&move);
  }
  // Takes the queue as plain values for a comparison before and after. A position without a piece
  // becomes -9, -9, which cannot be mistaken for a real ball's colour and cell.
  std::vector<QueuedState> QueueState() {
    std::vector<QueuedState> out;
    for (int i = 0; i < view.queue.GetBallCount(); ++i) {
      CQueuedBall* q = view.queue.GetQueuedBall(i);
      CBall* p = q ? q->GetPiece() : nullptr;
      out.push_back(p ? QueuedState{p->GetColour(), p->GetCell(), !p->CanMove(), p->IsJumping()}
                      : QueuedState{-9, -9, false, false});
    }
    return out;
  }
  CMoveRecord move;
};

TEST_F(UndoTest, PlainMoveIsTakenBackWithBoardAndQueueAsBefore) {
  srand(5);
  LoadBoard(*model, kTwoBalls);
  Queue(0, 2, 50);
  Queue(1, 3, 60);
  Queue(2, 4, 70);
  model->SetScore(12);
  const std::string board = Snapshot(*model);
  const auto queue = QueueState();

  ASSERT_TRUE(Move(0, 4));
  ASSERT_TRUE(model->PlaceNextBalls());
  EXPECT_EQ(model->CountBalls(), 5);
  ASSERT_TRUE(model->CanUndo());

  // Undone moves in these tests start on cell 0, so the expected 0 does not show whether it is the
  // start cell or a plain success value. With nothing to undo the result is -1.
  EXPECT_EQ(model->UndoMove(), 0);
  EXPECT_EQ(Snapshot(*model), board);
  EXPECT_EQ(QueueState(), queue);
  EXPECT_EQ(model->GetScore(), 12);
  EXPECT_EQ(model->GetPiece(0)->GetCell(), 0);
  EXPECT_FALSE(model->GetPiece(0)->IsSelected());
  // Nothing left to take back.
  EXPECT_EQ(model->UndoMove(), -1);
  EXPECT_EQ(Snapshot(*model), board);
}

TEST_F(UndoTest, BallPlacedOnARandomCellComesBackWithItsPlannedCell) {
  srand(9);
  LoadBoard(*model, kTwoBalls);
  // Position 0 plans the cell the move goes to, so it is placed elsewhere.
  Queue(0, 2, 4);
  Queue(1, 3, 60);
  Queue(2, 4, 70);
  const auto queue = QueueState();
  ASSERT_TRUE(Move(0, 4));
  ASSERT_TRUE(model->PlaceNextBalls());
  EXPECT_EQ(model->UndoMove(), 0);
  // Position 0 was placed away from cell 4, which the moved ball had taken, yet its planned cell
  // must read 4 again. Undo therefore needs the planned cells as well as the placed ones.
  EXPECT_EQ(QueueState(), queue);
  EXPECT_EQ(model->CountBalls(), 2);
}

TEST_F(UndoTest, SpecialPiecesComeBackAsTheirKind) {
  LoadBoard(*model, kTwoBalls);
  // Queue takes a colour and makes plain balls, so special pieces are put into their positions by
  // hand.
  auto special = [this](int i, CBall* piece, int cell) {
    CQueuedBall* q = new CQueuedBall();
    q->SetPiece(piece);
    q->SetCell(cell);
    view.queue.SetQueuedBall(q, i);
  };
  special(0, new CBlackBall(), 50);
  special(1, new CJumpingBall(), 60);
  Queue(2, 4, 70);
  const auto queue = QueueState();
  ASSERT_TRUE(Move(0, 4));
  ASSERT_TRUE(model->PlaceNextBalls());
  EXPECT_EQ(model->UndoMove(), 0);
  EXPECT_EQ(QueueState(), queue);
  EXPECT_TRUE(QueueState()[0].black);
  EXPECT_TRUE(QueueState()[1].joker);
}

TEST_F(UndoTest, JokerJumpsBackWithTheJumpAnimation) {
  LoadBoard(*model, {"J........", "1........", ".........", ".........", ".........", ".........", ".........",
                     ".........", "........."});
  Queue(0, 2, 50);
  Queue(1, 3, 60);
  Queue(2, 4, 70);
  model->SetSoundOn(true);
  ASSERT_TRUE(Move(0, 40));
  ASSERT_TRUE(model->PlaceNextBalls());
  // The forward jump is dropped from both logs, so the counts below belong to the jump back to
  // cell 0. The jump is drawn although this test never turns animation on.
  painter.log.clear();
  kit.played.clear();
  EXPECT_EQ(model->UndoMove(), 0);
  EXPECT_TRUE(model->GetPiece(0)->IsJumping());
  EXPECT_EQ(painter.Count("Jump 0 3"), 2);
  EXPECT_EQ(std::count(kit.played.begin(), kit.played.end(), std::to_string(EFFECT_JUMP)), 3);
}

TEST_F(UndoTest, BackwardSlideStepsAndResetsTheClipEveryPixel) {
  LoadBoard(*model, kTwoBalls);
  Queue(0, 2, 50);
  Queue(1, 3, 60);
  Queue(2, 4, 70);
  model->SetAnimationOn(true);
  model->SetSoundOn(true);
  ASSERT_TRUE(Move(0, 2));
  ASSERT_TRUE(model->PlaceNextBalls());
  painter.log.clear();
  kit.played.clear();
  EXPECT_EQ(model->UndoMove(), 0);
  // Two cells of 23 pixels back: after every pixel, and after each cell.
  EXPECT_EQ(painter.Count("ResetClip"), 2 * 23 + 2);
  // One step sound per pixel: 2 * 23 = 46. The clip is reset 48 times, two more, for the ends of
  // the two cells.
  EXPECT_EQ(std::count(kit.played.begin(), kit.played.end(), std::to_string(EFFECT_UNDO_STEP)), 46);
}

// Placement never picks the moved ball's cell, but a record that says so
// must not cost the player the ball.
TEST_F(UndoTest, RecordNamingTheTargetAsPlacedKeepsTheMovedBall) {
  LoadBoard(*model, kTwoBalls);
  Queue(0, 2, 50);
  Queue(1, 3, 60);
  Queue(2, 4, 70);
  ASSERT_TRUE(Move(0, 4));
  ASSERT_TRUE(model->PlaceNextBalls());
  // Claims that position 0 was placed on cell 4, where the moved ball lies. Undo must not take
  // that ball off as a placed one, so it has to reappear on cell 0 with colour 0.
  model->GetUndo().SetPlaced(0, 4);
  EXPECT_EQ(model->UndoMove(), 0);
  ASSERT_NE(model->GetPiece(0), nullptr);
  EXPECT_EQ(model->GetPiece(0)->GetColour(), 0);
  EXPECT_EQ(model->GetPiece(4), nullptr);
}

TEST_F(UndoTest, ClearingMoveLeavesNothingToTakeBack) {
  // Moving the ball from cell 9 to 0 completes colour 0 on cells 0 to 4. The ball on cell 5 stays,
  // so the removal does not go on to place the queue.
  LoadBoard(*model, {".00001...", "0........", ".........", ".........", ".........", ".........", ".........",
                     ".........", "........."});
  ASSERT_TRUE(Move(9, 0));
  CBall* list[COLLECT_LIST_SIZE];
  int count = 0;
  model->CollectRuns(0, list, &count);
  ASSERT_EQ(count, 5);
  model->RemoveBalls(0, list, count);
  EXPECT_FALSE(model->CanUndo());
  EXPECT_EQ(model->UndoMove(), -1);
}

TEST_F(UndoTest, PlacementThePlayerDidNotMakeClearsTheUndo) {
  LoadBoard(*model, kTwoBalls);
  Queue(0, 2, 50);
  Queue(1, 3, 60);
  Queue(2, 4, 70);
  ASSERT_TRUE(Move(0, 4));
  ASSERT_TRUE(model->PlaceNextBalls());
  ASSERT_TRUE(model->CanUndo());
  // A timed placement: no move came before it.
  ASSERT_TRUE(model->PlaceNextBalls());
  // The first placement belongs to the move and keeps the undo. After the second, the recorded
  // cells would no longer describe the board, so the record is cleared.
  EXPECT_FALSE(model->CanUndo());
  EXPECT_EQ(model->UndoMove(), -1);
}

}  // namespace
