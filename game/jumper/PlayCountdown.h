// The seconds Jumper allows for a move: the period the score table sets
// (15 at the start) and the countdown shown under the board.
#pragma once

constexpr int JUMPER_FIRST_PERIOD = 15;

class CPlayCountdown {
 public:
  CPlayCountdown() = default;
  virtual ~CPlayCountdown() = default;

  int GetCountdown() const { return nCountdown; }
  int GetPeriod() const { return nPeriod; }
  void SetPeriod(int period) { nPeriod = period; }

  // A move has found its path: the full period again.
  void RestartForMove() { nCountdown = nPeriod; }
  // After a clearing move or a timed placement the next tick shows the
  // period, since each tick counts down before it is shown.
  void RestartAfterTick() { nCountdown = nPeriod + 1; }
  // One second passed; true when the countdown reached 0 (time is up).
  bool Tick() { return --nCountdown <= 0; }

 private:
  int nCountdown = JUMPER_FIRST_PERIOD;
  int nPeriod = JUMPER_FIRST_PERIOD;
};
