// The next balls' position previews on the main window's timer 1: running
// only while the option is on, jittering the previews, and stopped by a tick
// that arrives while the game window is not in front.
#include "ScreenFixture.h"
#include "framework/app/Application.h"
#include "framework/app/MainWindow.h"
#include "framework/app/WindowConfig.h"
#include "platform/audio.h"
#include "platform/backend.h"
#include "platform/resource.h"
#include "platform/timer.h"
#include "platform/window.h"

namespace {

// Runs the game screen with a real main window on the headless video and null audio back ends, so
// that timer messages pass through a queue. Time comes from the virtual clock that the base SetUp
// turns on, and stands still until a test advances it.
class PreviewTimerTest : public ScreenTest {
 protected:
  static void SetUpTestSuite() {
    ASSERT_TRUE(PlatformVideoSelect("headless"));
    PlatformAudioSelect("null");
  }
  void SetUp() override {
    ScreenTest::SetUp();
    WindowConfig config;
    FillDefaultWindowConfig(&config);
    config.className = u"PreviewTimerTestClass";
    // SetUp runs for every test, but a window class stays registered for the life of the process
    // and cannot be registered twice under one name.
    static bool registered = false;
    if (!registered) registered = RegisterMainClass(nullptr, &config) != 0;
    app = new CApplication();
    // The global pointer is set before the window is created and cleared in TearDown before the
    // object is deleted, so it never points at a dead application.
    g_pApplication = app;
    app->SetInstance(GetModuleHandleW(nullptr));
    window = CreateMainWindow(app, GetModuleHandleW(nullptr), &config, SW_SHOW);
    ASSERT_NE(window, nullptr);
    SetForegroundWindow(window);
    Drain();
    StartGame();
    LoadBoard(*model, {"0........", ".........", ".........", ".........", ".........", ".........", ".........",
                       ".........", "........."});
    SetQueue(0, 2, 50);
    SetQueue(1, 3, 60);
    SetQueue(2, 4, 70);
  }
  void TearDown() override {
    // The timer and window go first, then any messages they left, and only then the application
    // and the base fixture's screens and model.
    KillTimer(window, TIMER_PREVIEW);
    DestroyWindow(window);
    Drain();
    g_pApplication = nullptr;
    delete app;
    ScreenTest::TearDown();
  }
  // Empties the queue without dispatching anything. PeekMessageW does not remove a WM_PAINT while
  // the window still has an invalid area, so without ValidateRect the loop would never end.
  static void Drain() {
    MSG msg;
    while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE))
      if (msg.message == WM_PAINT) ValidateRect(msg.hwnd, nullptr);
  }
  // Whether timer 1 ticked within the time.
  bool Ticked(DWORD ms) {
    // Old ticks are thrown away first, so only those caused by this advance of the clock can
    // count.
    Drain();
    PlatformClockAdvance(ms);
    MSG msg;
    bool ticked = false;
    while (PeekMessageW(&msg, window, WM_TIMER, WM_TIMER, PM_REMOVE))
      ticked = ticked || msg.wParam == TIMER_PREVIEW;
    return ticked;
  }

  CApplication* app = nullptr;
  HWND window = nullptr;
};

TEST_F(PreviewTimerTest, NoTimerWhileTheOptionIsOff) {
  model->SetShowNextPositions(false);
  // Being shown and gaining focus both start the timer when the option is on, so both are tried
  // here.
  Send(UIM_SHOWN, 0);
  Send(UIM_FOCUS_IN, 0);
  EXPECT_FALSE(Ticked(1000));
}

TEST_F(PreviewTimerTest, TicksJitterThePreviewsInsideTheirCells) {
  model->SetShowNextPositions(true);
  Send(UIM_SHOWN, 0);
  EXPECT_TRUE(Ticked(300));
  for (int k = 0; k < 40; ++k) {
    // Clearing the log for every tick makes the counts exact: each preview is erased once and
    // drawn once per tick.
    painter.log.clear();
    BOOL handled = 0;
    Send(WM_TIMER, TIMER_PREVIEW, 0, &handled);
    EXPECT_TRUE(handled);
    for (int cell : {50, 60, 70}) {
      EXPECT_EQ(painter.Count("Erase " + std::to_string(cell)), 1);
      // The log entry names colour and then cell, as in "Preview 2 50" for the first ball queued
      // in SetUp.
      EXPECT_EQ(painter.Count("Preview " +
                              std::string(cell == 50   ? "2"
                                          : cell == 60 ? "3"
                                                       : "4") +
                              " " + std::to_string(cell)),
                1);
    }
  }
  for (int i = 0; i < 3; ++i) {
    // Checked after 40 ticks, so a jitter that added up instead of staying within the 23 pixel
    // cell would show here.
    const POINT offset = Queue().GetQueuedBall(i)->GetOffset();
    EXPECT_GE(offset.x, 0);
    EXPECT_LE(offset.x, 23);
    EXPECT_GE(offset.y, 0);
    EXPECT_LE(offset.y, 23);
  }
  // Hidden: the timer stops.
  Send(UIM_HIDDEN, 0);
  EXPECT_FALSE(Ticked(1000));
}

TEST_F(PreviewTimerTest, ATickWhileTheWindowIsNotInFrontStopsTheTimer) {
  model->SetShowNextPositions(true);
  Send(UIM_FOCUS_IN, 0);
  EXPECT_TRUE(Ticked(300));
  // Takes the window out of the foreground while its timer is still running; the assertion
  // confirms this before the tick is sent.
  SetFocus(nullptr);
  ASSERT_NE(GetForegroundWindow(), window);
  painter.log.clear();
  Send(WM_TIMER, TIMER_PREVIEW, 0);
  EXPECT_EQ(painter.Count("Preview"), 0);
  // The tick drew nothing and also ended the timer, so even a full second more brings no other.
  EXPECT_FALSE(Ticked(1000));
}

TEST_F(PreviewTimerTest, HandledTapDropsQueuedInputButKeepsPostedMessages) {
  Drain();
  // Lies outside both the keyboard and the mouse message ranges, so it stands for any message that
  // must survive the tap.
  constexpr UINT kPosted = WM_USER + 77;
  PostMessageW(window, WM_LBUTTONDOWN, 0, 0);
  PostMessageW(window, WM_KEYDOWN, 0x41, 0);
  PostMessageW(window, kPosted, 1, 2);
  // The two input messages are still queued when the tap is handled, and handling it removes them
  // as stale input.
  EXPECT_TRUE(Tap(0));
  MSG msg;
  EXPECT_FALSE(PeekMessageW(&msg, window, WM_KEYFIRST, WM_KEYLAST, PM_NOREMOVE));
  EXPECT_FALSE(PeekMessageW(&msg, window, WM_MOUSEFIRST, WM_MOUSELAST, PM_NOREMOVE));
  EXPECT_TRUE(PeekMessageW(&msg, window, kPosted, kPosted, PM_REMOVE));
}

}  // namespace
