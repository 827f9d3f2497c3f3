/*
 * Tests windows and their message queue: creation and destruction, the order in which messages are
 * retrieved, painting, timers, and posts and sends across threads. A test installs a lambda
 * through Hook() to watch or answer what the window procedure receives, then pulls messages with
 * PeekMessageW or GetMessageW and checks them. Timer tests move a virtual clock by hand, so they
 * depend on exact milliseconds and not on real waiting.
 */
#include <atomic>
#include <thread>

#include "WindowFixture.h"
#include "platform/input.h"

namespace {
void CALLBACK CountingTimer(HWND, UINT, UINT_PTR, DWORD);
// A global, since a timer procedure gets no pointer to a test's own data; the test that uses it
// sets it to 0 first.
int g_timerCalls = 0;
void CALLBACK CountingTimer(HWND, UINT, UINT_PTR, DWORD) { ++g_timerCalls; }
}  // namespace

TEST_F(WindowTest, CreateSendsCreateWithTheParameterBeforeReturning) {
  int marker = 0;
  void* seen = nullptr;
  LRESULT answer = 0;
  // answer is captured by reference, so changing it later turns this same hook from accepting
  // WM_CREATE into refusing it.
  Hook() = [&](HWND, UINT m, WPARAM, LPARAM lp) -> LRESULT {
    if (m == WM_CREATE) seen = reinterpret_cast<CREATESTRUCTW*>(lp)->lpCreateParams;
    return m == WM_CREATE ? answer : 0;
  };
  HWND w = CreateWindowExW(0, u"TestClass", u"t", 0, 0, 0, 10, 10, nullptr, nullptr, nullptr, &marker);
  windows_.push_back(w);
  EXPECT_TRUE(IsWindow(w));
  EXPECT_EQ(seen, &marker);
  // A procedure refusing WM_CREATE makes the call fail.
  answer = -1;
  // Cleared so that the check after the failed call proves WM_CREATE was sent again, with its
  // parameter, before the refusal.
  seen = nullptr;
  EXPECT_EQ(CreateWindowExW(0, u"TestClass", u"t", 0, 0, 0, 10, 10, nullptr, nullptr, nullptr, &marker), nullptr);
  EXPECT_EQ(seen, &marker);
  EXPECT_EQ(CreateWindowExW(0, u"NoSuchClass", u"t", 0, 0, 0, 1, 1, nullptr, nullptr, nullptr, nullptr), nullptr);
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_CANNOT_FIND_WND_CLASS));
}

TEST_F(WindowTest, DestroyIsSynchronousAndIdempotent) {
  HWND w = Make();
  int destroys = 0;
  Hook() = [&](HWND win, UINT m, WPARAM, LPARAM) -> LRESULT {
    if (m == WM_DESTROY) {
      ++destroys;
      // A nested call must return false and must not send a second WM_DESTROY, or destroys would
      // pass 1.
      EXPECT_FALSE(DestroyWindow(win));  // from inside WM_DESTROY
    }
    return 0;
  };
  // Left in the queue on purpose: the last peek shows that destroying the window discards it.
  PostMessageW(w, WM_USER, 0, 0);
  EXPECT_TRUE(DestroyWindow(w));
  EXPECT_EQ(destroys, 1);
  EXPECT_FALSE(IsWindow(w));
  EXPECT_FALSE(DestroyWindow(w));
  EXPECT_EQ(destroys, 1);
  MSG msg;
  EXPECT_FALSE(PeekMessageW(&msg, nullptr, WM_USER, WM_USER, PM_REMOVE));  // its messages went with it
}

// Timer, paint and quit are all made ready first, yet come last. Posted messages and stylus input
// share one queue in arrival order, then follow quit, paint and timer.
TEST_F(WindowTest, RetrievalOrderPostedQuitPaintTimer) {
  HWND w = Make(WS_VISIBLE);
  SetTimer(w, 7, 10, nullptr);
  PlatformClockAdvance(10);
  InvalidateRect(w, nullptr, FALSE);
  PostQuitMessage(3);
  PostMessageW(w, WM_USER + 1, 0, 0);
  PlatformInputStylusDown(5, 5);
  PostMessageW(w, WM_USER + 2, 0, 0);
  std::vector<UINT> order;
  MSG msg;
  for (int i = 0; i < 6; ++i) {
    ASSERT_TRUE(PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE));
    order.push_back(msg.message);
    // WM_PAINT comes back for as long as the window is invalid, so without this the sixth peek
    // would return it again and never reach the timer.
    if (msg.message == WM_PAINT) ValidateRect(w, nullptr);
  }
  // Lifted only after the loop, so that its message does not join the recorded order.
  PlatformInputStylusUp(5, 5);
  std::vector<UINT> expected = {WM_USER + 1, WM_LBUTTONDOWN, WM_USER + 2, WM_QUIT, WM_PAINT, WM_TIMER};
  EXPECT_EQ(order, expected);
  KillTimer(w, 7);
}

TEST_F(WindowTest, GetMessageReturnsZeroForQuitAndMinusOneForBadWindow) {
  PostQuitMessage(5);
  MSG msg;
  EXPECT_EQ(GetMessageW(&msg, nullptr, 0, 0), 0);
  EXPECT_EQ(msg.wParam, 5u);
  // Minus one is non-zero, so a loop that tests only for zero would keep running on a bad window.
  EXPECT_EQ(GetMessageW(&msg, reinterpret_cast<HWND>(uintptr_t{999}), 0, 0), -1);
}

TEST_F(WindowTest, PaintOnlyWhileInvalidShownAndNotMinimised) {
  HWND w = Make();
  MSG msg;
  InvalidateRect(w, nullptr, FALSE);
  EXPECT_FALSE(PeekMessageW(&msg, nullptr, WM_PAINT, WM_PAINT, PM_REMOVE)) << "hidden";
  ShowWindow(w, SW_SHOWNA);
  // PM_REMOVE does not use up a paint message; only making the area valid ends it.
  EXPECT_TRUE(PeekMessageW(&msg, nullptr, WM_PAINT, WM_PAINT, PM_REMOVE));
  EXPECT_TRUE(PeekMessageW(&msg, nullptr, WM_PAINT, WM_PAINT, PM_REMOVE)) << "stays until validated";
  ValidateRect(w, nullptr);
  EXPECT_FALSE(PeekMessageW(&msg, nullptr, WM_PAINT, WM_PAINT, PM_REMOVE));
  ShowWindow(w, SW_MINIMIZE);
  InvalidateRect(w, nullptr, FALSE);
  EXPECT_FALSE(PeekMessageW(&msg, nullptr, WM_PAINT, WM_PAINT, PM_REMOVE)) << "minimised";
  ShowWindow(w, SW_RESTORE);
  EXPECT_TRUE(PeekMessageW(&msg, nullptr, WM_PAINT, WM_PAINT, PM_REMOVE));
}

TEST_F(WindowTest, PeekRemovesOnlyInsideTheInclusiveRange) {
  HWND w = Make();
  // The first two messages sit on the two ends of the range and the other two lie just outside it,
  // so both limits are tested.
  for (UINT m : {WM_KEYDOWN, WM_KEYLAST, WM_KEYLAST + 1, WM_MOUSEFIRST}) PostMessageW(w, m, 0, 0);
  MSG msg;
  std::vector<UINT> removed;
  while (PeekMessageW(&msg, w, WM_KEYDOWN, WM_KEYLAST, PM_REMOVE)) removed.push_back(msg.message);
  EXPECT_EQ(removed, (std::vector<UINT>{WM_KEYDOWN, WM_KEYLAST}));
  // Peeking without removal must leave the message in place: the next call finds the same one.
  ASSERT_TRUE(PeekMessageW(&msg, w, 0, 0, PM_NOREMOVE));
  EXPECT_EQ(msg.message, static_cast<UINT>(WM_KEYLAST + 1));
  ASSERT_TRUE(PeekMessageW(&msg, w, 0, 0, PM_REMOVE));
  EXPECT_EQ(msg.message, static_cast<UINT>(WM_KEYLAST + 1));
}

// WM_CHAR must come out before the WM_USER that was already waiting, so it cannot simply be added
// at the end of the queue. Without Shift, key 'Q' gives 'q'.
TEST_F(WindowTest, TranslateMakesCharRightAfterItsKeyDown) {
  HWND w = Make();
  PostMessageW(w, WM_KEYDOWN, 'Q', 1);
  PostMessageW(w, WM_USER, 0, 0);
  MSG msg;
  ASSERT_TRUE(PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE));
  TranslateMessage(&msg);
  ASSERT_TRUE(PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE));
  EXPECT_EQ(msg.message, static_cast<UINT>(WM_CHAR));
  EXPECT_EQ(msg.wParam, static_cast<WPARAM>('q'));
  ASSERT_TRUE(PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE));
  EXPECT_EQ(msg.message, static_cast<UINT>(WM_USER));
}

TEST_F(WindowTest, TimerWithProcedureGoesToTheProcedureOnly) {
  HWND w = Make();
  g_timerCalls = 0;
  SetTimer(w, 0x10002, 0, CountingTimer);  // raised to the 10 ms minimum
  MSG msg;
  // No time has passed yet, so even a requested interval of 0 is not due.
  EXPECT_FALSE(PeekMessageW(&msg, nullptr, WM_TIMER, WM_TIMER, PM_NOREMOVE));
  PlatformClockAdvance(10);
  // Emptied just before the dispatch, so that an empty log afterwards shows the window procedure
  // was not called.
  Log().clear();
  ASSERT_TRUE(PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE));
  EXPECT_EQ(msg.wParam, 0x10002u);
  DispatchMessageW(&msg);
  EXPECT_EQ(g_timerCalls, 1);
  EXPECT_TRUE(Log().empty());
}

// Counting from the first SetTimer, the restart at 60 moves the due time from 100 to 160. At 120
// nothing may come, though the first setting would have fired; at 160 the tick arrives.
TEST_F(WindowTest, TimersRestartKillAndNeverPileUp) {
  HWND w = Make();
  MSG msg;
  SetTimer(w, 0xFFFFFFFFu, 100, nullptr);  // any 32-bit id
  PlatformClockAdvance(60);
  SetTimer(w, 0xFFFFFFFFu, 100, nullptr);  // restart: due 100 from now
  PlatformClockAdvance(60);
  EXPECT_FALSE(PeekMessageW(&msg, nullptr, WM_TIMER, WM_TIMER, PM_REMOVE));
  PlatformClockAdvance(40);
  ASSERT_TRUE(PeekMessageW(&msg, nullptr, WM_TIMER, WM_TIMER, PM_REMOVE));
  EXPECT_EQ(msg.wParam, 0xFFFFFFFFu);
  // A long block gives one tick, not a backlog.
  PlatformClockAdvance(1000);
  EXPECT_TRUE(PeekMessageW(&msg, nullptr, WM_TIMER, WM_TIMER, PM_REMOVE));
  EXPECT_FALSE(PeekMessageW(&msg, nullptr, WM_TIMER, WM_TIMER, PM_REMOVE));
  // Killed while due: never retrieved.
  PlatformClockAdvance(100);
  EXPECT_TRUE(KillTimer(w, 0xFFFFFFFFu));
  EXPECT_FALSE(PeekMessageW(&msg, nullptr, WM_TIMER, WM_TIMER, PM_REMOVE));
  EXPECT_FALSE(KillTimer(w, 0xFFFFFFFFu));
}

// The clock starts 16 ms before the 32-bit counter wraps, so the due tick is 0x10, smaller than
// the start. Comparing the raw values would fire at once; elapsed time must be used. After 31 ms
// the counter reads 0x0F and the timer is still not due.
TEST_F(WindowTest, TimerTicksAcrossTheTickWrap) {
  HWND w = Make();
  PlatformClockSetVirtual(0xFFFFFFF0u);
  SetTimer(w, 1, 32, nullptr);
  MSG msg;
  PlatformClockAdvance(31);
  EXPECT_FALSE(PeekMessageW(&msg, nullptr, WM_TIMER, WM_TIMER, PM_REMOVE));
  PlatformClockAdvance(1);
  EXPECT_TRUE(PeekMessageW(&msg, nullptr, WM_TIMER, WM_TIMER, PM_REMOVE));
  KillTimer(w, 1);
}

// With nothing else queued, GetMessageW itself moves the clock on by the 250 ms, without the test
// advancing it.
TEST_F(WindowTest, GetMessageRunsTheVirtualClockToTheNextTimer) {
  HWND w = Make();
  DWORD start = GetTickCount();
  SetTimer(w, 9, 250, nullptr);
  MSG msg;
  ASSERT_EQ(GetMessageW(&msg, nullptr, 0, 0), 1);
  EXPECT_EQ(msg.message, static_cast<UINT>(WM_TIMER));
  EXPECT_EQ(GetTickCount() - start, 250u);
  KillTimer(w, 9);
}

TEST_F(WindowTest, SendIsDirectAndReentrant) {
  HWND w = Make();
  int depth = 0, deepest = 0;
  Hook() = [&](HWND win, UINT m, WPARAM wp, LPARAM) -> LRESULT {
    if (m != WM_USER) return 0;
    ++depth;
    deepest = std::max(deepest, depth);
    // A value of 3 calls down through 2 and 1 to 0, which answers 100; each of the three outer
    // calls adds 1, giving 103 at depth 4.
    LRESULT r = wp > 0 ? SendMessageW(win, WM_USER, wp - 1, 0) + 1 : 100;
    --depth;
    return r;
  };
  EXPECT_EQ(SendMessageW(w, WM_USER, 3, 0), 103);
  EXPECT_EQ(deepest, 4);
}

// The posts may land before or during a wait; either way all 50 must come out in the order in
// which the single poster made them.
TEST_F(WindowTest, PostFromAnotherThreadWakesGetMessageInOrder) {
  HWND w = Make();
  std::thread poster([w] {
    for (WPARAM i = 0; i < 50; ++i) PostMessageW(w, WM_USER, i, 0);
  });
  MSG msg;
  for (WPARAM i = 0; i < 50; ++i) {
    ASSERT_EQ(GetMessageW(&msg, nullptr, 0, 0), 1);
    EXPECT_EQ(msg.wParam, i);
  }
  poster.join();
}

TEST_F(WindowTest, SendFromAnotherThreadRunsOnTheWindowsThread) {
  HWND w = Make();
  std::thread::id ranOn;
  Hook() = [&](HWND, UINT m, WPARAM, LPARAM) -> LRESULT {
    if (m == WM_USER) ranOn = std::this_thread::get_id();
    return m == WM_USER ? 42 : 0;
  };
  std::atomic<LRESULT> result{0};
  // The send blocks until this window's thread handles it, which happens inside GetMessageW below.
  // Joining before that loop would leave both threads waiting for each other.
  std::thread sender([&] {
    result = SendMessageW(w, WM_USER, 0, 0);
    // Posted only after the send has returned, so seeing it tells the loop that the answer is in.
    PostMessageW(w, WM_USER + 1, 0, 0);
  });
  MSG msg;
  do {
    ASSERT_EQ(GetMessageW(&msg, nullptr, 0, 0), 1);
  } while (msg.message != WM_USER + 1);
  sender.join();
  EXPECT_EQ(result.load(), 42);
  EXPECT_EQ(ranOn, std::this_thread::get_id());
}

namespace {
// Globals, because the idle hook takes no arguments; g_hookWindow must be set before the hook is
// installed.
DWORD g_hookTime = 0;
HWND g_hookWindow = nullptr;
BOOL RecordAndPost() {
  g_hookTime = GetTickCount();
  // Gives the waiting GetMessageW a message to return.
  PostMessageW(g_hookWindow, WM_USER, 0, 0);
  return FALSE;
}
}  // namespace

// A 300 ms timer inside a 1000 ms wait ticks at 300, 600 and 900. The next tick, at 1200, lies
// past the end, so the clock stops at 1000 and the hook runs there.
TEST_F(WindowTest, VirtualWaitDeliversEachTimerAtItsTimeThenAsksTheDriver) {
  HWND w = Make();
  g_hookWindow = w;
  DWORD start = GetTickCount();
  SetTimer(w, 4, 300, nullptr);
  PlatformWaitVirtual(1000);
  PlatformSetIdleHook(RecordAndPost);
  MSG msg;
  for (DWORD tick : {300u, 600u, 900u}) {
    ASSERT_EQ(GetMessageW(&msg, nullptr, 0, 0), 1);
    EXPECT_EQ(msg.message, static_cast<UINT>(WM_TIMER));
    EXPECT_EQ(GetTickCount() - start, tick);
  }
  ASSERT_EQ(GetMessageW(&msg, nullptr, 0, 0), 1);
  EXPECT_EQ(msg.message, static_cast<UINT>(WM_USER));
  EXPECT_EQ(g_hookTime - start, 1000u) << "the driver is asked once the wait is over";
  KillTimer(w, 4);
}
