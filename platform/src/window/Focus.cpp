/*
 * Keeps the one foreground window and sends the activation and focus messages when it changes.
 * Calls from the program and events from the host both end in FocusActivate or FocusDeactivate,
 * which store the new state before they send. Handlers can change the foreground again from inside
 * a message, so the state is read again between sends.
 */
#include "window/Focus.h"

#include <atomic>

#include "instance/WindowSocket.h"
#include "platform/entry.h"
#include "window/Host.h"
#include "window/WindowTable.h"

using namespace kolva;

namespace {
std::atomic<HWND> g_foreground{nullptr};
// Not cleared on deactivation; the host events use it to find the window to give focus back to.
std::atomic<HWND> g_lastActive{nullptr};
std::atomic<bool> g_raisedOtherProcess{false};

// A window may be gone by the time its message is due; the lookup skips it, and null too.
void Tell(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (CWindowTable::Get().Lookup(window)) SendMessageW(window, message, wParam, lParam);
}
}  // namespace

namespace kolva {

void FocusActivate(HWND window) {
  HWND old = g_foreground.load();
  if (old == window) return;
  g_foreground = window;
  g_lastActive = window;
  if (old) {
    Tell(old, WM_ACTIVATE, WA_INACTIVE, reinterpret_cast<LPARAM>(window));
    // If a handler moved the foreground elsewhere, the nested call has already sent its own
    // messages, so this one stops. For A to B with A's handler activating C, B never hears that it
    // became active.
    if (g_foreground.load() == window) Tell(old, WM_KILLFOCUS, reinterpret_cast<WPARAM>(window), 0);
  }
  if (g_foreground.load() != window) return;
  Tell(window, WM_ACTIVATE, WA_ACTIVE, reinterpret_cast<LPARAM>(old));
  if (g_foreground.load() != window) return;
  Tell(window, WM_SETFOCUS, reinterpret_cast<WPARAM>(old), 0);
  // Looked up again because the handlers above may have destroyed the window.
  if (WindowRecord* r = CWindowTable::Get().LookupAlive(window)) Host()->WindowRaised(r);
}

void FocusDeactivate(HWND window) {
  HWND expected = window;
  // Clears the foreground only if it is still this window. The exchange overwrites expected on
  // failure, hence the copy.
  if (!window || !g_foreground.compare_exchange_strong(expected, nullptr)) return;
  Tell(window, WM_ACTIVATE, WA_INACTIVE, 0);
  if (g_foreground.load() != window) Tell(window, WM_KILLFOCUS, 0, 0);
}

HWND FocusLastActive(void) { return g_lastActive.load(); }

void HostRestored(void) {
  WindowRecord* r = CWindowTable::Get().LookupAlive(g_lastActive.load());
  if (!r || !r->minimized) return;
  // Cleared before activation so handlers see a restored window; invalid makes it due for a
  // WM_PAINT.
  r->minimized = false;
  r->invalid = true;
  FocusActivate(r->Handle());
}

void HostMinimized(void) {
  WindowRecord* r = CWindowTable::Get().LookupAlive(g_lastActive.load());
  if (!r) return;
  r->minimized = true;
  FocusDeactivate(r->Handle());
}

void HostFocusGained(void) {
  WindowRecord* r = CWindowTable::Get().LookupAlive(g_lastActive.load());
  // A minimised window is left to HostRestored.
  if (!r || r->minimized || !r->visible) return;
  FocusActivate(r->Handle());
}

void HostFocusLost(void) { FocusDeactivate(g_foreground.load()); }

}  // namespace kolva

BOOL PlatformRaisedOtherProcess(void) { return g_raisedOtherProcess.load() ? TRUE : FALSE; }

HWND GetForegroundWindow(void) { return g_foreground.load(); }
HWND GetActiveWindow(void) { return g_foreground.load(); }
HWND GetFocus(void) { return g_foreground.load(); }

BOOL SetForegroundWindow(HWND window) {
  if (IsRemoteHandle(window)) {
    bool ok = false;
    BOOL raised = static_cast<BOOL>(RemoteWindowCall(kRemoteForeground, window, 0, 0, 0, &ok));
    if (raised) g_raisedOtherProcess = true;
    return raised;
  }
  WindowRecord* r = CWindowTable::Get().LookupAlive(window);
  // Child windows cannot become the foreground window this way.
  if (!r || r->parent) return FALSE;
  // Bringing a minimised window to the front shows it again.
  if (r->minimized) {
    ShowWindow(window, SW_RESTORE);
  } else {
    FocusActivate(window);
  }
  return TRUE;
}

// Returns the window that had focus before. Null can mean a window that is not alive or simply
// that none had focus; passing null takes focus away.
HWND SetFocus(HWND window) {
  HWND old = g_foreground.load();
  if (window && !CWindowTable::Get().LookupAlive(window)) return nullptr;
  if (window) {
    FocusActivate(window);
  } else {
    FocusDeactivate(old);
  }
  return old;
}
