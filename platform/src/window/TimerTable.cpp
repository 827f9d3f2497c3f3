/*
 * Keeps timers as due times on the wrapping tick count and turns them into WM_TIMER only when
 * asked. Set stores a due time, UntilNext tells how long a wait may last, and TakeDue builds the
 * message and moves the timer on. One mutex guards the list and the id counter.
 */
#include "window/TimerTable.h"

#include "platform/time.h"

namespace kolva {

namespace {
// Shorter periods are raised to this, so that a timer cannot starve the loop.
constexpr UINT kShortestPeriodMs = 10;

// Ticks wrap at 2^32: compare by signed difference.
int32_t Diff(DWORD a, DWORD b) { return static_cast<int32_t>(a - b); }
}  // namespace

CTimerTable& CTimerTable::Get() {
  static CTimerTable table;
  return table;
}

UINT_PTR CTimerTable::Set(HWND window, UINT_PTR id, UINT elapseMs, TIMERPROC proc) {
  // Periods beyond the signed tick range would never compare as due.
  if (elapseMs > 0x7FFFFFFFu) elapseMs = 0x7FFFFFFFu;
  if (elapseMs < kShortestPeriodMs) elapseMs = kShortestPeriodMs;
  DWORD now = GetTickCount();
  std::lock_guard<std::mutex> guard(m_lock);
  if (!window) {
    // Without a window the caller's id is ignored and the counter supplies one. The counter skips
    // 0, since a result of 0 means failure.
    id = m_nextThreadId++;
    if (m_nextThreadId == 0) m_nextThreadId = 1;
  }
  // Setting a known pair of window and id again restarts that timer from now instead of adding a
  // second one.
  for (Timer& t : m_timers) {
    if (t.window == window && t.id == id) {
      t.period = elapseMs;
      t.due = now + elapseMs;
      t.proc = proc;
      return window ? (id ? id : 1) : id;
    }
  }
  m_timers.push_back(Timer{window, id, elapseMs, now + elapseMs, proc});
  // SetTimer reports success with a non-zero value even for the id 0.
  return window ? (id ? id : 1) : id;
}

BOOL CTimerTable::Kill(HWND window, UINT_PTR id) {
  std::lock_guard<std::mutex> guard(m_lock);
  for (auto it = m_timers.begin(); it != m_timers.end(); ++it) {
    if (it->window == window && it->id == id) {
      m_timers.erase(it);
      return TRUE;
    }
  }
  return FALSE;
}

void CTimerTable::KillAllOf(HWND window) {
  std::lock_guard<std::mutex> guard(m_lock);
  for (auto it = m_timers.begin(); it != m_timers.end();) {
    it = (it->window == window) ? m_timers.erase(it) : it + 1;
  }
}

bool CTimerTable::TakeDue(HWND window, bool remove, MSG* out) {
  DWORD now = GetTickCount();
  std::lock_guard<std::mutex> guard(m_lock);
  Timer* best = nullptr;
  for (Timer& t : m_timers) {
    if (window && t.window != window) continue;
    // With now at 5 and a due time of 0xFFFFFFFE the difference is 7, so a timer set before the
    // wrap still counts as due.
    if (Diff(now, t.due) < 0) continue;
    if (!best || Diff(t.due, best->due) < 0) best = &t;
  }
  if (!best) return false;
  *out = MSG{};
  out->hwnd = best->window;
  out->message = WM_TIMER;
  out->wParam = best->id;
  out->lParam = reinterpret_cast<LPARAM>(best->proc);
  out->time = now;
  // A look without removal leaves the timer due. With period 10 and due time 100, taking it at 135
  // makes it due at 145, not 110.
  if (remove) best->due = now + best->period;
  return true;
}

DWORD CTimerTable::UntilNext() {
  DWORD now = GetTickCount();
  std::lock_guard<std::mutex> guard(m_lock);
  DWORD best = 0xFFFFFFFFu;
  for (const Timer& t : m_timers) {
    int32_t left = Diff(t.due, now);
    DWORD wait = left <= 0 ? 0 : static_cast<DWORD>(left);
    if (wait < best) best = wait;
  }
  return best;
}

}  // namespace kolva
