// WaitForSingleObject and WaitForMultipleObjects over the dispatcher.
#include <chrono>
#include <vector>

#include "platform/thread.h"
#include "platform/time.h"
#include "thread/Dispatcher.h"
#include "thread/KernelObject.h"
#include "time/VirtualClock.h"

namespace platform {
namespace {

// Index of the object that satisfies the wait, or -1. With waitAll, 0 when
// every object is signalled.
int Satisfied(const std::vector<std::shared_ptr<CKernelObject>>& objs, bool waitAll, DWORD tid) {
  // Checks every object before acquiring one, so a failed attempt leaves them all untouched.
  if (waitAll) {
    for (auto& o : objs) {
      if (!o->IsSignaledLocked(tid)) return -1;
    }
    for (auto& o : objs) o->AcquireLocked(tid);
    return 0;
  }
  // The lowest signalled index wins, and only that object is acquired.
  for (size_t i = 0; i < objs.size(); ++i) {
    if (objs[i]->IsSignaledLocked(tid)) {
      objs[i]->AcquireLocked(tid);
      return (int)i;
    }
  }
  return -1;
}

// The dispatcher lock is held from the first check until the condition variable sleeps, so a
// change made under that lock cannot slip in between unnoticed.
DWORD WaitOn(const std::vector<std::shared_ptr<CKernelObject>>& objs, bool waitAll, DWORD timeout) {
  DWORD tid = GetCurrentThreadId();
  std::unique_lock<std::mutex> lock(DispatcherLock());
  std::condition_variable& cv = DispatcherCondition();
  int hit = Satisfied(objs, waitAll, tid);
  if (hit >= 0) return WAIT_OBJECT_0 + (DWORD)hit;
  if (timeout == 0) return WAIT_TIMEOUT;
  if (timeout == INFINITE) {
    // The predicate acquires as it tests. It runs under the lock and ends the wait once it
    // succeeds, so nothing is acquired twice.
    cv.wait(lock, [&] { return (hit = Satisfied(objs, waitAll, tid)) >= 0; });
    return WAIT_OBJECT_0 + (DWORD)hit;
  }
  if (VirtualClockOn() && !VirtualClockDriverIsCurrent()) {
    // The sum may wrap: 0xFFFFFFF0 + 0x20 gives 0x10, which TickReached still places 32 ms ahead.
    DWORD deadline = VirtualClockNow() + timeout;
    CVirtualWaiter counted;
    cv.wait(lock, [&] {
      // Objects are tested first, so a signal wins over a deadline reached at the same moment.
      // Turning the clock off also ends the wait, as a time-out if nothing is signalled.
      return (hit = Satisfied(objs, waitAll, tid)) >= 0 || !VirtualClockOn() ||
             TickReached(VirtualClockNow(), deadline);
    });
    return hit >= 0 ? WAIT_OBJECT_0 + (DWORD)hit : WAIT_TIMEOUT;
  }
  // True here only for the driving thread. It waits in real time, since the virtual clock relies
  // on it to move.
  bool driver = VirtualClockOn();
  auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeout);
  bool ok = cv.wait_until(lock, deadline, [&] { return (hit = Satisfied(objs, waitAll, tid)) >= 0; });
  if (ok) return WAIT_OBJECT_0 + (DWORD)hit;
  // PlatformClockAdvance takes the same non-recursive lock and would deadlock if it were still
  // held.
  lock.unlock();
  // Keep the virtual time the waiter sees in step with the time it waited.
  if (driver && VirtualClockOn()) PlatformClockAdvance(timeout);
  return WAIT_TIMEOUT;
}

}  // namespace
}  // namespace platform

DWORD WaitForMultipleObjects(DWORD count, const HANDLE* handles, BOOL waitAll, DWORD timeoutMs) {
  if (count == 0 || count > MAXIMUM_WAIT_OBJECTS || !handles) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return WAIT_FAILED;
  }
  // These references keep the objects alive if another thread closes a handle during the wait. One
  // bad handle fails the call before anything is acquired.
  std::vector<std::shared_ptr<platform::CKernelObject>> objs;
  for (DWORD i = 0; i < count; ++i) {
    auto o = platform::HandleTableGet(handles[i]);
    if (!o || !o->IsWaitable()) {
      SetLastError(ERROR_INVALID_HANDLE);
      return WAIT_FAILED;
    }
    objs.push_back(std::move(o));
  }
  return platform::WaitOn(objs, waitAll != FALSE, timeoutMs);
}

DWORD WaitForSingleObject(HANDLE h, DWORD timeoutMs) { return WaitForMultipleObjects(1, &h, FALSE, timeoutMs); }
