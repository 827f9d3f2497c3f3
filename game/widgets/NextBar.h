// The next-balls bar (widget 300 of every board screen): holds the queue of
// next balls and shows their colours side by side over its background.
#pragma once

#include "game/model/BallQueue.h"
#include "game/widgets/BoardWidget.h"

class CNextBar : public CBoardWidget {
 public:
  CNextBar(int x, int y, int width, int height, int count);
  // Deletes the queued balls, not the pieces already placed.
  ~CNextBar() override;

  CQueuedBall* GetQueuedBall(int i) const { return queue.GetQueuedBall(i); }
  // Deletes the queued ball at position i, then stores the new one; false
  // (the caller keeps the ball) for a position outside the count.
  bool SetQueuedBall(CQueuedBall* queued, int i) { return queue.SetQueuedBall(queued, i); }
  int GetBallCount() const { return queue.GetBallCount(); }
  // At most five; positions beyond the old count start empty.
  void SetBallCount(int count) { queue.SetBallCount(count); }
  // What the model fills and reads (CGameView::GetNextBalls).
  CBallQueue* GetQueue() { return &queue; }

  // The background, and while the model shows next balls each queued ball
  // that is not yet placed. 1.
  int Draw(CDrawSurface* surface) override;

 protected:
  // Whether the model in play shows the queued colours.
  static bool ShowsBalls();

  CBallQueue queue;
};
