/*
 * Ticks a play countdown second by second and records when it runs out, then steps a small frame
 * cycle. Tick reports the second in which time is up, and the caller must then restart the
 * countdown; a restart after a tick lasts one second longer than one after a move.
 */
#include "game/jumper/PlayCountdown.h"

#include "game/jumper/BounceCycle.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// The seconds at which time runs out over a stretch of ticks without moves.
std::vector<int> TimedPlacements(CPlayCountdown& countdown, int seconds) {
  std::vector<int> at;
  for (int s = 1; s <= seconds; ++s)
    if (countdown.Tick()) {
      at.push_back(s);
      countdown.RestartAfterTick();
    }
  return at;
}

// The first run takes 15 ticks. Each restart after a tick adds 16, giving 15, 31 and 47.
TEST(CountdownTest, FirstPlacementAfterFifteenThenEverySixteen) {
  CPlayCountdown countdown;
  EXPECT_EQ(countdown.GetCountdown(), 15);
  EXPECT_EQ(TimedPlacements(countdown, 50), (std::vector<int>{15, 31, 47}));
}

TEST(CountdownTest, LabelShowsThePeriodOneSecondAfterAPlacement) {
  CPlayCountdown countdown;
  countdown.SetPeriod(5);
  countdown.RestartAfterTick();
  std::vector<int> shown;
  for (int s = 0; s < 7; ++s) {
    if (countdown.Tick()) {
      // The label is read before the restart; otherwise the 0 would not be seen.
      shown.push_back(countdown.GetCountdown());
      countdown.RestartAfterTick();
    } else {
      shown.push_back(countdown.GetCountdown());
    }
  }
  EXPECT_EQ(shown, (std::vector<int>{5, 4, 3, 2, 1, 0, 5}));
}

TEST(CountdownTest, MoveRestartsTheFullPeriod) {
  CPlayCountdown countdown;
  countdown.SetPeriod(7);
  for (int s = 0; s < 4; ++s) countdown.Tick();
  countdown.RestartForMove();
  EXPECT_EQ(countdown.GetCountdown(), 7);
  EXPECT_EQ(TimedPlacements(countdown, 7), (std::vector<int>{7}));
}

// The cycle repeats after four steps, and neither end frame is shown twice in a row.
TEST(BounceCycleTest, FramesRunUpAndDown) {
  CBounceCycle cycle;
  std::vector<int> frames;
  for (int k = 0; k < 9; ++k) {
    frames.push_back(cycle.GetFrame());
    cycle.Next();
  }
  EXPECT_EQ(frames, (std::vector<int>{0, 1, 2, 1, 0, 1, 2, 1, 0}));
}

}  // namespace
