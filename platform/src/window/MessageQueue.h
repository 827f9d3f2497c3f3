// The process's message queue: posted and input messages in arrival order,
// the quit request, and tasks that other threads hand to the user-interface
// thread (sent messages, requests from the window socket).
#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>

#include "platform/window.h"

namespace kolva {

class CMessageQueue {
 public:
  static CMessageQueue& Get();

  void Post(const MSG& msg);
  // Put where it is retrieved next (the character of a key just retrieved).
  void PostFront(const MSG& msg);
  // A stylus move replaces a move of the same window still waiting at the
  // end of the queue.
  void PostMove(const MSG& msg);
  void PostQuit(int code);
  // Runs on the user-interface thread at its next retrieval.
  void PostTask(std::function<void()> task);

  // First waiting message that passes the filter; removed when asked.
  bool TakePosted(HWND window, UINT lo, UINT hi, bool remove, MSG* out);
  // The quit request when it passes the range; cleared when removed.
  bool TakeQuit(UINT lo, UINT hi, bool remove, MSG* out);
  // Drops the messages of a destroyed window.
  void RemoveFor(HWND window);
  // Runs the waiting tasks; true when one ran.
  bool RunTasks();
  bool HasWork();
  // Blocks up to ms (INFINITE = 0xFFFFFFFF) until something is posted.
  void WaitForPost(DWORD ms);

 private:
  std::mutex m_lock;
  std::condition_variable m_posted;
  std::deque<MSG> m_messages;
  std::deque<std::function<void()>> m_tasks;
  bool m_quit = false;
  int m_quitCode = 0;
  unsigned long m_serial = 0;
  void Wake();
};

// Whether a message passes a window and inclusive range filter (0, 0 = all).
bool PassesFilter(const MSG& msg, HWND window, UINT lo, UINT hi);
bool InRange(UINT message, UINT lo, UINT hi);

}  // namespace kolva
