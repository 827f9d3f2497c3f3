// The base of the board widgets: focusable, with one rectangle that is both
// the draw and the hit rectangle, given as (x, y, x + width, y + height).
#pragma once

#include "framework/ui/Widget.h"

class CBoardWidget : public CWidget {
 public:
  CBoardWidget(int x, int y, int width, int height);
  ~CBoardWidget() override;

  using CWidget::SetRect;
  // Sets the draw and the hit rectangle together.
  void SetRect(int left, int top, int right, int bottom) override;
};
