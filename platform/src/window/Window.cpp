// Window creation, destruction, showing and painting state.
#include <memory>

#include "instance/WindowSocket.h"
#include "platform/display.h"
#include "platform/timer.h"
#include "types/ApiBoundary.h"
#include "window/Focus.h"
#include "window/Host.h"
#include "window/MessageQueue.h"
#include "window/TimerTable.h"
#include "window/WindowTable.h"

using namespace kolva;

namespace {
// The device's own restore command.
constexpr int kShowRestoreDevice = 13;

// Only the change from hidden to shown has an effect: the window needs painting, and the host
// hears of it if the window is top-level.
void MarkShown(WindowRecord* r) {
  if (r->visible) return;
  r->visible = true;
  r->invalid = true;
  if (!r->parent) Host()->WindowShown(r);
}

// Leaves visibility alone, so ShowWindow follows it with MarkShown for a window that was also
// hidden.
void Restore(WindowRecord* r) {
  if (!r->minimized) return;
  r->minimized = false;
  r->invalid = true;
  if (!r->parent) Host()->WindowRestored(r);
}
}  // namespace

ATOM RegisterClassW(const WNDCLASSW* wc) {
  return platform::ApiBoundary<ATOM>(0, [&]() -> ATOM {
    if (!wc) {
      SetLastError(ERROR_INVALID_PARAMETER);
      return 0;
    }
    return CWindowTable::Get().RegisterClass(*wc);
  });
}

BOOL UnregisterClassW(LPCWSTR className, HINSTANCE) { return CWindowTable::Get().UnregisterClass(className); }

HWND CreateWindowExW(DWORD exStyle, LPCWSTR className, LPCWSTR title, DWORD style, int x, int y, int width,
                     int height, HWND parent, HMENU menu, HINSTANCE instance, LPVOID param) {
  return platform::ApiBoundary<HWND>(nullptr, [&]() -> HWND {
    WNDCLASSW wc;
    std::u16string canonical;
    if (!CWindowTable::Get().FindClass(className, &wc, &canonical)) {
      SetLastError(ERROR_CANNOT_FIND_WND_CLASS);
      return nullptr;
    }
    if (parent && !CWindowTable::Get().LookupAlive(parent)) {
      SetLastError(ERROR_INVALID_WINDOW_HANDLE);
      return nullptr;
    }
    Host();
    // Each default is replaced on its own: a caller may give a position and still get the
    // display's size.
    if (x == CW_USEDEFAULT) x = 0;
    if (y == CW_USEDEFAULT) y = 0;
    if (width == CW_USEDEFAULT) width = KOLVA_DISPLAY_WIDTH;
    if (height == CW_USEDEFAULT) height = KOLVA_DISPLAY_HEIGHT;

    auto record = std::make_unique<WindowRecord>();
    record->className = canonical;
    record->title = title ? title : u"";
    record->proc = wc.lpfnWndProc;
    // WS_VISIBLE is held back until WM_CREATE has been accepted; the style bit is added then, and
    // ShowWindow does the showing.
    record->style = style & ~static_cast<DWORD>(WS_VISIBLE);
    record->exStyle = exStyle;
    record->rect = RECT{x, y, x + width, y + height};
    record->instance = instance;
    record->parent = parent;
    record->thread = std::this_thread::get_id();
    // The table takes ownership. The raw pointer stays usable below even if the window procedure
    // destroys the window, because records are not freed.
    WindowRecord* r = CWindowTable::Get().Add(std::move(record));
    HWND window = r->Handle();

    // The structure's order puts height before width and y before x. The procedure sees the
    // caller's style, with WS_VISIBLE still in it, and the sizes after defaults were filled in.
    CREATESTRUCTW cs{param, instance,  menu,   parent, height, width, y, x, static_cast<LONG>(style),
                     title, className, exStyle};
    // The procedure runs directly, before the caller has the handle. An answer of -1 refuses the
    // window: its record is marked destroyed so the handle no longer resolves, and no WM_DESTROY
    // is sent.
    if (r->proc(window, WM_CREATE, 0, reinterpret_cast<LPARAM>(&cs)) == -1) {
      r->destroyed = true;
      return nullptr;
    }
    if (!parent) ServeWindows();
    if (style & WS_VISIBLE) {
      r->style |= WS_VISIBLE;
      ShowWindow(window, SW_SHOW);
    }
    return window;
  });
}

BOOL DestroyWindow(HWND window) {
  WindowRecord* r = CWindowTable::Get().LookupAlive(window);
  if (!r) {
    SetLastError(ERROR_INVALID_WINDOW_HANDLE);
    return FALSE;
  }
  // Set before anything else, so a nested DestroyWindow from the procedure fails with an invalid
  // handle instead of recursing. Lookup still finds the record, so calls such as GetClientRect
  // keep working during WM_DESTROY.
  r->destroying = true;
  if (r->visible) {
    r->visible = false;
    if (!r->parent) Host()->WindowHidden(r);
  }
  FocusDeactivate(window);
  // SetTimer refuses a window that is being destroyed, so the WM_DESTROY handler cannot add a
  // timer for it after this.
  CTimerTable::Get().KillAllOf(window);
  r->proc(window, WM_DESTROY, 0, 0);
  // Set only after the procedure has returned, as Lookup gives nothing for the handle from here
  // on.
  r->destroyed = true;
  CMessageQueue::Get().RemoveFor(window);
  return TRUE;
}

LRESULT DefWindowProcW(HWND window, UINT message, WPARAM, LPARAM) {
  switch (message) {
    case WM_CLOSE:
      DestroyWindow(window);
      return 0;
    case WM_PAINT:
      // A procedure that leaves WM_PAINT to this default must still get its window validated, or
      // UpdateWindow would send the message again on each call.
      ValidateRect(window, nullptr);
      return 0;
    case WM_ERASEBKGND:
      // Non-zero tells the sender that the background needs no more erasing.
      return 1;
    default:
      return 0;
  }
}

BOOL IsWindow(HWND window) {
  if (IsRemoteHandle(window)) {
    bool ok = false;
    // The call comes first in the expression because it fills in ok; a failed call counts as no
    // window.
    return RemoteWindowCall(kRemoteIsWindow, window, 0, 0, 0, &ok) != 0 && ok;
  }
  return CWindowTable::Get().LookupAlive(window) != nullptr;
}

BOOL IsWindowVisible(HWND window) {
  WindowRecord* r = CWindowTable::Get().LookupAlive(window);
  return r && r->visible;
}

BOOL IsIconic(HWND window) {
  WindowRecord* r = CWindowTable::Get().LookupAlive(window);
  return r && r->minimized;
}

// The result is whether the window was visible before, not whether the command worked. An invalid
// handle also gives FALSE, but sets the last error.
BOOL ShowWindow(HWND window, int command) {
  if (IsRemoteHandle(window)) {
    bool ok = false;
    return static_cast<BOOL>(RemoteWindowCall(kRemoteShow, window, static_cast<UINT>(command), 0, 0, &ok));
  }
  WindowRecord* r = CWindowTable::Get().LookupAlive(window);
  if (!r) {
    SetLastError(ERROR_INVALID_WINDOW_HANDLE);
    return FALSE;
  }
  BOOL wasVisible = r->visible ? TRUE : FALSE;
  switch (command) {
    case SW_HIDE:
      if (r->visible) {
        r->visible = false;
        if (!r->parent) Host()->WindowHidden(r);
      }
      FocusDeactivate(window);
      break;
    case SW_MINIMIZE:
      // A child is minimized at once. For a top-level window the host decides: the SDL host
      // answers false here and reports the minimize later, when the window system confirms it.
      if (!r->minimized) r->minimized = r->parent || Host()->WindowMinimized(r);
      // A minimized window still counts as visible, which is why UpdateWindow tests both flags.
      MarkShown(r);
      FocusDeactivate(window);
      break;
    case SW_SHOWNORMAL:
    case SW_RESTORE:
    case kShowRestoreDevice:
      Restore(r);
      MarkShown(r);
      if (!r->parent) FocusActivate(window);
      break;
    case SW_SHOWNA:
    case SW_SHOWNOACTIVATE:
      // Shows the window without touching the focus or a minimized state.
      MarkShown(r);
      break;
    default:
      MarkShown(r);
      // SW_SHOW lands here. It does not restore a minimized window, so it does not activate one
      // either.
      if (!r->parent && !r->minimized) FocusActivate(window);
      break;
  }
  return wasVisible;
}

BOOL UpdateWindow(HWND window) {
  if (IsRemoteHandle(window)) {
    bool ok = false;
    return static_cast<BOOL>(RemoteWindowCall(kRemoteUpdate, window, 0, 0, 0, &ok));
  }
  WindowRecord* r = CWindowTable::Get().LookupAlive(window);
  if (!r) return FALSE;
  // Sent straight to the window, and only if there is something to paint. The invalid flag is not
  // cleared here; ValidateRect does that while the message is handled.
  if (r->invalid && r->visible && !r->minimized) SendMessageW(window, WM_PAINT, 0, 0);
  return TRUE;
}

BOOL InvalidateRect(HWND window, const RECT*, BOOL) {
  if (!window) {
    // A null window means every live window of this process.
    for (WindowRecord* r : CWindowTable::Get().Alive()) r->invalid = true;
    return TRUE;
  }
  WindowRecord* r = CWindowTable::Get().LookupAlive(window);
  if (!r) return FALSE;
  r->invalid = true;
  return TRUE;
}

// Regions are not tracked: any validation validates the whole window.
BOOL ValidateRect(HWND window, const RECT*) {
  // Lookup rather than LookupAlive, so a window can still be validated while it is being
  // destroyed.
  WindowRecord* r = CWindowTable::Get().Lookup(window);
  if (!r) return FALSE;
  r->invalid = false;
  return TRUE;
}

BOOL GetClientRect(HWND window, RECT* rect) {
  // The client area is the whole window, moved to the origin: a rect of 10, 20, 110, 70 gives 0,
  // 0, 100, 50.
  WindowRecord* r = CWindowTable::Get().Lookup(window);
  if (!r || !rect) return FALSE;
  *rect = RECT{0, 0, r->rect.right - r->rect.left, r->rect.bottom - r->rect.top};
  return TRUE;
}

BOOL GetWindowRect(HWND window, RECT* rect) {
  WindowRecord* r = CWindowTable::Get().Lookup(window);
  if (!r || !rect) return FALSE;
  *rect = r->rect;
  return TRUE;
}

HWND FindWindowW(LPCWSTR className, LPCWSTR title) {
  HWND local = CWindowTable::Get().Find(className, title);
  if (local) return local;
  // Another process is asked only when this one does not serve windows itself.
  if (IsServingWindows()) return nullptr;
  return RemoteFindWindow(className, title);
}

int GetSystemMetrics(int index) {
  switch (index) {
    case SM_CXSCREEN:
      return KOLVA_DISPLAY_WIDTH;
    case SM_CYSCREEN:
      return KOLVA_DISPLAY_HEIGHT;
    default:
      return 0;
  }
}

int MessageBoxW(HWND, LPCWSTR text, LPCWSTR caption, UINT type) {
  return Host()->MessageBox(text ? text : u"", caption ? caption : u"Error", type);
}
