/*
 * Clicks on the press instead of the release, and repeats by letting each timer tick deliver a new
 * stylus-down to the button itself. That press clicks again and restarts the timer, so the chain
 * lasts until a release or a loss of focus stops the timer and clears the pressed byte.
 */
#include "framework/ui/RepeatButton.h"

#include "framework/app/AppTimers.h"
#include "framework/ui/Delivery.h"
#include "framework/ui/Messages.h"
#include "framework/ui/StylusInput.h"

CRepeatButton::CRepeatButton(int id) : CPushButton(id) {}
CRepeatButton::CRepeatButton(int id, int x, int y, int w, int h) : CPushButton(id, x, y, w, h) {}
CRepeatButton::CRepeatButton(int id, const RECT& rect) : CPushButton(id, rect) {}
CRepeatButton::~CRepeatButton() = default;

LRESULT CRepeatButton::OnMessage(CApplication* app, CScreen* screen, UINT message, WPARAM wParam, LPARAM,
                                 uint16_t* code, uint32_t* consumed) {
  if (message == UIM_FOCUS_IN) {
    SetLook(app, 0, 1);
    *consumed = 1;
  } else if (message == UIM_FOCUS_OUT) {
    StopWidgetTimer(app, this, kRepeatTimer);
    SetLook(app, 0, 0);
    *consumed = 1;
  } else if (IsStylusDown(message)) {
    SetLook(app, 1, 0);
    *code = UIN_CLICKED;
    StartWidgetTimer(app, this, kRepeatTimer, kRepeatMs);
    *consumed = 1;
  } else if (IsStylusUp(message)) {
    StopWidgetTimer(app, this, kRepeatTimer);
    SetLook(app, 0, 1);
    *consumed = 1;
  } else if (IsReturnDown(message, wParam)) {
    // Starts no timer: only the stylus sets off the repeat.
    SetLook(app, 1, 0);
    *code = UIN_CLICKED;
  } else if (IsReturnUp(message, wParam)) {
    SetLook(app, 0, 1);
    *consumed = 1;
  } else if (message == WM_TIMER && wParam == kRepeatTimer) {
    // Must come before the delivery below, whose stylus-down starts the timer afresh; stopping it
    // afterwards would end the repeat after one tick.
    StopWidgetTimer(app, this, kRepeatTimer);
    // A tick that finds the button released or disabled ends the repeat.
    if (m_pressed && !m_disabled) {
      // A tick carries no stylus position, so the middle of the hit rectangle stands in: edges 10
      // and 30 give 20.
      LPARAM at = MAKELPARAM((m_hitRect.left + m_hitRect.right) / 2, (m_hitRect.top + m_hitRect.bottom) / 2);
      DeliverToWidget(this, screen, WM_LBUTTONDOWN, 0, at, nullptr, nullptr);
    }
    Redraw(app);
    *consumed = 1;
  }
  return 0;
}
