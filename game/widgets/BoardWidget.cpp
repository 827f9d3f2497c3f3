/*
 * Keeps the draw and hit rectangles equal by setting both in one override, which the constructor
 * also uses.
 */
#include "game/widgets/BoardWidget.h"

CBoardWidget::CBoardWidget(int x, int y, int width, int height) {
  CBoardWidget::SetRect(x, y, x + width, y + height);
  SetFocusable(1);
}

CBoardWidget::~CBoardWidget() = default;

void CBoardWidget::SetRect(int left, int top, int right, int bottom) {
  CWidget::SetRect(left, top, right, bottom);
  CWidget::SetHitRect(left, top, right, bottom);
}
