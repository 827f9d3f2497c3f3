/*
 * Translates stylus, Return and focus messages into notification codes, which it hands back
 * through the code pointer for the caller to pass on.
 */
#include "framework/ui/HotSpot.h"

#include "framework/ui/Messages.h"
#include "framework/ui/StylusInput.h"

CHotSpot::CHotSpot(int id, int x, int y, int w, int h) : CHotSpot(id, RectFromExtent(x, y, w, h)) {}

// One rectangle serves as both draw and hit area.
CHotSpot::CHotSpot(int id, const RECT& rect) {
  SetId(id);
  CWidget::SetRect(&rect);
  CWidget::SetHitRect(&rect);
  SetFocusable(1);
}

CHotSpot::~CHotSpot() = default;

LRESULT CHotSpot::OnMessage(CApplication*, CScreen*, UINT message, WPARAM wParam, LPARAM, uint16_t* code,
                            uint32_t* consumed) {
  uint16_t answer = 0;
  if (IsStylusDown(message) || IsReturnDown(message, wParam)) {
    answer = UIN_PRESSED;
  } else if (IsStylusUp(message) || IsReturnUp(message, wParam)) {
    answer = UIN_RELEASED;
  } else if (message == UIM_FOCUS_IN) {
    answer = UIN_FOCUS_IN;
  } else if (message == UIM_FOCUS_OUT) {
    answer = UIN_FOCUS_OUT;
  } else {
    // Other messages leave code and consumed untouched, so the caller must have cleared them, as
    // DeliverToWidget does.
    return 0;
  }
  *code = answer;
  *consumed = 1;
  return 0;
}
