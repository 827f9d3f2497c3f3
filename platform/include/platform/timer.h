// Window timers.
//
// A timer is named by its window and a 32-bit id. A second SetTimer with the
// same window and id restarts it with the new period. A due timer gives one
// WM_TIMER when nothing else is waiting; at most one tick of a timer is ever
// pending and a long block gives one tick, not a backlog. After KillTimer no
// tick of that timer is retrieved.
#pragma once

#include "platform/types.h"

typedef void(CALLBACK* TIMERPROC)(HWND, UINT, UINT_PTR, DWORD);

// Returns the id (a new non-zero one when window is null), 0 on failure.
// WM_TIMER carries the id in WPARAM and the procedure in LPARAM;
// DispatchMessageW calls the procedure, when there is one, instead of the
// window procedure.
UINT_PTR SetTimer(HWND window, UINT_PTR id, UINT elapseMs, TIMERPROC proc);
BOOL KillTimer(HWND window, UINT_PTR id);
