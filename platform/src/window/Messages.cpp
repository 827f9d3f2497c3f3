// Retrieving, translating, dispatching, posting and sending messages.
#include <chrono>
#include <future>
#include <memory>

#include "display/Presenter.h"
#include "instance/WindowSocket.h"
#include "platform/input.h"
#include "platform/time.h"
#include "platform/timer.h"
#include "types/ApiBoundary.h"
#include "window/Host.h"
#include "window/MessageQueue.h"
#include "window/TimerTable.h"
#include "window/WindowTable.h"

using namespace kolva;

namespace {
// A send to another thread gives up when that thread does not answer.
constexpr auto kCrossThreadSendLimit = std::chrono::seconds(5);

// Paint messages are never queued but made from the invalid flag. The flag is not cleared here, so
// the window yields WM_PAINT again until something else clears it.
bool TakePaint(HWND window, UINT lo, UINT hi, MSG* out) {
  if (!InRange(WM_PAINT, lo, hi)) return false;
  for (WindowRecord* r : CWindowTable::Get().Alive()) {
    if (window && r->Handle() != window) continue;
    if (!r->visible || r->minimized || !r->invalid) continue;
    *out = MSG{};
    out->hwnd = r->Handle();
    out->message = WM_PAINT;
    out->time = GetTickCount();
    return true;
  }
  return false;
}

// The order sets the priority: tasks, posted messages, quit, paint, then timers. Quit is therefore
// seen only once no posted message passes the filter. Tasks run even when the caller only peeks.
bool Retrieve(MSG* msg, HWND window, UINT lo, UINT hi, bool remove) {
  CMessageQueue& queue = CMessageQueue::Get();
  queue.RunTasks();
  if (queue.TakePosted(window, lo, hi, remove, msg)) return true;
  if (queue.TakeQuit(lo, hi, remove, msg)) return true;
  if (TakePaint(window, lo, hi, msg)) return true;
  if (InRange(WM_TIMER, lo, hi) && CTimerTable::Get().TakeDue(window, remove, msg)) return true;
  return false;
}

// Only this process's own live windows have messages to retrieve.
bool BadFilter(HWND window) { return window && !CWindowTable::Get().LookupAlive(window); }

// Letters come out in lower case, as no shift state is read: 'A' (65) gives 'a' (97). 0 means the
// key has no character.
WCHAR CharOfKey(WPARAM vk) {
  if (vk >= 'A' && vk <= 'Z') return static_cast<WCHAR>(vk - 'A' + 'a');
  if (vk >= '0' && vk <= '9') return static_cast<WCHAR>(vk);
  switch (vk) {
    case VK_SPACE:
      return u' ';
    case VK_RETURN:
      return u'\r';
    case VK_BACK:
      return 8;
    case VK_TAB:
      return 9;
    case VK_ESCAPE:
      return 27;
    default:
      return 0;
  }
}
}  // namespace

// Returns 1 for a message, 0 for WM_QUIT and -1 for a bad argument, so a loop that tests only for
// non-zero also continues on errors.
BOOL GetMessageW(MSG* msg, HWND window, UINT filterMin, UINT filterMax) {
  if (!msg || BadFilter(window)) {
    SetLastError(ERROR_INVALID_WINDOW_HANDLE);
    return -1;
  }
  CWindowHost* host = Host();
  for (;;) {
    host->Pump();
    if (Retrieve(msg, window, filterMin, filterMax, true)) return msg->message == WM_QUIT ? 0 : 1;
    DisplayPresentIfDue();
    if (CMessageQueue::Get().HasWork()) continue;
    DWORD wait = CTimerTable::Get().UntilNext();
    DWORD present = DisplayPresentPendingMs();
    // Sleeps until the earlier of the next timer and the next present: 40 ms and 16 ms give 16.
    // With no timer, UntilNext does not shorten the wait.
    host->Idle(present < wait ? present : wait);
  }
}

// Does not idle when nothing is there. Unlike GetMessageW it returns TRUE for WM_QUIT, so callers
// must check the message itself.
BOOL PeekMessageW(MSG* msg, HWND window, UINT filterMin, UINT filterMax, UINT removeFlags) {
  if (!msg || BadFilter(window)) return FALSE;
  Host()->Pump();
  return Retrieve(msg, window, filterMin, filterMax, (removeFlags & PM_REMOVE) != 0) ? TRUE : FALSE;
}

BOOL TranslateMessage(const MSG* msg) {
  if (!msg) return FALSE;
  // Other messages produce no character; the result only tells whether this was a key message.
  if (msg->message != WM_KEYDOWN) return msg->message >= WM_KEYFIRST && msg->message <= WM_KEYLAST;
  WCHAR c = CharOfKey(msg->wParam);
  if (c) {
    MSG ch = *msg;
    ch.message = WM_CHAR;
    ch.wParam = c;
    // Goes to the front so the character arrives before keys already waiting. The copy keeps the
    // key's window, lParam and time.
    CMessageQueue::Get().PostFront(ch);
  }
  return TRUE;
}

LRESULT DispatchMessageW(const MSG* msg) {
  if (!msg) return 0;
  // A timer with a callback goes straight to it and bypasses the window procedure.
  if (msg->message == WM_TIMER && msg->lParam) {
    reinterpret_cast<TIMERPROC>(msg->lParam)(msg->hwnd, WM_TIMER, msg->wParam, msg->time);
    return 0;
  }
  WindowRecord* r = CWindowTable::Get().Lookup(msg->hwnd);
  if (!r) return 0;
  return r->proc(msg->hwnd, msg->message, msg->wParam, msg->lParam);
}

// Returns without waiting for the message to be handled. A null window is allowed and queued as
// such. If the queue cannot grow, ApiBoundary turns the exception into FALSE.
BOOL PostMessageW(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  return platform::ApiBoundary<BOOL>(FALSE, [&]() -> BOOL {
    if (IsRemoteHandle(window)) {
      bool ok = false;
      return static_cast<BOOL>(RemoteWindowCall(kRemotePost, window, message, wParam, lParam, &ok));
    }
    if (window && !CWindowTable::Get().LookupAlive(window)) {
      SetLastError(ERROR_INVALID_WINDOW_HANDLE);
      return FALSE;
    }
    MSG msg{window, message, wParam, lParam, GetTickCount(), {0, 0}};
    CMessageQueue::Get().Post(msg);
    return TRUE;
  });
}

// Another process's window is reached through RemoteWindowCall, a window of this thread by a
// direct call, and one of another thread by a queued task.
LRESULT SendMessageW(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (IsRemoteHandle(window)) {
    bool ok = false;
    return RemoteWindowCall(kRemoteSend, window, message, wParam, lParam, &ok);
  }
  WindowRecord* r = CWindowTable::Get().Lookup(window);
  if (!r) {
    SetLastError(ERROR_INVALID_WINDOW_HANDLE);
    return 0;
  }
  // A task would never run here, since this thread would be waiting for itself.
  if (r->thread == std::this_thread::get_id()) return r->proc(window, message, wParam, lParam);
  // Shared with the task, which may still run and set the value after the sender has given up and
  // returned.
  auto result = std::make_shared<std::promise<LRESULT>>();
  std::future<LRESULT> answer = result->get_future();
  CMessageQueue::Get().PostTask([result, window, message, wParam, lParam] {
    // Looked up again when the task runs, as the window may be gone by then; the answer is then 0.
    WindowRecord* target = CWindowTable::Get().Lookup(window);
    result->set_value(target ? target->proc(window, message, wParam, lParam) : 0);
  });
  // A time-out also returns 0, so the caller cannot tell it from a real answer of 0. The task
  // stays queued.
  if (answer.wait_for(kCrossThreadSendLimit) != std::future_status::ready) return 0;
  return answer.get();
}

// Only records the request; GetMessageW returns 0 for it once Retrieve gets that far.
void PostQuitMessage(int exitCode) { CMessageQueue::Get().PostQuit(exitCode); }
