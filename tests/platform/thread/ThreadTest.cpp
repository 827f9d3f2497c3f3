/*
 * Checks the platform's Win32-style threading calls: thread start and exit codes, events, critical
 * sections, interlocked arithmetic and mutexes. Small thread procedures hand their results back as
 * exit codes or through a shared struct, and final results are read once a wait has shown that the
 * thread ended. Waits with a zero timeout only poll, so a wrong state fails a check at once
 * instead of hanging the run.
 */
#include <gtest/gtest.h>

#include <atomic>

#include "platform/thread.h"
#include "platform/time.h"

namespace {

// The number travels inside the pointer itself; going through uintptr_t and then DWORD keeps its
// low 32 bits.
DWORD WINAPI ReturnParam(LPVOID p) { return (DWORD)(uintptr_t)p; }

DWORD WINAPI ExitEarly(LPVOID) { ExitThread(99); }

TEST(ThreadTest, RunsAndReportsItsExitCode) {
  DWORD id = 0;
  HANDLE t = CreateThread(nullptr, 0, ReturnParam, (LPVOID)(uintptr_t)42, 0, &id);
  ASSERT_NE(t, nullptr);
  EXPECT_NE(id, 0u);
  EXPECT_NE(id, GetCurrentThreadId());
  EXPECT_EQ(WaitForSingleObject(t, INFINITE), WAIT_OBJECT_0);
  DWORD code = 0;
  EXPECT_TRUE(GetExitCodeThread(t, &code));
  EXPECT_EQ(code, 42u);
  EXPECT_TRUE(CloseHandle(t));
  // A handle can be closed only once: the second close must report failure.
  EXPECT_FALSE(CloseHandle(t));
  EXPECT_EQ(GetLastError(), (DWORD)ERROR_INVALID_HANDLE);
}

TEST(ThreadTest, ExitThreadAndSuspendedStart) {
  // Starting suspended makes the next checks repeatable; a running thread could end before its
  // code is read as STILL_ACTIVE.
  HANDLE t = CreateThread(nullptr, 64000, ExitEarly, nullptr, CREATE_SUSPENDED, nullptr);
  ASSERT_NE(t, nullptr);
  DWORD code = 0;
  EXPECT_TRUE(GetExitCodeThread(t, &code));
  EXPECT_EQ(code, STILL_ACTIVE);
  EXPECT_EQ(WaitForSingleObject(t, 0), WAIT_TIMEOUT);
  // The result is the suspend count before the call, so 1 means that this call let the thread run.
  EXPECT_EQ(ResumeThread(t), 1u);
  EXPECT_EQ(WaitForSingleObject(t, INFINITE), WAIT_OBJECT_0);
  EXPECT_TRUE(GetExitCodeThread(t, &code));
  EXPECT_EQ(code, 99u);
  CloseHandle(t);
}

TEST(ThreadTest, Events) {
  HANDLE manual = CreateEventW(nullptr, TRUE, FALSE, nullptr);
  HANDLE autoReset = CreateEventW(nullptr, FALSE, TRUE, nullptr);
  EXPECT_EQ(WaitForSingleObject(manual, 0), WAIT_TIMEOUT);
  SetEvent(manual);
  EXPECT_EQ(WaitForSingleObject(manual, 0), WAIT_OBJECT_0);
  EXPECT_EQ(WaitForSingleObject(manual, 0), WAIT_OBJECT_0);  // stays set
  ResetEvent(manual);
  EXPECT_EQ(WaitForSingleObject(manual, 0), WAIT_TIMEOUT);
  EXPECT_EQ(WaitForSingleObject(autoReset, 0), WAIT_OBJECT_0);
  EXPECT_EQ(WaitForSingleObject(autoReset, 0), WAIT_TIMEOUT);  // the wait took the signal
  HANDLE both[2] = {manual, autoReset};
  SetEvent(autoReset);
  // With manual clear, the index of autoReset (1) is added to the result. This wait also uses up
  // its signal, so the wait for both then finds neither set.
  EXPECT_EQ(WaitForMultipleObjects(2, both, FALSE, 0), WAIT_OBJECT_0 + 1);
  EXPECT_EQ(WaitForMultipleObjects(2, both, TRUE, 0), WAIT_TIMEOUT);
  SetEvent(manual);
  SetEvent(autoReset);
  EXPECT_EQ(WaitForMultipleObjects(2, both, TRUE, 0), WAIT_OBJECT_0);

  HANDLE named1 = CreateEventW(nullptr, TRUE, FALSE, u"KolvaTestEvent");
  EXPECT_EQ(GetLastError(), 0u);
  HANDLE named2 = CreateEventW(nullptr, TRUE, FALSE, u"KolvaTestEvent");
  EXPECT_EQ(GetLastError(), (DWORD)ERROR_ALREADY_EXISTS);
  // Both handles refer to one event, so a signal set through the first is seen through the second.
  SetEvent(named1);
  EXPECT_EQ(WaitForSingleObject(named2, 0), WAIT_OBJECT_0);
  for (HANDLE h : {manual, autoReset, named1, named2}) EXPECT_TRUE(CloseHandle(h));
  EXPECT_EQ(WaitForSingleObject(manual, 0), WAIT_FAILED);
}

// counter is a plain long and relies on cs; atomicCounter is changed outside the lock and relies
// on the interlocked call alone.
struct Shared {
  CRITICAL_SECTION cs;
  long counter = 0;
  LONG volatile atomicCounter = 0;
};

// Each entry needs its own leave: with one left out, the lock would stay held and the other
// threads would stall.
DWORD WINAPI Hammer(LPVOID p) {
  Shared* s = static_cast<Shared*>(p);
  for (int i = 0; i < 10000; ++i) {
    EnterCriticalSection(&s->cs);
    EnterCriticalSection(&s->cs);  // re-entrant
    ++s->counter;
    LeaveCriticalSection(&s->cs);
    LeaveCriticalSection(&s->cs);
    InterlockedIncrement(&s->atomicCounter);
  }
  return 0;
}

TEST(ThreadTest, CriticalSectionAndInterlocked) {
  Shared s;
  InitializeCriticalSection(&s.cs);
  HANDLE t[4];
  // Four threads of 10000 rounds give 40000 in both counters; a lost update would show as a
  // smaller sum.
  for (HANDLE& h : t) h = CreateThread(nullptr, 0, Hammer, &s, 0, nullptr);
  EXPECT_EQ(WaitForMultipleObjects(4, t, TRUE, INFINITE), WAIT_OBJECT_0);
  for (HANDLE h : t) CloseHandle(h);
  EXPECT_EQ(s.counter, 40000);
  EXPECT_EQ(s.atomicCounter, 40000);
  DeleteCriticalSection(&s.cs);

  LONG volatile v = 5;
  // Decrement returns the new value (5 becomes 4), whereas the two exchanges return the value
  // found before the call.
  EXPECT_EQ(InterlockedDecrement(&v), 4);
  EXPECT_EQ(InterlockedExchange(&v, 10), 4);
  EXPECT_EQ(InterlockedCompareExchange(&v, 20, 9), 10);  // no match: unchanged
  EXPECT_EQ(v, 10);
  EXPECT_EQ(InterlockedCompareExchange(&v, 20, 10), 10);
  EXPECT_EQ(v, 20);
}

// Follows the ownership count: 1 from creation, 2 after the wait, 1 after the first release, 0
// after the second, so the third release is refused.
TEST(ThreadTest, MutexOwnership) {
  HANDLE m = CreateMutexW(nullptr, TRUE, nullptr);
  ASSERT_NE(m, nullptr);
  EXPECT_EQ(WaitForSingleObject(m, 0), WAIT_OBJECT_0);  // the owner may re-enter
  EXPECT_TRUE(ReleaseMutex(m));
  // Static because the lambda must capture nothing to convert to a plain thread procedure.
  static HANDLE s_mutex;
  s_mutex = m;
  auto tryTake = [](LPVOID) -> DWORD { return WaitForSingleObject(s_mutex, 0); };
  HANDLE t = CreateThread(nullptr, 0, tryTake, nullptr, 0, nullptr);
  WaitForSingleObject(t, INFINITE);
  DWORD code;
  GetExitCodeThread(t, &code);
  EXPECT_EQ(code, WAIT_TIMEOUT);  // still owned once by this thread
  CloseHandle(t);
  EXPECT_TRUE(ReleaseMutex(m));
  EXPECT_FALSE(ReleaseMutex(m));
  EXPECT_EQ(GetLastError(), (DWORD)ERROR_NOT_OWNER);
  t = CreateThread(nullptr, 0, tryTake, nullptr, 0, nullptr);
  WaitForSingleObject(t, INFINITE);
  GetExitCodeThread(t, &code);
  EXPECT_EQ(code, WAIT_OBJECT_0);
  CloseHandle(t);
  CloseHandle(m);
}

}  // namespace
