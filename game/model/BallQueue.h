// The queued next balls that the next-balls bar holds and shows: up to five
// positions, of which nBallCount are in use. The queue owns its queued balls
// (but not the pieces already placed on the board).
#pragma once

class CQueuedBall;

// Five is the largest queue of any game type (Jumper's grown bar).
constexpr int MAX_QUEUED_BALLS = 5;

class CBallQueue {
 public:
  explicit CBallQueue(int count);
  virtual ~CBallQueue();
  CBallQueue(const CBallQueue&) = delete;
  CBallQueue& operator=(const CBallQueue&) = delete;

  int GetBallCount() const { return nBallCount; }
  // Positions in use, 0 to 5 (clamped). Positions beyond the old count start
  // empty; positions dropped by a smaller count lose their queued balls.
  void SetBallCount(int count);
  // Null for an empty position or an index outside the positions in use.
  CQueuedBall* GetQueuedBall(int i) const;
  // Deletes the queued ball at position i, if any, and stores the new one.
  // An index outside the positions in use is refused (false) and the caller
  // keeps the ball.
  bool SetQueuedBall(CQueuedBall* queued, int i);

 private:
  CQueuedBall* apQueued[MAX_QUEUED_BALLS];
  int nBallCount;
};
