/*
 * Plays the jumper screen on the virtual clock. Start deals a seeded game, the tests load a known
 * board where they need one, then tap cells, toggle pause and let time pass with Run or
 * PlacementTimes. What they follow is the countdown: when it places balls, what restarts it and
 * what holds it still.
 */
#include "game/screens/JumperScreen.h"

#include <vector>

#include "BoardScreenFixture.h"
#include "framework/ui/ToggleButton.h"
#include "game/kits/GameType.h"
#include "game/kits/JumperKit.h"

namespace {

class JumperScreenTest : public BoardScreenTest<CJumperKit, CJumperScreen, GAME_JUMPER> {
 protected:
  // The virtual times, from now, at which the board gained balls.
  std::vector<DWORD> PlacementTimes(DWORD span) {
    // The ball count is compared with that of the previous step, not with the start, so a run that
    // clears balls does not hide a later placement. The loop ends early once the game is over.
    std::vector<DWORD> at;
    int balls = model_->CountBalls();
    const DWORD start = GetTickCount();
    while (GetTickCount() - start < span && !screen_->IsGameOver()) {
      Run(10);
      if (model_->CountBalls() > balls) at.push_back(GetTickCount() - start);
      balls = model_->CountBalls();
    }
    return at;
  }
  void SetPaused(bool on) {
    auto* pause = dynamic_cast<CToggleButton*>(screen_->FindWidget(WIDGET_PAUSE));
    ASSERT_NE(pause, nullptr);
    pause->SetChecked(on);
    // The toggle message is sent by hand after the button's state is set, so the screen sees the
    // new state when it handles it.
    Notify(WIDGET_PAUSE, UIN_TOGGLED);
  }
  // Four of colour 0 in the top row and a fifth to move in.
  void LoadAlmostRun() {
    Load({"0000.....", ".........", ".........", ".........", "....0....", ".........", ".........", ".........",
          "........."});
  }
};

TEST_F(JumperScreenTest, FirstPlacementAfterFifteenSecondsThenEachPeriodPlusOne) {
  Start(3);
  ASSERT_EQ(model_->CountBalls(), 3);
  // With the first placement near 15 s and the next about 16 s later, 40 s holds both.
  const std::vector<DWORD> at = PlacementTimes(40000);
  ASSERT_GE(at.size(), 2u);
  EXPECT_GE(at[0], 15000u);
  // Placing takes a few short pauses of its own.
  EXPECT_LE(at[0], 15500u);
  // The placement itself takes a little time before the timer starts again.
  EXPECT_GE(at[1] - at[0], 16000u);
  EXPECT_LE(at[1] - at[0], 16600u);
  EXPECT_EQ(screen_->GetPeriod(), 15);
}

TEST_F(JumperScreenTest, PauseKeepsTheCountdownAndBlocksTaps) {
  Start(5);
  Run(4000);
  const int left = screen_->GetCountdown();
  EXPECT_EQ(left, 11);
  SetPaused(true);
  // Two full periods, so a timer that kept running would have placed balls.
  Run(30000);
  EXPECT_EQ(screen_->GetCountdown(), left);
  EXPECT_EQ(model_->CountBalls(), 3);
  int ball = -1;
  // Where the balls lie depends on the seed, so the first occupied cell is looked up.
  for (int cell = 0; cell < 81 && ball < 0; ++cell)
    if (model_->GetPiece(cell)) ball = cell;
  TapCell(ball);
  EXPECT_EQ(screen_->GetMove()->GetSelected(), -1);
  // Coming back to the window while paused leaves the timer stopped.
  BOOL handled = 0;
  screen_->OnMessage(app_, UIM_FOCUS_IN, 0, 0, &handled);
  Run(5000);
  EXPECT_EQ(screen_->GetCountdown(), left);
  SetPaused(false);
  Run(1000);
  EXPECT_EQ(screen_->GetCountdown(), left - 1);
}

TEST_F(JumperScreenTest, ClearingMoveAppliesTheScoreTable) {
  Start(7);
  LoadAlmostRun();
  // Any gain of 10 or more crosses into the row that starts at 1000, which sets level 1 and period
  // 15.
  model_->SetScore(990);
  TapCell(40);
  // The ball from 40 lands on 4 and completes the five on 0 to 4.
  TapCell(4);
  EXPECT_GE(model_->GetScore(), 1000);
  EXPECT_EQ(screen_->GetPeriod(), 15);
  EXPECT_EQ(kit_.GetLevel(), 1);
  EXPECT_EQ(screen_->GetLevel(), 1);
  // After a clearing move the countdown starts one above the period, unlike the plain move in the
  // next test.
  EXPECT_EQ(screen_->GetCountdown(), 16);
}

TEST_F(JumperScreenTest, MoveRestartsTheCountdownAtThePeriod) {
  Start(9);
  LoadAlmostRun();
  // The countdown has dropped by now, so 15 after the move can only come from a restart.
  Run(6000);
  TapCell(40);
  TapCell(44);
  EXPECT_EQ(screen_->GetCountdown(), 15);
  // Landing on 44 completes no run, so the five balls stay and three more are placed.
  EXPECT_EQ(model_->CountBalls(), 8);
}

TEST_F(JumperScreenTest, TimedPlacementClearsUndo) {
  Start(11);
  LoadAlmostRun();
  TapCell(40);
  TapCell(44);
  ASSERT_TRUE(model_->CanUndo());
  // Long enough for the placement at about 15 s and too short for a second one.
  const std::vector<DWORD> at = PlacementTimes(16000);
  ASSERT_EQ(at.size(), 1u);
  EXPECT_FALSE(model_->CanUndo());
}

TEST_F(JumperScreenTest, SelectionOfAVanishedBallIsDropped) {
  Start(13);
  LoadAlmostRun();
  TapCell(40);
  ASSERT_EQ(screen_->GetMove()->GetSelected(), 40);
  // The ball goes (as a run formed by a placement would take it).
  delete model_->GetPiece(40);
  *model_->GetBoard()->GetCell(40) = nullptr;
  // Cell 50 is empty, so with a stale selection this tap would be a move order. It must only drop
  // the selection, and the next tap on a ball selects as usual.
  TapCell(50);
  EXPECT_EQ(model_->GetPiece(50), nullptr);
  EXPECT_EQ(screen_->GetMove()->GetSelected(), -1);
  TapCell(0);
  EXPECT_EQ(screen_->GetMove()->GetSelected(), 0);
}

TEST_F(JumperScreenTest, RestartWithASelectedJokerStopsItsBounce) {
  Start(15);
  Load({"J........", ".........", ".........", ".........", ".........", ".........", ".........", ".........",
        "........."});
  TapCell(0);
  Run(1000);
  BOOL handled = 0;
  // The right button restarts the game while the joker is still selected.
  screen_->OnMessage(app_, WM_RBUTTONDOWN, 0, 0, &handled);
  EXPECT_EQ(screen_->GetMove()->GetSelected(), -1);
  // Bounce ticks after the restart find nothing selected and draw nothing.
  Run(1000);
  EXPECT_TRUE(screen_->IsGameActive());
}

TEST_F(JumperScreenTest, InactiveGameGetsNoTimedBalls) {
  Start(17);
  screen_->SetGameActive(0);
  BOOL handled = 0;
  // Gaining focus must not start the timer of an inactive game.
  screen_->OnMessage(app_, UIM_FOCUS_IN, 0, 0, &handled);
  EXPECT_TRUE(PlacementTimes(40000).empty());
}

TEST_F(JumperScreenTest, SeededGameRunsOutOfRoomOnTheClock) {
  Start(21);
  // Ten minutes is only an upper limit; the helper returns as soon as the board is full.
  PlacementTimes(600000);
  EXPECT_TRUE(screen_->IsGameOver());
  EXPECT_FALSE(screen_->IsGameActive());
  EXPECT_NE(app_->GetCurrentScreen(), screen_);
}

}  // namespace
