// Jumper's next-balls bar: three to five balls at fixed spots of a cluster,
// over the background of their count.
#pragma once

#include "game/widgets/NextBar.h"

class CClusterNextBar : public CNextBar {
 public:
  CClusterNextBar(int x, int y, int width, int height, int count);
  ~CClusterNextBar() override;

  // A count without spots draws only the background. 1.
  int Draw(CDrawSurface* surface) override;
};
