/*
 * Tests moving, selecting, removing and purging balls on a model whose painter, view and kit
 * record what they are asked to do, so the tests compare logs as well as board state. A board is
 * nine strings of nine characters and a cell number is row * 9 + column; a digit is a plain ball
 * of that colour, B a black ball, J a joker and a dot an empty cell. A move travels in a
 * CMoveRecord, while a removal first needs the piece list that CollectRuns fills.
 */
#include "ModelFixture.h"
#include "game/kits/GameType.h"
#include "game/model/MoveRecord.h"
#include "game/sound/SoundEffects.h"

namespace {

constexpr Rows kCorner = {"B0.......", "1........", ".........", ".........", ".........",
                          ".........", ".........", ".........", "........."};

std::string Effect(int id) { return std::to_string(id); }

class MoveTest : public ModelTest {
 protected:
  // Fills both ends of the shared record before MoveBall reads it. The piece's own selected flag
  // is not touched, so a test that depends on the flag sets it separately.
  bool Move(int from, int to) {
    move.SetSelected(from);
    move.SetTarget(to);
    return model->MoveBall(&move);
  }
  CMoveRecord move;
};

TEST_F(MoveTest, BlackBallNeverMovesAndIsSilent) {
  LoadBoard(*model, kCorner);
  model->SetSoundOn(true);
  model->SelectBall(0);
  EXPECT_FALSE(model->GetPiece(0)->IsSelected());
  // Cells 1 and 9 also wall the black ball in, so the empty sound log shows that it is refused
  // without the effect a plain ball gets when no path exists.
  EXPECT_FALSE(Move(0, 2));
  EXPECT_TRUE(kit.played.empty());
  EXPECT_FALSE(model->CanUndo());
}

TEST_F(MoveTest, NoPathPlaysItsEffectAndLeavesTheBoard) {
  // Balls on cells 1 and 9 close off cell 0, while target 40 (row 4, column 4) is empty, so the
  // missing path alone refuses the move.
  LoadBoard(*model, {"01.......", "1........", ".........", ".........", ".........", ".........", ".........",
                     ".........", "........."});
  model->SetSoundOn(true);
  EXPECT_FALSE(Move(0, 40));
  EXPECT_EQ(kit.played, (std::vector<std::string>{Effect(EFFECT_NO_PATH)}));
  EXPECT_EQ(model->GetPiece(0)->GetColour(), 0);
  EXPECT_EQ(model->GetPiece(40), nullptr);
  EXPECT_FALSE(model->CanUndo());
}

TEST_F(MoveTest, OccupiedTargetIsRefused) {
  LoadBoard(*model, kCorner);
  EXPECT_FALSE(Move(1, 9));
  EXPECT_EQ(model->GetPiece(1)->GetColour(), 0);
  EXPECT_EQ(model->GetPiece(9)->GetColour(), 1);
}

TEST_F(MoveTest, PlainMoveRecordsTheUndo) {
  LoadBoard(*model, kCorner);
  Queue(0, 2, 50);
  Queue(1, 3, 60);
  Queue(2, 4, 70);
  // Set directly on the piece, so that the check after the move proves MoveBall clears the flag.
  model->GetPiece(1)->SetSelected(true);
  ASSERT_TRUE(Move(1, 5));
  CBall* piece = model->GetPiece(5);
  ASSERT_NE(piece, nullptr);
  EXPECT_EQ(piece->GetCell(), 5);
  EXPECT_FALSE(piece->IsSelected());
  EXPECT_EQ(model->GetPiece(1), nullptr);
  CUndoRecord& undo = model->GetUndo();
  EXPECT_TRUE(undo.CanUndo());
  EXPECT_EQ(undo.GetFrom(), 1);
  EXPECT_EQ(undo.GetTo(), 5);
  EXPECT_EQ(undo.GetPlanned(0), 50);
  EXPECT_EQ(undo.GetPlanned(2), 70);
  // Previews erased, the ball erased at the start and drawn at the target.
  EXPECT_EQ(painter.log, (std::vector<std::string>{"Erase 50", "Erase 60", "Erase 70", "Erase 1", "Ball 0 5"}));
}

TEST_F(MoveTest, SlideStepsEveryPixelOfEveryCell) {
  LoadBoard(*model, kCorner);
  model->SetAnimationOn(true);
  model->SetSoundOn(true);
  const DWORD start = GetTickCount();
  ASSERT_TRUE(Move(1, 4));  // three cells
  EXPECT_EQ(painter.Count("BallAt"), 3 * 23);
  // A forward slide resets the clip once per cell; the backward slide of an undo also resets it
  // after each pixel.
  EXPECT_EQ(painter.Count("ResetClip"), 3);
  EXPECT_EQ(kit.played.size(), 3u * 23u);
  // Three cells of 23 steps at 5 ms make 345 ms. The equality leaves no room for other elapsed
  // time, so it relies on a tick count that advances by the model's waits alone.
  EXPECT_EQ(GetTickCount() - start, 3u * 23u * 5u);
  EXPECT_EQ(model->GetPiece(4)->GetCell(), 4);
}

TEST_F(MoveTest, JokerJumpsIntoAWalledCell) {
  // Cell 49 is empty but its eight neighbours hold balls, and the joker's neighbours 1 and 9 are
  // taken too, so a walk over free cells could not get there.
  LoadBoard(*model, {"J1.......", "1........", ".........", ".........", "...000...", "...0.0...", "...000...",
                     ".........", "........."});
  model->SetSoundOn(true);
  model->SetAnimationOn(true);
  model->SelectBall(0);
  EXPECT_EQ(view.calls, (std::vector<std::string>{"StartTimer 3 200"}));
  ASSERT_TRUE(Move(0, 49));
  CBall* joker = model->GetPiece(49);
  ASSERT_NE(joker, nullptr);
  EXPECT_TRUE(joker->IsJumping());
  EXPECT_FALSE(joker->IsSelected());
  EXPECT_EQ(painter.Count("Jump 49 3"), 2);
  EXPECT_EQ(painter.Count("BallAt"), 0);
  EXPECT_EQ(kit.played, (std::vector<std::string>{"sync " + Effect(EFFECT_SELECT), Effect(EFFECT_JUMP),
                                                  Effect(EFFECT_JUMP), Effect(EFFECT_JUMP)}));
}

TEST_F(MoveTest, DeselectStopsTheBounceTimer) {
  LoadBoard(*model, kCorner);
  model->DeselectBall(-1);
  model->DeselectBall(0);  // black: nothing
  EXPECT_TRUE(view.calls.empty());
  model->SelectBall(1);
  EXPECT_TRUE(model->GetPiece(1)->IsSelected());
  model->DeselectBall(1);
  EXPECT_FALSE(model->GetPiece(1)->IsSelected());
  // SelectBall recorded no StartTimer here, where animation was not turned on, yet DeselectBall
  // records its StopTimer regardless.
  EXPECT_EQ(view.calls, (std::vector<std::string>{"StopTimer 3"}));
}

TEST_F(ModelTest, RemoveBallsDeletesEachPieceOnceAndClearsUndo) {
  // The ball on cell 71 keeps the board from becoming empty; otherwise RemoveBalls would place the
  // queue and the final count would not be 1.
  LoadBoard(*model, {"00000....", ".........", ".........", ".........", ".........", ".........", ".........",
                     "........1", "........."});
  model->GetUndo().SetUndo();
  CBall* list[COLLECT_LIST_SIZE];
  int count = 0;
  model->CollectRuns(0, list, &count);
  ASSERT_EQ(count, 5);
  list[count++] = list[2];  // listed twice, as the cluster search may do
  const DWORD start = GetTickCount();
  model->RemoveBalls(0, list, count);
  // The repeated entry is nulled instead of being deleted again, since deleting one pointer twice
  // is undefined behaviour. Six entries thus give five erasures and 700 ms.
  EXPECT_EQ(list[5], nullptr);
  EXPECT_EQ(model->CountBalls(), 1);
  EXPECT_FALSE(model->CanUndo());
  // Without animation: 200 ms, then 100 ms per erased ball.
  EXPECT_EQ(GetTickCount() - start, 200u + 5u * 100u);
  EXPECT_EQ(painter.Count("Erase"), 5);
}

TEST_F(ModelTest, RemovalAnimationFollowsTheGameType) {
  const struct {
    int type;
    const char* animation;
  } cases[] = {{GAME_CLASSIC, "Vanish 5"},
               {GAME_BOMBER, "Explosion 5 28"},
               {GAME_JUMPER, "Explosion 5 28"},
               {GAME_CHAMPIONSHIP, "Vanish 5"},
               {GAME_TOURNAMENT, "Vanish 5"}};
  for (const auto& c : cases) {
    LoadBoard(*model, {"22222...3", ".........", ".........", ".........", ".........", ".........", ".........",
                       ".........", "........."});
    model->SetGameType(c.type);
    model->SetAnimationOn(true);
    // Drops what the previous game type drew, so the log can be compared with a single animation.
    painter.log.clear();
    CBall* list[COLLECT_LIST_SIZE];
    int count = 0;
    model->CollectRuns(4, list, &count);
    model->RemoveBalls(4, list, count);
    EXPECT_EQ(painter.log, (std::vector<std::string>{c.animation})) << c.type;
    EXPECT_EQ(model->CountBalls(), 1);
  }
}

TEST_F(ModelTest, PurgeColourRemovesItAndRecoloursTheQueue) {
  LoadBoard(*model, {"6566J....", "B........", ".........", ".........", ".........", ".........", ".........",
                     ".........", "........."});
  Queue(0, 6, 50);
  Queue(1, 2, 51);
  Queue(2, 6, 52);
  srand(7);
  model->PurgeColour(6);
  EXPECT_EQ(model->CountBalls(), 3);
  EXPECT_EQ(model->GetPiece(1)->GetColour(), 5);
  EXPECT_TRUE(model->GetPiece(4)->IsJumping());
  EXPECT_FALSE(model->GetPiece(9)->CanMove());
  // The new colour is random but lies below the purged one, so a range is checked and the result
  // does not hang on the seed. Position 1 held colour 2 and keeps it.
  EXPECT_LT(view.queue.GetQueuedBall(0)->GetColour(), 6);
  EXPECT_EQ(view.queue.GetQueuedBall(1)->GetColour(), 2);
  EXPECT_LT(view.queue.GetQueuedBall(2)->GetColour(), 6);
  model->PurgeColour(0);  // no colour below it: nothing changes
  EXPECT_EQ(model->CountBalls(), 3);
}

TEST(PieceTest, MatchingIsAsymmetric) {
  CBall plain(3), other(3), different(4);
  CBlackBall black;
  CJumpingBall joker;
  // The piece whose method is called decides, so swapping the two sides changes the answer: plain
  // against joker fails, joker against plain succeeds. A black ball does not even match itself, so
  // equal pointers are no shortcut.
  EXPECT_TRUE(plain.SameColourAs(&other));
  EXPECT_FALSE(plain.SameColourAs(&different));
  EXPECT_FALSE(plain.SameColourAs(&joker));
  EXPECT_TRUE(joker.SameColourAs(&plain));
  EXPECT_TRUE(joker.SameColourAs(&black));
  EXPECT_FALSE(black.SameColourAs(&black));
  for (int colour = 0; colour < 7; ++colour) {
    EXPECT_TRUE(joker.MatchesColour(colour));
    EXPECT_FALSE(black.MatchesColour(colour));
  }
  EXPECT_EQ(black.GetColour(), COLOUR_BLACK);
  EXPECT_EQ(joker.GetColour(), COLOUR_JUMPING);
}

}  // namespace
