/*
 * Draws the queue as a row of equal slots across the widget's rectangle. The background goes
 * first, so balls from an earlier draw are covered even when the model hides the new ones.
 */
#include "game/widgets/NextBar.h"

#include "game/board/Painter.h"
#include "game/model/GameModel.h"
#include "game/model/QueuedBall.h"

CNextBar::CNextBar(int x, int y, int width, int height, int count)
    : CBoardWidget(x, y, width, height), queue(count) {}

CNextBar::~CNextBar() = default;

bool CNextBar::ShowsBalls() {
  const CGameModel* model = GetGameModel();
  return model && model->IsShowNextBalls();
}

int CNextBar::Draw(CDrawSurface* surface) {
  DrawNextBarBackground(surface, m_rect.left, m_rect.top);
  const int count = queue.GetBallCount();
  // Also keeps the division below from dividing by zero.
  if (!ShowsBalls() || count <= 0) return 1;
  // Whole pixels: a width of 117 with 5 balls gives 23, leaving 2 unused at the right.
  const int step = (m_rect.right - m_rect.left) / count;
  for (int i = 0; i < count; ++i) {
    const CQueuedBall* queued = queue.GetQueuedBall(i);
    // A position whose piece went onto the board waits for its refill.
    if (!queued || !queued->GetPiece()) continue;
    DrawBallAt(surface, queued->GetColour(), false, m_rect.left + i * step, m_rect.top, false);
  }
  return 1;
}
