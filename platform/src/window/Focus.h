// The foreground (active, focused) window. Focus messages go out only on a
// real change and after the state has changed, so a handler that minimises
// the window does not start the change again.
#pragma once

#include "platform/window.h"

namespace kolva {

// Makes the window the foreground window: the old one gets WM_ACTIVATE
// (WA_INACTIVE) and WM_KILLFOCUS, the new one WM_ACTIVATE (WA_ACTIVE) and
// WM_SETFOCUS.
void FocusActivate(HWND window);
// When the window is the foreground window, no window is any more; it gets
// WM_ACTIVATE (WA_INACTIVE) and WM_KILLFOCUS.
void FocusDeactivate(HWND window);
// The window that was foreground last (for the host giving focus back).
HWND FocusLastActive(void);

// The host window was restored, minimised, focused or unfocused by the user.
void HostRestored(void);
void HostMinimized(void);
void HostFocusGained(void);
void HostFocusLost(void);

}  // namespace kolva
