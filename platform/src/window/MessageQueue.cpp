/*
 * Holds messages, the quit request and tasks under one mutex, so any thread can hand work to the
 * one that retrieves it. Adding work raises a serial number and signals WaitForPost; most posts
 * then also call HostWake, after unlocking, to end an idle wait in the host. Quit is a flag and
 * not a queue entry, which lets the caller empty the posted messages before it takes the quit.
 */
#include "window/MessageQueue.h"

#include <chrono>

#include "window/Host.h"

namespace kolva {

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

void CMessageQueue::Wake() {
  // The caller holds lock_, which protects the serial number.
  ++serial_;
  posted_.notify_all();
}

void CMessageQueue::Post(const MSG& msg) {
  {
    std::lock_guard<std::mutex> guard(lock_);
    messages_.push_back(msg);
    Wake();
  }
  HostWake();
}

void CMessageQueue::PostFront(const MSG& msg) {
  std::lock_guard<std::mutex> guard(lock_);
  messages_.push_front(msg);
  Wake();
}

void CMessageQueue::PostMove(const MSG& msg) {
  {
    std::lock_guard<std::mutex> guard(lock_);
    // Only the last entry is replaced, so a move never jumps over a click or key queued in
    // between. No wake-up is needed, as the entry it replaces has already caused one.
    if (!messages_.empty() && messages_.back().message == WM_MOUSEMOVE && messages_.back().hwnd == msg.hwnd) {
      messages_.back() = msg;
      return;
    }
    messages_.push_back(msg);
    Wake();
  }
  HostWake();
}

void CMessageQueue::PostQuit(int code) {
  {
    std::lock_guard<std::mutex> guard(lock_);
    quit_ = true;
    quitCode_ = code;
    Wake();
  }
  HostWake();
}

void CMessageQueue::PostTask(std::function<void()> task) {
  {
    std::lock_guard<std::mutex> guard(lock_);
    tasks_.push_back(std::move(task));
    Wake();
  }
  HostWake();
}

bool CMessageQueue::TakePosted(HWND window, UINT lo, UINT hi, bool remove, MSG* out) {
  std::lock_guard<std::mutex> guard(lock_);
  for (auto it = messages_.begin(); it != messages_.end(); ++it) {
    if (!PassesFilter(*it, window, lo, hi)) continue;
    *out = *it;
    if (remove) messages_.erase(it);
    return true;
  }
  return false;
}

bool CMessageQueue::TakeQuit(UINT lo, UINT hi, bool remove, MSG* out) {
  std::lock_guard<std::mutex> guard(lock_);
  // The range filter applies to quit too; a request outside the range stays pending.
  if (!quit_ || !InRange(WM_QUIT, lo, hi)) return false;
  *out = MSG{};
  out->message = WM_QUIT;
  out->wParam = static_cast<WPARAM>(quitCode_);
  if (remove) quit_ = false;
  return true;
}

void CMessageQueue::RemoveFor(HWND window) {
  std::lock_guard<std::mutex> guard(lock_);
  for (auto it = messages_.begin(); it != messages_.end();) {
    it = (it->hwnd == window) ? messages_.erase(it) : it + 1;
  }
}

bool CMessageQueue::RunTasks() {
  bool ran = false;
  for (;;) {
    std::function<void()> task;
    {
      std::lock_guard<std::mutex> guard(lock_);
      if (tasks_.empty()) return ran;
      task = std::move(tasks_.front());
      // The task leaves the queue and the lock is released before it runs, because it may well
      // post messages or tasks itself and would otherwise deadlock. Tasks added meanwhile run in
      // this same loop.
      tasks_.pop_front();
    }
    task();
    ran = true;
  }
}

bool CMessageQueue::HasWork() {
  std::lock_guard<std::mutex> guard(lock_);
  return !messages_.empty() || !tasks_.empty() || quit_;
}

void CMessageQueue::WaitForPost(DWORD ms) {
  std::unique_lock<std::mutex> guard(lock_);
  if (!messages_.empty() || !tasks_.empty() || quit_) return;
  // The test for work and the start of the wait share one hold of the lock, so no post can slip in
  // between. Comparing the serial number filters out spurious wake-ups.
  unsigned long seen = serial_;
  auto changed = [&] { return serial_ != seen; };
  if (ms == 0xFFFFFFFFu) {
    posted_.wait(guard, changed);
  } else {
    posted_.wait_for(guard, std::chrono::milliseconds(ms), changed);
  }
}

}  // namespace kolva
