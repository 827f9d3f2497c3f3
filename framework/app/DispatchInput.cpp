/*
 * Routes a message to the widget that holds the capture or lies under the stylus, and to the
 * screen when no widget ends it. Mouse messages without a capture also move the hover, which sends
 * focus messages to the widgets being left and entered. Keys and other messages go straight to the
 * screen. The shared input state carries the hover, the idle time and the wait for a pen-down from
 * one call to the next.
 */
#include "framework/app/DispatchInput.h"

#include "framework/app/Application.h"
#include "framework/app/InputState.h"
#include "framework/ui/Delivery.h"
#include "framework/ui/Messages.h"
#include "framework/ui/Screen.h"
#include "framework/ui/Widget.h"
#include "platform/time.h"

namespace {
bool IsMouseMessage(UINT m) { return m >= WM_MOUSEFIRST && m <= WM_MOUSELAST; }
bool IsKeyMessage(UINT m) { return (m >= WM_KEYDOWN && m <= WM_KEYLAST) || m == WM_HOTKEY; }

// Hands a mouse message to a widget. True when the widget's notification or
// its consumed flag ended the message (result in *result).
bool OfferToWidget(CApplication* widgetsApp, CScreen* screen, CWidget* widget, UINT message, WPARAM wParam,
                   LPARAM lParam, int* handled, LRESULT* result) {
  uint16_t code = 0;
  uint32_t consumed = 0;
  int id = widget->GetId();
  *result = widget->OnMessage(widgetsApp, screen, message, wParam, lParam, &code, &consumed);
  // A notification code ends the message whatever the screen answers: screenHandled is read by
  // nobody.
  if (code != 0) {
    *handled = 1;
    BOOL screenHandled = 0;
    SendToScreen(screen, UIM_NOTIFY, NotifyParam(code, id), reinterpret_cast<LPARAM>(screen), &screenHandled);
    return true;
  }
  // A consumed message without a code ends here too but leaves *handled at 0, so MainWndProc still
  // runs the default processing.
  return consumed != 0;
}

void TrackHover(CScreen* screen, CWidget* target) {
  InputState& s = TheInputState();
  // The stored id belongs to the previous screen, so no focus-out is sent for it; looking it up
  // here could hit an unrelated widget with the same id.
  if (s.hoverScreen != screen) {
    s.hoverScreen = screen;
    s.hoverId = target ? target->GetId() : -1;
    if (target) DeliverToWidget(target, screen, UIM_FOCUS_IN, 0, 0, nullptr, nullptr);
    return;
  }
  if (s.hoverId == -1) {
    if (!target) return;
    s.hoverId = target->GetId();
    DeliverToWidget(target, screen, UIM_FOCUS_IN, 0, 0, nullptr, nullptr);
    return;
  }
  if (target && target->GetId() == s.hoverId) return;
  CWidget* old = screen->FindWidget(s.hoverId);
  if (old && !old->IsDisabled()) DeliverToWidget(old, screen, UIM_FOCUS_OUT, 0, 0, nullptr, nullptr);
  if (target) {
    s.hoverId = target->GetId();
    DeliverToWidget(target, screen, UIM_FOCUS_IN, 0, 0, nullptr, nullptr);
  } else {
    s.hoverId = -1;
  }
}
}  // namespace

LRESULT DispatchInput(CApplication* app, CApplication* widgetsApp, CScreen* screen, UINT message, WPARAM wParam,
                      LPARAM lParam, int* handled) {
  *handled = 0;
  if (!screen || !screen->IsActive()) return 0;
  bool mouse = IsMouseMessage(message);
  InputState& s = TheInputState();

  if (mouse || IsKeyMessage(message)) {
    DWORD now = GetTickCount();
    // Unsigned subtraction survives the tick counter's wrap: from 0xFFFFFFFB to 5 it gives 10 ms.
    if (now - s.lastInput >= kIdleRepaintMs && widgetsApp && widgetsApp->GetCurrentScreen()) {
      SendToScreen(widgetsApp->GetCurrentScreen(), WM_PAINT, 0, 0, nullptr);
    }
    s.lastInput = now;
  }

  if (mouse && s.mouseWaitsForPenDown) {
    if (message != WM_LBUTTONDOWN) return 0;
    s.mouseWaitsForPenDown = false;
  }

  LRESULT result = 0;
  // A capture bypasses hit testing and hover. If the captured widget is hidden, disabled or
  // declines, the screen gets the message, not the widget under the stylus.
  if (mouse && app && app->IsCapturing()) {
    CWidget* captured = app->GetCapturedWidget();
    if (captured && captured->IsVisible() && !captured->IsDisabled() &&
        OfferToWidget(widgetsApp, screen, captured, message, wParam, lParam, handled, &result)) {
      return result;
    }
    return screen->OnMessage(widgetsApp, message, wParam, lParam, handled);
  }

  CWidget* target = nullptr;
  if (mouse) {
    POINT point{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};
    target = screen->WidgetAt(&point);
    TrackHover(screen, target);
  }
  if (target && target->IsVisible() && !target->IsDisabled() &&
      OfferToWidget(widgetsApp, screen, target, message, wParam, lParam, handled, &result)) {
    return result;
  }
  return screen->OnMessage(widgetsApp, message, wParam, lParam, handled);
}
