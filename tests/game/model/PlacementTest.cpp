/*
 * Tests how queued balls reach the board and how the queue is refilled. PlaceNextBalls puts each
 * ball on its planned cell, or on another free cell if that one is taken, clears a run the ball
 * completes, and then plans new balls on the cells left free. Its false result means the board is
 * full. The tests build a board, set the queue, seed rand and then place; the checks that involve
 * random cells accept whichever free cell comes up.
 */
#include <set>

#include "ModelFixture.h"
#include "game/kits/GameType.h"
#include "game/kits/JumperKit.h"

namespace {

// Checks each position for a ball and an empty planned cell in 0 to 80. Duplicates are allowed,
// because a nearly full board can leave fewer free cells than positions; tests that need distinct
// cells compare them separately. A failed ASSERT leaves this helper, not the calling test.
void ExpectPlannedCellsFree(CGameModel& model, const CBallQueue& queue) {
  for (int i = 0; i < queue.GetBallCount(); ++i) {
    CQueuedBall* q = queue.GetQueuedBall(i);
    ASSERT_NE(q, nullptr) << i;
    ASSERT_NE(q->GetPiece(), nullptr) << i;
    EXPECT_GE(q->GetCell(), 0) << i;
    EXPECT_LT(q->GetCell(), 81) << i;
    EXPECT_EQ(model.GetPiece(q->GetCell()), nullptr) << "position " << i;
  }
}

TEST_F(ModelTest, PlacesTheQueueWhereItWasPlanned) {
  // LoadPattern fills the cells that are not listed: 81 - 9 = 72 balls here, and three placed
  // balls make 75.
  LoadPattern(*model, {0, 10, 20, 30, 40, 50, 60, 70, 80});
  Queue(0, 0, 10);
  Queue(1, 1, 40);
  Queue(2, 2, 70);
  srand(11);
  const DWORD start = GetTickCount();
  ASSERT_TRUE(model->PlaceNextBalls());
  EXPECT_EQ(model->GetUndo().GetPlaced(0), 10);
  EXPECT_EQ(model->GetUndo().GetPlaced(1), 40);
  EXPECT_EQ(model->GetUndo().GetPlaced(2), 70);
  EXPECT_EQ(model->GetPiece(40)->GetColour(), 1);
  EXPECT_EQ(model->CountBalls(), 75);
  // 30 ms before and 50 ms after each placed ball, 50 ms per refilled position.
  EXPECT_EQ(GetTickCount() - start, 3u * 80u + 3u * 50u);
  ExpectPlannedCellsFree(*model, view.queue);
  std::set<int> planned;
  for (int i = 0; i < 3; ++i) planned.insert(view.queue.GetQueuedBall(i)->GetCell());
  EXPECT_EQ(planned.size(), 3u);
}

TEST_F(ModelTest, TakenPlannedCellRelocatesToAFreeCell) {
  LoadPattern(*model, {0, 10, 20, 30, 40, 50, 60, 70, 80});
  Queue(0, 0, 5);  // cell 5 holds a ball: the move took it
  Queue(1, 1, 40);
  Queue(2, 2, 70);
  srand(3);
  ASSERT_TRUE(model->PlaceNextBalls());
  const int placed = model->GetUndo().GetPlaced(0);
  EXPECT_NE(placed, 5);
  // The ball may land on any of the nine free cells, including 40 or 70, which later positions had
  // planned, so membership is tested instead of one cell.
  EXPECT_TRUE(std::set<int>({0, 10, 20, 30, 40, 50, 60, 70, 80}).count(placed)) << placed;
  EXPECT_EQ(model->GetPiece(placed)->GetColour(), 0);
  EXPECT_EQ(model->GetPiece(5)->GetColour(), PatternColour(5) - '0');
}

TEST_F(ModelTest, OneFreeCellEndsTheGame) {
  LoadPattern(*model, {44});
  Queue(0, 0, 44);
  Queue(1, 1, 44);
  Queue(2, 2, 44);
  srand(5);
  EXPECT_FALSE(model->PlaceNextBalls());
  EXPECT_EQ(model->CountBalls(), 81);
  // Position 0 takes the last free cell and fills the board, so the call returns false although a
  // ball was placed.
  EXPECT_EQ(model->GetPiece(44)->GetColour(), 0);
  // The others are neither placed nor replaced.
  EXPECT_EQ(view.queue.GetQueuedBall(1)->GetColour(), 1);
  EXPECT_EQ(view.queue.GetQueuedBall(2)->GetColour(), 2);
}

TEST_F(ModelTest, FullBoardPlacesNothing) {
  LoadPattern(*model, {});
  Queue(0, 0, 44);
  EXPECT_FALSE(model->PlaceNextBalls());
  EXPECT_EQ(model->CountBalls(), 81);
}

TEST_F(ModelTest, TwoFreeCellsThirdPlansTheSecondsCell) {
  // Three balls go onto five free cells, leaving two for the refill.
  LoadPattern(*model, {0, 4, 40, 76, 80});
  Queue(0, 0, 0);
  Queue(1, 1, 40);
  Queue(2, 2, 80);
  for (unsigned seed = 1; seed <= 20; ++seed) {
    LoadPattern(*model, {0, 4, 40, 76, 80});
    // A placement fills three cells and replaces the queue's contents, so the board, pieces and
    // planned cells are set up again for each seed.
    for (int i = 0; i < 3; ++i) view.queue.GetQueuedBall(i)->SetPiece(new CBall(i));
    view.queue.GetQueuedBall(0)->SetCell(0);
    view.queue.GetQueuedBall(1)->SetCell(40);
    view.queue.GetQueuedBall(2)->SetCell(80);
    srand(seed);
    ASSERT_TRUE(model->PlaceNextBalls());
    ASSERT_EQ(model->CountBalls(), 79);
    ExpectPlannedCellsFree(*model, view.queue);
    EXPECT_NE(view.queue.GetQueuedBall(0)->GetCell(), view.queue.GetQueuedBall(1)->GetCell());
    // With two cells left, positions 0 and 1 take one each and position 2 has no cell of its own.
    // It shares the cell of position 1 instead of searching without end.
    EXPECT_EQ(view.queue.GetQueuedBall(2)->GetCell(), view.queue.GetQueuedBall(1)->GetCell());
  }
}

// A long Jumper queue with fewer free cells than positions still plans
// every position on a free cell, and the refill ends.
TEST_F(ModelTest, LongQueueOnANearlyFullBoardEnds) {
  CJumperKit jumper;
  SetCurrentKit(&jumper);
  model->SetGameType(GAME_JUMPER);
  view.queue.SetBallCount(5);
  // Five balls go onto the first five cells listed. Seven free cells then leave two for the five
  // new positions, and eight leave three, so some positions have to share.
  const struct { std::vector<int> free; } cases[] = {{{0, 2, 4, 6, 8, 72, 80}}, {{0, 2, 4, 6, 8, 72, 76, 80}}};
  for (const auto& c : cases) {
    for (unsigned seed = 1; seed <= 10; ++seed) {
      LoadPattern(*model, c.free);
      for (int i = 0; i < 5; ++i) Queue(i, i % 5 == 0 ? 1 : 3, c.free[i]);
      srand(seed);
      ASSERT_TRUE(model->PlaceNextBalls());
      EXPECT_EQ(model->CountBalls(), 81 - int(c.free.size()) + 5);
      ExpectPlannedCellsFree(*model, view.queue);
    }
  }
  SetCurrentKit(&kit);
}

TEST_F(ModelTest, RunFormedByAPlacedBallIsClearedAndSuppressesTheRedraw) {
  // The ball queued for cell 4 completes the run on cells 0 to 4. Six balls plus three placed
  // minus five cleared leaves 4, and five balls score 10. The balls on cells 78 and 80 keep the
  // board from becoming empty.
  LoadBoard(*model, {"1111.....", ".........", ".........", ".........", ".........", ".........", ".........",
                     ".........", "......2.3"});
  model->SetShowNextBalls(true);
  model->SetShowNextPositions(true);
  model->GetUndo().SetUndo();
  Queue(0, 1, 4);
  Queue(1, 2, 40);
  Queue(2, 3, 41);
  srand(9);
  ASSERT_TRUE(model->PlaceNextBalls());
  EXPECT_EQ(model->GetPiece(0), nullptr);
  EXPECT_EQ(model->GetPiece(4), nullptr);
  EXPECT_EQ(model->CountBalls(), 4);
  EXPECT_EQ(model->GetScore(), 10);
  EXPECT_FALSE(model->CanUndo());
  EXPECT_EQ(painter.Count("Preview"), 0);
  for (const std::string& call : view.calls) EXPECT_NE(call, "NextBar");
}

// A run that empties the board while the queue is being placed: the rest of
// the queue is placed once, and nothing starts a second placement inside.
TEST_F(ModelTest, EmptiedBoardDuringPlacementIsNoReentry) {
  LoadBoard(*model, {"1111.....", ".........", ".........", ".........", ".........", ".........", ".........",
                     ".........", "........."});
  Queue(0, 1, 4);
  Queue(1, 2, 40);
  Queue(2, 3, 41);
  srand(2);
  ASSERT_TRUE(model->PlaceNextBalls());
  // The first queued ball clears the board while two are still waiting. Just those two are
  // counted; a nested placement would have added more.
  EXPECT_EQ(model->CountBalls(), 2);
  EXPECT_EQ(model->GetPiece(40)->GetColour(), 2);
  EXPECT_EQ(model->GetPiece(41)->GetColour(), 3);
  EXPECT_EQ(painter.Count("Vanish"), 0);
  ExpectPlannedCellsFree(*model, view.queue);
}

// When the last queued ball empties the board, the new queue is placed.
TEST_F(ModelTest, BoardEmptiedByTheLastBallPlacesTheNewQueue) {
  LoadBoard(*model, {"1111.....", ".........", ".........", ".........", ".........", ".........", ".........",
                     ".........", "........."});
  view.queue.SetBallCount(1);
  Queue(0, 1, 4);
  srand(4);
  ASSERT_TRUE(model->PlaceNextBalls());
  // Four balls plus the queued one are cleared, and the single ball of the refilled queue is then
  // placed, so the count is 1 and not 0.
  EXPECT_EQ(model->CountBalls(), 1);
  EXPECT_EQ(model->GetScore(), 10);
  ExpectPlannedCellsFree(*model, view.queue);
}

TEST_F(ModelTest, RemovingTheLastBallsPlacesTheQueue) {
  LoadBoard(*model, {"22222....", ".........", ".........", ".........", ".........", ".........", ".........",
                     ".........", "........."});
  Queue(0, 0, 40);
  Queue(1, 1, 50);
  Queue(2, 2, 60);
  CBall* list[COLLECT_LIST_SIZE];
  int count = 0;
  model->CollectRuns(0, list, &count);
  model->RemoveBalls(0, list, count);
  // No placement is running here, so emptying the board makes RemoveBalls place the three queued
  // balls itself, at their planned cells.
  EXPECT_EQ(model->CountBalls(), 3);
  EXPECT_EQ(model->GetPiece(50)->GetColour(), 1);
}

TEST_F(ModelTest, NewGameFillsBoardAndQueue) {
  model->SetScore(70);
  model->GetUndo().SetUndo();
  model->NewGame();
  EXPECT_EQ(model->CountBalls(), 3);
  EXPECT_EQ(model->GetScore(), 0);
  EXPECT_FALSE(model->CanUndo());
  ExpectPlannedCellsFree(*model, view.queue);
  std::set<int> planned;
  for (int i = 0; i < 3; ++i) planned.insert(view.queue.GetQueuedBall(i)->GetCell());
  EXPECT_EQ(planned.size(), 3u);
  // Walks the whole board to check that each starting piece knows its own cell and is a plain
  // ball, neither joker nor black.
  for (int cell = 0; cell < 81; ++cell)
    if (CBall* piece = model->GetPiece(cell)) {
      EXPECT_EQ(piece->GetCell(), cell);
      EXPECT_FALSE(piece->IsJumping());
      EXPECT_TRUE(piece->CanMove());
    }
  EXPECT_TRUE(painter.log.empty());  // the screen draws the new game
}

TEST_F(ModelTest, DrawBoardShowsAtMostOnePreviewPerFreeCell) {
  LoadPattern(*model, {30, 40});
  Queue(0, 0, 30);
  Queue(1, 1, 40);
  Queue(2, 2, 40);
  model->SetShowNextPositions(true);
  model->DrawBoard(nullptr);
  // Positions 1 and 2 both plan cell 40, so three queued balls give two previews.
  EXPECT_EQ(painter.Count("Preview"), 2);
  EXPECT_EQ(painter.Count("Board"), 1);
  // The trailing space keeps BallAt entries, which a slide draws, out of the count; 81 - 2 = 79
  // balls remain.
  EXPECT_EQ(painter.Count("Ball "), 79);
}

}  // namespace
