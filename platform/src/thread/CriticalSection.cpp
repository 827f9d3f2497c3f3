// Critical sections: a re-entrant mutex per section.
#include <mutex>

#include "platform/thread.h"

namespace {
std::recursive_mutex* Impl(LPCRITICAL_SECTION cs) { return static_cast<std::recursive_mutex*>(cs->LockImpl); }
}  // namespace

void InitializeCriticalSection(LPCRITICAL_SECTION cs) {
  cs->LockImpl = new std::recursive_mutex;
  cs->OwningThread = 0;
  cs->RecursionCount = 0;
}

void DeleteCriticalSection(LPCRITICAL_SECTION cs) {
  delete Impl(cs);
  cs->LockImpl = nullptr;
}

void EnterCriticalSection(LPCRITICAL_SECTION cs) {
  Impl(cs)->lock();
  // Written under the lock just taken, so two threads entering never change the owner and count at
  // once.
  cs->OwningThread = GetCurrentThreadId();
  ++cs->RecursionCount;
}

BOOL TryEnterCriticalSection(LPCRITICAL_SECTION cs) {
  if (!Impl(cs)->try_lock()) return FALSE;
  cs->OwningThread = GetCurrentThreadId();
  ++cs->RecursionCount;
  return TRUE;
}

void LeaveCriticalSection(LPCRITICAL_SECTION cs) {
  // Must come before unlock, while this thread still holds the section. A nested leave takes the
  // count from 2 to 1 and keeps the owner.
  if (--cs->RecursionCount == 0) cs->OwningThread = 0;
  Impl(cs)->unlock();
}
