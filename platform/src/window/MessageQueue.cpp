/*
 * Holds posted messages, the quit request and tasks under one lock, for the retrieval loop to
 * take. Posting a new entry raises a serial number and wakes threads in WaitForPost; most posts
 * then also wake the host's Idle wait. Taking is separate for each kind, so the caller decides
 * their order.
 */
#include "window/MessageQueue.h"

#include <chrono>

#include "window/Host.h"

namespace kolva {

// Only 0, 0 means everything; a lone upper bound of 0 lets nothing above it through.
bool InRange(UINT message, UINT lo, UINT hi) {
  if (lo == 0 && hi == 0) return true;
  return message >= lo && message <= hi;
}

bool PassesFilter(const MSG& msg, HWND window, UINT lo, UINT hi) {
  if (window && msg.hwnd != window) return false;
  return InRange(msg.message, lo, hi);
}

CMessageQueue& CMessageQueue::Get() {
  static CMessageQueue queue;
  return queue;
}

// Call with m_lock held: the serial is a plain integer.
void CMessageQueue::Wake() {
  ++m_serial;
  m_posted.notify_all();
}

void CMessageQueue::Post(const MSG& msg) {
  {
    std::lock_guard<std::mutex> guard(m_lock);
    m_messages.push_back(msg);
    Wake();
  }
  // Called after the lock is released, so backend code never runs under it.
  HostWake();
}

// Does not wake the host: TranslateMessage calls it between retrievals, not during an Idle wait.
void CMessageQueue::PostFront(const MSG& msg) {
  std::lock_guard<std::mutex> guard(m_lock);
  m_messages.push_front(msg);
  Wake();
}

void CMessageQueue::PostMove(const MSG& msg) {
  {
    std::lock_guard<std::mutex> guard(m_lock);
    // Only the last entry is replaced, so a click between two moves keeps its place. No wake is
    // needed, as the earlier move already gave one.
    if (!m_messages.empty() && m_messages.back().message == WM_MOUSEMOVE && m_messages.back().hwnd == msg.hwnd) {
      m_messages.back() = msg;
      return;
    }
    m_messages.push_back(msg);
    Wake();
  }
  HostWake();
}

void CMessageQueue::PostQuit(int code) {
  {
    std::lock_guard<std::mutex> guard(m_lock);
    // A flag, not a queue entry: a second request before retrieval just replaces the code.
    m_quit = true;
    m_quitCode = code;
    Wake();
  }
  HostWake();
}

void CMessageQueue::PostTask(std::function<void()> task) {
  {
    std::lock_guard<std::mutex> guard(m_lock);
    m_tasks.push_back(std::move(task));
    Wake();
  }
  HostWake();
}

// Messages that fail the filter stay in place and keep their order.
bool CMessageQueue::TakePosted(HWND window, UINT lo, UINT hi, bool remove, MSG* out) {
  std::lock_guard<std::mutex> guard(m_lock);
  for (auto it = m_messages.begin(); it != m_messages.end(); ++it) {
    if (!PassesFilter(*it, window, lo, hi)) continue;
    *out = *it;
    if (remove) m_messages.erase(it);
    return true;
  }
  return false;
}

bool CMessageQueue::TakeQuit(UINT lo, UINT hi, bool remove, MSG* out) {
  std::lock_guard<std::mutex> guard(m_lock);
  if (!m_quit || !InRange(WM_QUIT, lo, hi)) return false;
  *out = MSG{};
  out->message = WM_QUIT;
  out->wParam = static_cast<WPARAM>(m_quitCode);
  if (remove) m_quit = false;
  return true;
}

void CMessageQueue::RemoveFor(HWND window) {
  std::lock_guard<std::mutex> guard(m_lock);
  for (auto it = m_messages.begin(); it != m_messages.end();) {
    it = (it->hwnd == window) ? m_messages.erase(it) : it + 1;
  }
}

bool CMessageQueue::RunTasks() {
  bool ran = false;
  for (;;) {
    std::function<void()> task;
    {
      std::lock_guard<std::mutex> guard(m_lock);
      if (m_tasks.empty()) return ran;
      // Moved out and run without the lock, so a task may itself post or take messages. Tasks
      // added meanwhile run in the same call.
      task = std::move(m_tasks.front());
      m_tasks.pop_front();
    }
    task();
    ran = true;
  }
}

bool CMessageQueue::HasWork() {
  std::lock_guard<std::mutex> guard(m_lock);
  return !m_messages.empty() || !m_tasks.empty() || m_quit;
}

void CMessageQueue::WaitForPost(DWORD ms) {
  std::unique_lock<std::mutex> guard(m_lock);
  if (!m_messages.empty() || !m_tasks.empty() || m_quit) return;
  // Read under the lock, so a later post always changes it. Comparing it also sends false wake-ups
  // back to sleep.
  unsigned long seen = m_serial;
  auto changed = [&] { return m_serial != seen; };
  if (ms == 0xFFFFFFFFu) {
    m_posted.wait(guard, changed);
  } else {
    m_posted.wait_for(guard, std::chrono::milliseconds(ms), changed);
  }
}

}  // namespace kolva
