/*
 * Keeps the queued balls in a fixed array in which positions beyond the count are null.
 */
#include "game/model/BallQueue.h"

#include "game/model/QueuedBall.h"

// The array must be zeroed before SetBallCount runs, since that deletes whatever the unused
// positions point to.
CBallQueue::CBallQueue(int count) : apQueued(), nBallCount(0) { SetBallCount(count); }

CBallQueue::~CBallQueue() {
  for (CQueuedBall*& queued : apQueued) {
    delete queued;
    queued = nullptr;
  }
}

void CBallQueue::SetBallCount(int count) {
  if (count < 0) count = 0;
  if (count > MAX_QUEUED_BALLS) count = MAX_QUEUED_BALLS;
  for (int i = count; i < MAX_QUEUED_BALLS; ++i) {
    delete apQueued[i];
    apQueued[i] = nullptr;
  }
  nBallCount = count;
}

CQueuedBall* CBallQueue::GetQueuedBall(int i) const { return i >= 0 && i < nBallCount ? apQueued[i] : nullptr; }

bool CBallQueue::SetQueuedBall(CQueuedBall* queued, int i) {
  if (i < 0 || i >= nBallCount) return false;
  // Storing the same ball again must not delete it.
  if (apQueued[i] != queued) delete apQueued[i];
  apQueued[i] = queued;
  return true;
}
