/*
 * Turns the main window's messages into state changes of the application and input for its current
 * screen. A message first passes PreprocessMessage, which may drop it or rewrite its stylus point.
 * MainWndProc then handles creation, focus and closing itself, and offers what it has not finished
 * to DispatchInput while the screen is active; what nobody handled goes to DefWindowProcW. The
 * application and the rotation angle are kept in file-level variables, so the code serves a single
 * window.
 */
#include "framework/app/MainWindow.h"

#include <algorithm>

#include "framework/app/Application.h"
#include "framework/app/DispatchInput.h"
#include "framework/ui/Delivery.h"
#include "framework/ui/Messages.h"
#include "framework/ui/Screen.h"
#include "platform/display.h"
#include "platform/gdi.h"
#include "platform/input.h"
#include "platform/registry.h"
#include "platform/shell.h"

namespace {
// The window procedure's own application, from WM_CREATE's creation parameter.
CApplication* s_windowApp = nullptr;
int s_rotationAngle = 0;

// Display and input are running again before the screen hears UIM_FOCUS_IN, so its handler can
// already draw.
void GainFocus(HWND window) {
  s_windowApp->SetSuspended(0);
  s_windowApp->ResumeDisplay();
  GXOpenInput();
  SetForegroundWindow(s_windowApp->GetWindow());
  SHFullScreen(window, kFullScreenState);
  if (CScreen* screen = s_windowApp->GetCurrentScreen()) SendToScreen(screen, UIM_FOCUS_IN, 0, 0, nullptr);
}

// The reverse order of GainFocus: the screen is told while display and input still work, and only
// then are they stopped.
void LoseFocus() {
  if (CScreen* screen = s_windowApp->GetCurrentScreen()) SendToScreen(screen, UIM_FOCUS_OUT, 0, 0, nullptr);
  s_windowApp->SetSuspended(1);
  s_windowApp->SuspendDisplay();
  GXCloseInput();
}
}  // namespace

ATOM RegisterMainClass(HINSTANCE instance, const WindowConfig* config) {
  WNDCLASSW wc{};
  wc.style = CS_HREDRAW | CS_VREDRAW;
  wc.lpfnWndProc = MainWndProc;
  wc.hInstance = instance;
  wc.hbrBackground = reinterpret_cast<HBRUSH>(GetStockObject(WHITE_BRUSH));
  wc.lpszClassName = config->className;
  return RegisterClassW(&wc);
}

HWND CreateMainWindow(CApplication* app, HINSTANCE instance, const WindowConfig* config, int) {
  // A square with the longer side covers the display in either orientation: 240 by 320 gives a
  // window of 320 by 320. The configured width and height play no part here.
  int side = std::max(GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN));
  return CreateWindowExW(0, config->className, config->title, config->style, config->x, config->y, side, side,
                         nullptr, nullptr, instance, app);
}

DWORD ReadRotationAngle() {
  HKEY key = nullptr;
  if (RegOpenKeyExW(HKEY_LOCAL_MACHINE, u"\\System\\GDI\\Rotation", 0, 0, &key) != ERROR_SUCCESS) return 0;
  DWORD angle = 0;
  DWORD type = 0;
  DWORD size = sizeof(angle);
  // The query may have written bytes of another type into angle, so a failure or a wrong type
  // resets it to 0.
  if (RegQueryValueExW(key, u"Angle", nullptr, &type, reinterpret_cast<LPBYTE>(&angle), &size) != ERROR_SUCCESS ||
      type != REG_DWORD) {
    angle = 0;
  }
  RegCloseKey(key);
  return angle;
}

LPARAM RotateStylusPoint(int angle, int cx, int cy, LPARAM point) {
  int x = GET_X_LPARAM(point);
  int y = GET_Y_LPARAM(point);
  int nx = x, ny = y;
  // On a display of 320 by 240, the point (10, 20) becomes (219, 10) at 270 and (20, 309) at 90.
  if (angle == 270) {
    nx = cy - 1 - y;
    ny = x;
  } else if (angle == 90) {
    nx = y;
    ny = cx - 1 - x;
  } else {
    return point;
  }
  return MAKELPARAM(static_cast<WORD>(nx), static_cast<WORD>(ny));
}

int CurrentRotationAngle() { return s_rotationAngle; }

bool PreprocessMessage(UINT* message, WPARAM* wParam, LPARAM* lParam) {
  switch (*message) {
    case WM_KEYDOWN:
      // This key code marks a key that the input method has already taken, so the message is
      // dropped.
      return *wParam != VK_PROCESSKEY;
    case WM_SIZE:
    case WM_SETTINGCHANGE:
    case WM_CREATE:
      // Only a display wider than high has its angle read; in portrait it is 0 and points pass
      // unchanged.
      s_rotationAngle =
          GetSystemMetrics(SM_CXSCREEN) > GetSystemMetrics(SM_CYSCREEN) ? static_cast<int>(ReadRotationAngle()) : 0;
      return true;
    case WM_MOUSEMOVE:
    case WM_LBUTTONDOWN:
    case WM_LBUTTONUP:
      *lParam =
          RotateStylusPoint(s_rotationAngle, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN), *lParam);
      return true;
    default:
      return true;
  }
}

LRESULT CALLBACK MainWndProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (!PreprocessMessage(&message, &wParam, &lParam)) return 0;
  // Messages can arrive before WM_CREATE has supplied the application, and the code below uses it
  // without a test.
  if (!s_windowApp && message != WM_CREATE) return DefWindowProcW(window, message, wParam, lParam);
  switch (message) {
    case WM_CREATE: {
      const CREATESTRUCTW* cs = reinterpret_cast<const CREATESTRUCTW*>(lParam);
      s_windowApp = cs ? static_cast<CApplication*>(cs->lpCreateParams) : nullptr;
      // Set here because CreateWindowExW has not returned yet, so RunShell does not have the
      // handle.
      if (s_windowApp) s_windowApp->SetWindow(window);
      return 0;
    }
    case WM_DESTROY:
      PostQuitMessage(0);
      return 0;
    case WM_SETFOCUS:
      GainFocus(window);
      break;
    case WM_KILLFOCUS:
      LoseFocus();
      break;
    case WM_CLOSE:
      DestroyWindow(window);
      break;
    case WM_QUIT:
      return 0;
    default:
      break;
  }
  // Fetched after the switch, since a focus handler called above could have changed the screen.
  CScreen* screen = s_windowApp->GetCurrentScreen();
  if (screen && screen->IsActive()) {
    int handled = 0;
    LRESULT result = DispatchInput(s_windowApp, s_windowApp, screen, message, wParam, lParam, &handled);
    if (handled == 1) return result;
  }
  return DefWindowProcW(window, message, wParam, lParam);
}
