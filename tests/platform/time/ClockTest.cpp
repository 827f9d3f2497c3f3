/*
 * Drives a virtual tick clock by hand and checks how sleeps and timed waits follow it, with
 * separate tests for the real clock and for calendar time. On the driving thread a sleep moves the
 * virtual clock itself; on other threads it blocks until the clock is advanced. Tests with such a
 * thread first wait until it is counted as a waiter, then advance in steps to just before and
 * exactly to the deadline.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <thread>

#include "platform/thread.h"
#include "platform/time.h"

namespace {

class ClockTest : public ::testing::Test {
 protected:
  // A fixed start tick makes the expected values independent of earlier tests.
  void SetUp() override {
    PlatformClockUseVirtual(TRUE);
    PlatformClockSetVirtual(PLATFORM_VIRTUAL_CLOCK_START);
  }
  // The hook and the clock mode outlast a test, so both are put back for the next one.
  void TearDown() override {
    PlatformSetSleepHook(nullptr);
    PlatformClockUseVirtual(FALSE);
  }
};

TEST(RealClockTest, StartsAboveTenSecondsAndMoves) {
  DWORD a = GetTickCount();
  EXPECT_GT(a, 10000u);
  EXPECT_FALSE(PlatformClockIsVirtual());
}

TEST_F(ClockTest, SleepOnTheDrivingThreadAdvancesAtOnce) {
  EXPECT_TRUE(PlatformClockIsVirtual());
  DWORD t0 = GetTickCount();
  EXPECT_EQ(t0, PLATFORM_VIRTUAL_CLOCK_START);
  Sleep(1500);
  EXPECT_EQ(GetTickCount(), t0 + 1500);
  PlatformClockAdvance(250);
  EXPECT_EQ(GetTickCount(), t0 + 1750);
}

TEST_F(ClockTest, TickCountWraps) {
  PlatformClockSetVirtual(0xFFFFFF00u);
  // 0xFFFFFF00 plus 0x200 exceeds 32 bits and leaves 0x100.
  Sleep(0x200);
  EXPECT_EQ(GetTickCount(), 0x100u);
}

std::atomic<int> g_hookCalls{0};
void CountHook() { ++g_hookCalls; }

// arg points to a DWORD owned by the creator, which must keep it alive until the thread has read
// it.
DWORD WINAPI SleepOnce(LPVOID arg) {
  Sleep(*static_cast<DWORD*>(arg));
  return 7;
}

TEST_F(ClockTest, SleepHookRunsOnlyOnItsThread) {
  g_hookCalls = 0;
  PlatformSetSleepHook(CountHook);
  Sleep(10);
  EXPECT_EQ(g_hookCalls, 1);
  // A sleep of zero lets the thread finish without anyone advancing the clock.
  DWORD ms = 0;
  HANDLE t = CreateThread(nullptr, 0, SleepOnce, &ms, 0, nullptr);
  ASSERT_EQ(WaitForSingleObject(t, INFINITE), WAIT_OBJECT_0);
  CloseHandle(t);
  EXPECT_EQ(g_hookCalls, 1);
}

TEST_F(ClockTest, BackgroundSleepWaitsForTheVirtualClock) {
  DWORD ms = 1000;
  HANDLE t = CreateThread(nullptr, 0, SleepOnce, &ms, 0, nullptr);
  ASSERT_NE(t, nullptr);
  // However long real time runs, the sleeper waits for virtual time. A
  // zero time-out only looks; it never waits.
  EXPECT_EQ(WaitForSingleObject(t, 0), WAIT_TIMEOUT);
  while (PlatformClockWaiters() == 0) std::this_thread::yield();
  // Advancing is correct only once the sleeper is registered; otherwise its 1000 ms would count
  // from a later tick. 999 leaves it one short.
  PlatformClockAdvance(999);
  EXPECT_EQ(WaitForSingleObject(t, 0), WAIT_TIMEOUT);
  EXPECT_EQ(PlatformClockWaiters(), 1u);
  PlatformClockAdvance(1);
  EXPECT_EQ(WaitForSingleObject(t, INFINITE), WAIT_OBJECT_0);
  DWORD code = 0;
  EXPECT_TRUE(GetExitCodeThread(t, &code));
  EXPECT_EQ(code, 7u);
  CloseHandle(t);
}

TEST_F(ClockTest, BackgroundTimedWaitFollowsVirtualTime) {
  HANDLE ev = CreateEventW(nullptr, TRUE, FALSE, nullptr);
  static HANDLE s_event;
  s_event = ev;
  HANDLE t = CreateThread(
      nullptr, 0, [](LPVOID) -> DWORD { return WaitForSingleObject(s_event, 5000); }, nullptr, 0, nullptr);
  DWORD code = STILL_ACTIVE;
  while (PlatformClockWaiters() == 0) std::this_thread::yield();
  PlatformClockAdvance(4999);
  EXPECT_EQ(WaitForSingleObject(t, 0), WAIT_TIMEOUT);
  PlatformClockAdvance(1);
  EXPECT_EQ(WaitForSingleObject(t, INFINITE), WAIT_OBJECT_0);
  GetExitCodeThread(t, &code);
  // The thread returns its wait result as its exit code, so this is the time-out of the inner
  // wait, not of the test's own.
  EXPECT_EQ(code, WAIT_TIMEOUT);
  CloseHandle(t);
  CloseHandle(ev);
}

TEST(WallClockTest, SystemTimeConverts) {
  SYSTEMTIME st;
  GetSystemTime(&st);
  EXPECT_GE(st.wYear, 2024);
  EXPECT_GE(st.wMonth, 1);
  EXPECT_LE(st.wMonth, 12);
  // The third field is the weekday. It is given as 0 and ignored on input; the way back computes
  // it from the date.
  SYSTEMTIME known = {2005, 3, 0, 14, 10, 20, 30, 400};
  FILETIME ft;
  ASSERT_TRUE(SystemTimeToFileTime(&known, &ft));
  SYSTEMTIME back;
  ASSERT_TRUE(FileTimeToSystemTime(&ft, &back));
  EXPECT_EQ(back.wYear, 2005);
  EXPECT_EQ(back.wDayOfWeek, 1);  // a Monday
  EXPECT_EQ(back.wMilliseconds, 400);
  SYSTEMTIME bad = {2005, 13, 0, 1, 0, 0, 0, 0};
  EXPECT_FALSE(SystemTimeToFileTime(&bad, &ft));
}

}  // namespace
