// Threads over pthreads. The thread object lives while a handle to it is
// open or the thread runs; it is signalled when the thread ends.
#include <pthread.h>

#include <atomic>

#include "platform/thread.h"
#include "thread/Dispatcher.h"
#include "thread/KernelObject.h"
#include "types/ApiBoundary.h"

namespace platform {
namespace {

// Nothing sets done back to false, so a wait on an ended thread passes at once, however late it
// comes.
class CThread : public CKernelObject {
 public:
  LPTHREAD_START_ROUTINE fn = nullptr;
  LPVOID param = nullptr;
  DWORD id = 0;
  // Guarded by the dispatcher lock.
  DWORD suspendCount = 0;
  bool done = false;
  // Stays STILL_ACTIVE until Finish, so a routine that returns that same value looks as if it were
  // still running.
  DWORD exitCode = STILL_ACTIVE;

  bool IsWaitable() const override { return true; }
  bool IsSignaledLocked(DWORD) const override { return done; }
};

// CreateThread and GetCurrentThreadId both draw from this counter in steps of 4: 0x1000, 0x1004,
// 0x1008.
std::atomic<DWORD> g_nextThreadId{0x1000};
thread_local DWORD t_threadId = 0;
// Borrowed from the shared_ptr in Trampoline. Null on threads that CreateThread did not start.
thread_local CThread* t_current = nullptr;

// The first call fixes the exit code; a later one returns without change. State changes under the
// lock before the wake, so a woken waiter finds done set.
void Finish(CThread* t, DWORD code) {
  {
    std::lock_guard<std::mutex> lock(DispatcherLock());
    if (t->done) return;
    t->done = true;
    t->exitCode = code;
  }
  DispatcherWakeAll();
}

// Takes over the heap-allocated holder. The local shared_ptr then keeps the object alive even when
// the creator closes its handle early.
void* Trampoline(void* arg) {
  auto* holder = static_cast<std::shared_ptr<CThread>*>(arg);
  std::shared_ptr<CThread> self = *holder;
  delete holder;
  t_threadId = self->id;
  t_current = self.get();
  {
    // A thread created suspended parks here, before its routine runs, until ResumeThread brings
    // the count to 0.
    std::unique_lock<std::mutex> lock(DispatcherLock());
    DispatcherCondition().wait(lock, [&] { return self->suspendCount == 0; });
  }
  // A routine that throws ends its thread with the error as exit code.
  DWORD code = ApiBoundary<DWORD>(ERROR_NOT_ENOUGH_MEMORY, [&] { return self->fn(self->param); });
  Finish(self.get(), code);
  t_current = nullptr;
  return nullptr;
}

}  // namespace
}  // namespace platform

using platform::CThread;

DWORD GetCurrentThreadId(void) {
  // 0 means no id yet. Trampoline sets the id of created threads beforehand, so only other threads
  // draw one here.
  if (!platform::t_threadId) platform::t_threadId = platform::g_nextThreadId.fetch_add(4);
  return platform::t_threadId;
}

HANDLE CreateThread(LPSECURITY_ATTRIBUTES, size_t stackSize, LPTHREAD_START_ROUTINE fn, LPVOID param, DWORD flags,
                    LPDWORD threadId) {
  return platform::ApiBoundary<HANDLE>(nullptr, [&]() -> HANDLE {
    if (!fn) {
      SetLastError(ERROR_INVALID_PARAMETER);
      return nullptr;
    }
    auto t = std::make_shared<CThread>();
    t->fn = fn;
    t->param = param;
    t->id = platform::g_nextThreadId.fetch_add(4);
    t->suspendCount = (flags & CREATE_SUSPENDED) ? 1 : 0;
    HANDLE h = platform::HandleTableAdd(t);
    pthread_attr_t attr;
    pthread_attr_init(&attr);
    // Nobody joins the pthread; waiters learn of its end through done and the dispatcher.
    pthread_attr_setdetachstate(&attr, PTHREAD_CREATE_DETACHED);
    const size_t kMinStack = 1024 * 1024;
    size_t current = 0;
    pthread_attr_getstacksize(&attr, &current);
    // The request can only raise the size: 64 KB against a default of 8 MB leaves the default.
    if (stackSize > current && stackSize > kMinStack) pthread_attr_setstacksize(&attr, stackSize);
    // The new thread may start after this frame is gone, so it gets its own reference on the heap.
    // If pthread_create fails, Trampoline never runs and the holder is deleted here.
    auto* holder = new std::shared_ptr<CThread>(t);
    pthread_t pt;
    int rc = pthread_create(&pt, &attr, platform::Trampoline, holder);
    pthread_attr_destroy(&attr);
    if (rc != 0) {
      delete holder;
      platform::HandleTableRemove(h);
      SetLastError(ERROR_NOT_ENOUGH_MEMORY);
      return nullptr;
    }
    if (threadId) *threadId = t->id;
    return h;
  });
}

// Returns the count before the call: 1 means the thread may now start, 0 that it was not suspended
// and nothing changed.
DWORD ResumeThread(HANDLE thread) {
  auto t = platform::HandleTableGetAs<CThread>(thread);
  if (!t) {
    SetLastError(ERROR_INVALID_HANDLE);
    return (DWORD)-1;
  }
  DWORD previous;
  {
    std::lock_guard<std::mutex> lock(platform::DispatcherLock());
    previous = t->suspendCount;
    if (t->suspendCount) --t->suspendCount;
  }
  platform::DispatcherWakeAll();
  return previous;
}

void ExitThread(DWORD exitCode) {
  // Must come before pthread_exit, whose unwinding releases the reference in Trampoline and skips
  // the Finish call there.
  if (platform::t_current) platform::Finish(platform::t_current, exitCode);
  platform::t_current = nullptr;
  pthread_exit(nullptr);
}

BOOL GetExitCodeThread(HANDLE thread, LPDWORD exitCode) {
  auto t = platform::HandleTableGetAs<CThread>(thread);
  if (!t || !exitCode) {
    SetLastError(t ? ERROR_INVALID_PARAMETER : ERROR_INVALID_HANDLE);
    return FALSE;
  }
  std::lock_guard<std::mutex> lock(platform::DispatcherLock());
  *exitCode = t->exitCode;
  return TRUE;
}
