// Window timers: due times on the tick counter, made into WM_TIMER on demand.
#pragma once

#include <mutex>
#include <vector>

#include "platform/timer.h"
#include "platform/window.h"

namespace kolva {

class CTimerTable {
 public:
  static CTimerTable& Get();

  UINT_PTR Set(HWND window, UINT_PTR id, UINT elapseMs, TIMERPROC proc);
  BOOL Kill(HWND window, UINT_PTR id);
  void KillAllOf(HWND window);
  // The due timer that passes the window filter and has waited longest;
  // when removing, its next tick is one period from now (no backlog).
  bool TakeDue(HWND window, bool remove, MSG* out);
  // Milliseconds until the next timer falls due (0 when one is due),
  // 0xFFFFFFFF when there is none.
  DWORD UntilNext();

 private:
  struct Timer {
    HWND window;
    UINT_PTR id;
    DWORD period;
    DWORD due;
    TIMERPROC proc;
  };
  std::mutex m_lock;
  std::vector<Timer> m_timers;
  UINT_PTR m_nextThreadId = 1;
};

}  // namespace kolva
