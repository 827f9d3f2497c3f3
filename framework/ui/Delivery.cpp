#include "framework/ui/Delivery.h"

#include "framework/app/Application.h"
#include "framework/ui/Messages.h"
#include "framework/ui/Screen.h"
#include "framework/ui/Widget.h"

// Code 2 with widget id 11 gives 0x0002000B; only the low 16 bits of the id survive.
WPARAM NotifyParam(uint16_t code, int widgetId) {
  return (static_cast<WPARAM>(code) << 16) | (static_cast<WPARAM>(widgetId) & 0xFFFF);
}

LRESULT SendToScreen(CScreen* screen, UINT message, WPARAM wParam, LPARAM lParam, BOOL* handled) {
  if (!screen) return 0;
  BOOL local = 0;
  return screen->OnMessage(g_pApplication, message, wParam, lParam, handled ? handled : &local);
}

BOOL PostToMainWindow(UINT message, WPARAM wParam, LPARAM lParam) {
  if (!g_pApplication) return FALSE;
  return PostMessageW(g_pApplication->GetWindow(), message, wParam, lParam);
}

LRESULT DeliverToWidget(CWidget* widget, CScreen* screen, UINT message, WPARAM wParam, LPARAM lParam,
                        uint16_t* code, uint32_t* consumed) {
  if (!widget) return 0;
  uint16_t localCode = 0;
  uint32_t localConsumed = 0;
  uint16_t* codeOut = code ? code : &localCode;
  uint32_t* consumedOut = consumed ? consumed : &localConsumed;
  *codeOut = 0;
  *consumedOut = 0;
  int id = widget->GetId();
  LRESULT result = widget->OnMessage(g_pApplication, screen, message, wParam, lParam, codeOut, consumedOut);
  if (!code && localCode != 0)
    SendToScreen(screen, UIM_NOTIFY, NotifyParam(localCode, id), reinterpret_cast<LPARAM>(screen), nullptr);
  return result;
}

LRESULT NotifyScreen(CWidget* widget, CScreen* screen, uint16_t code, BOOL* handled) {
  if (code == 0 || !widget) return 0;
  return SendToScreen(screen, UIM_NOTIFY, NotifyParam(code, widget->GetId()), reinterpret_cast<LPARAM>(screen),
                      handled);
}

int FlushInput() {
  HWND window = g_pApplication ? g_pApplication->GetWindow() : nullptr;
  if (!window) return 0;
  MSG msg;
  // Removed messages are not dispatched, so no handler sees them.
  while (PeekMessageW(&msg, window, WM_KEYFIRST, WM_KEYLAST, PM_REMOVE)) {
  }
  while (PeekMessageW(&msg, window, WM_MOUSEFIRST, WM_MOUSELAST, PM_REMOVE)) {
  }
  return 0;
}
