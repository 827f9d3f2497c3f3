/*
 * Draws the queued balls as a cluster whose layout is chosen by the queue's ball count. The
 * background is given the same count, so both change together when the queue is resized.
 */
#include "game/widgets/ClusterNextBar.h"

#include "game/board/Painter.h"
#include "game/model/QueuedBall.h"

namespace {
// Spot i belongs to queue position i; count says how many of the spots are filled in.
struct ClusterSpots {
  int count;
  POINT spots[MAX_QUEUED_BALLS];
};
// Canvas corners of the 23-pixel boxes the balls are centred in.
constexpr ClusterSpots kClusters[] = {
    {3, {{180, 243}, {197, 268}, {164, 268}}},
    {4, {{180, 242}, {197, 259}, {180, 276}, {163, 259}}},
    {5, {{180, 240}, {199, 253}, {192, 275}, {169, 275}, {161, 253}}},
};
}  // namespace

CClusterNextBar::CClusterNextBar(int x, int y, int width, int height, int count)
    : CNextBar(x, y, width, height, count) {}

CClusterNextBar::~CClusterNextBar() = default;

int CClusterNextBar::Draw(CDrawSurface* surface) {
  const int count = queue.GetBallCount();
  DrawClusterBarBackground(surface, m_rect.left, m_rect.top, m_rect.right, m_rect.bottom, count);
  if (!ShowsBalls()) return 1;
  // With 4 balls only the second layout matches. The spots are canvas coordinates and do not move
  // with m_rect.
  for (const ClusterSpots& cluster : kClusters) {
    if (cluster.count != count) continue;
    for (int i = 0; i < count; ++i) {
      const CQueuedBall* queued = queue.GetQueuedBall(i);
      // A position without a piece leaves its spot empty; the others keep theirs.
      if (!queued || !queued->GetPiece()) continue;
      DrawBallAt(surface, queued->GetColour(), true, cluster.spots[i].x, cluster.spots[i].y, true);
    }
  }
  return 1;
}
