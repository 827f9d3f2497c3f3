/*
 * Drives the shell through its main window and judges it by what a recording screen and widget
 * log. The fixture makes that screen current, and tests then start timers, post or send messages,
 * advance the platform clock by hand and pump the queue. Events() is one shared log, so it is
 * cleared before a step that must be measured alone. The plain TEST cases need no window: they
 * check the arithmetic of timer ids and of turned stylus points.
 */
#include "ShellFixture.h"
#include "framework/app/AppTimers.h"
#include "framework/app/InputState.h"
#include "framework/ui/Delivery.h"
#include "platform/input.h"
#include "platform/timer.h"

namespace {
class ShellScreenTest : public ShellTest {
 protected:
  // Leaves screen S (id 7) current with widget W (id 12) on it, the two owners that the timer
  // tests rely on.
  void SetUp() override {
    ShellTest::SetUp();
    screen_ = new CRecordingScreen("S", 7);
    widget_ = new CRecordingWidget("W", 12, RECT{10, 10, 50, 50});
    screen_->AddWidget(0, widget_);
    screen_->MarkActive();
    app_->SetCurrentScreen(screen_);
    TheInputState().mouseWaitsForPenDown = false;
    // Drops whatever the setup itself logged, so that a test sees only its own events.
    Events().clear();
  }
  void TearDown() override {
    // The application must let go of the screen before it is deleted, or it would keep a pointer
    // to freed memory.
    app_->SetCurrentScreen(nullptr);
    delete screen_;
    ShellTest::TearDown();
  }
  // Picks the timer ticks out of the log in their order of arrival, so that paint or focus
  // messages cannot upset a comparison.
  std::vector<Event> Timers() {
    std::vector<Event> out;
    for (const Event& e : Events()) {
      if (e.message == WM_TIMER) out.push_back(e);
    }
    return out;
  }
  CRecordingScreen* screen_ = nullptr;
  CRecordingWidget* widget_ = nullptr;
};
}  // namespace

TEST(TimerIdTest, OwnerInLowWordNumberInHighWord) {
  // The id is number * 0x10000 + owner: 3 and 12 give 0x3000C, and 5080 is 0x13D8, so number 1
  // makes 0x113D8. An owner or number that does not fit in 16 bits yields 0 rather than spilling
  // into the other half.
  struct Case {
    int owner;
    UINT number;
    UINT_PTR id;
  } cases[] = {{12, 3, 0x3000C}, {0, 0, 0},      {0xFFFF, 0xFFFF, 0xFFFFFFFFu}, {5000 + 80, 1, 0x113D8}, {-1, 1, 0},
               {0x10000, 1, 0},  {1, 0x10000, 0}};
  for (const Case& c : cases) EXPECT_EQ(OwnerTimerId(c.owner, c.number), c.id) << c.owner << "/" << c.number;
}

TEST_F(ShellScreenTest, WidgetTimerTicksWithItsNumberRestartsAndStops) {
  ASSERT_NE(StartWidgetTimer(app_, widget_, 2, 100), 0u);
  PlatformClockAdvance(60);
  ASSERT_NE(StartWidgetTimer(app_, widget_, 2, 100), 0u);  // restart
  PlatformClockAdvance(60);
  Pump();
  // 120 ms have passed. The first start would have been due at 100, but the restart at 60 moved
  // the tick to 160.
  EXPECT_TRUE(Timers().empty());
  PlatformClockAdvance(40);
  Pump();
  // The widget gets its own number 2, not the packed id 0x2000C that the window's timer carries.
  EXPECT_EQ(Timers(), (std::vector<Event>{{"W", WM_TIMER, 2, 0}}));
  EXPECT_TRUE(StopWidgetTimer(app_, widget_, 2));
  EXPECT_FALSE(StopWidgetTimer(app_, nullptr, 2));
  Events().clear();
  PlatformClockAdvance(500);
  Pump();
  EXPECT_TRUE(Timers().empty());
}

TEST_F(ShellScreenTest, TimersOfOwnersNotOnTheCurrentScreenDieAtTheirNextTick) {
  CRecordingScreen other("X", 8);
  CRecordingWidget* stranger = new CRecordingWidget("Z", 99, RECT{0, 0, 1, 1});
  other.AddWidget(0, stranger);
  // Starting succeeds even for a widget that is not on the current screen; ownership is judged
  // when the timer ticks.
  ASSERT_NE(StartWidgetTimer(app_, stranger, 1, 50), 0u);
  ASSERT_NE(StartScreenTimer(app_, &other, 1, 50), 0u);
  ASSERT_NE(StartScreenTimer(app_, screen_, 4, 50), 0u);
  PlatformClockAdvance(50);
  Pump();
  EXPECT_EQ(Timers(), (std::vector<Event>{{"S", WM_TIMER, 4, 0}}));
  // The two strangers' timers were killed by their tick.
  EXPECT_FALSE(KillTimer(window_, OwnerTimerId(99, 1)));
  EXPECT_FALSE(KillTimer(window_, OwnerTimerId(8, 1)));
  // A timer of the current screen outlives its tick, so there is still something to stop here.
  EXPECT_TRUE(StopScreenTimer(app_, screen_, 4));
  EXPECT_FALSE(StopScreenTimer(app_, nullptr, 4));
}

TEST_F(ShellScreenTest, WidgetTimerNeverReachesAWidgetOfTheSameIdOnAnotherScreen) {
  // The old screen's widget W (id 12) starts a timer; the next screen has a
  // widget N of the same id, which must never tick.
  struct Case {
    const char* name;
    bool activate;
  } cases[] = {{"switched by Activate", true}, {"made current directly", false}};
  for (const Case& c : cases) {
    CRecordingScreen next("N", 9);
    next.AddWidget(0, new CRecordingWidget("N", 12, RECT{10, 10, 50, 50}));
    next.MarkActive();
    // Id 12 and number 1 make the same timer id for both widgets, so the id alone cannot tell the
    // old owner from the new one.
    ASSERT_NE(StartWidgetTimer(app_, widget_, 1, 50), 0u);
    if (c.activate) {
      next.Activate();
    } else {
      app_->SetCurrentScreen(&next);
    }
    Events().clear();
    // Four periods of 50 ms, so a timer that survived the switch would surely have ticked.
    PlatformClockAdvance(200);
    Pump();
    EXPECT_TRUE(Timers().empty()) << c.name;
    EXPECT_FALSE(KillTimer(window_, OwnerTimerId(12, 1))) << c.name << ": the timer is gone";
    // Puts the old screen back before next goes out of scope, so the application holds no dead
    // pointer and the second case starts like the first.
    app_->SetCurrentScreen(screen_);
  }
}

TEST_F(ShellScreenTest, DeletedWidgetLeavesNoTimer) {
  CRecordingWidget* gone = new CRecordingWidget("G", 40, RECT{0, 0, 1, 1});
  ASSERT_NE(StartWidgetTimer(app_, gone, 1, 50), 0u);
  // The clock is not advanced here, so the timer has to go with the deletion itself and not at a
  // later tick.
  delete gone;
  EXPECT_FALSE(KillTimer(window_, OwnerTimerId(40, 1)));
}

TEST_F(ShellScreenTest, FlushInputDropsKeysAndMouseOfTheMainWindowOnly) {
  PostMessageW(window_, WM_KEYDOWN, VK_UP, 0);
  PostMessageW(window_, WM_USER + 5, 0, 0);
  PostMessageW(window_, WM_CHAR, 'a', 0);
  PostMessageW(window_, WM_LBUTTONDOWN, 0, 0);
  // WM_MOUSELAST is the last message of the mouse range and is still dropped; the one after it
  // must stay.
  PostMessageW(window_, WM_MOUSELAST, 0, 0);
  PostMessageW(window_, WM_MOUSELAST + 1, 0, 0);
  PostMessageW(nullptr, WM_KEYDOWN, VK_UP, 0);  // not the main window's
  EXPECT_EQ(FlushInput(), 0);
  std::vector<std::pair<HWND, UINT>> left;
  MSG msg;
  while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
    if (msg.message != WM_PAINT) left.push_back({msg.hwnd, msg.message});
    // WM_PAINT comes back for as long as a window has an invalid area, even with PM_REMOVE, so
    // without this the loop would not end.
    ValidateRect(msg.hwnd, nullptr);
  }
  std::vector<std::pair<HWND, UINT>> expected = {
      {window_, WM_USER + 5}, {window_, WM_MOUSELAST + 1}, {nullptr, WM_KEYDOWN}};
  EXPECT_EQ(left, expected);
}

TEST_F(ShellScreenTest, MinimiseTellsTheScreenAndTheFocusLossTellsItAgain) {
  // The focus messages expected below arise only if the window holds the foreground to begin with.
  ASSERT_EQ(GetForegroundWindow(), window_);
  EXPECT_EQ(app_->Minimize(true), 1);
  std::vector<UINT> got;
  for (const Event& e : Events()) {
    if (e.who == "S") got.push_back(e.message);
  }
  // UIM_FOCUS_OUT from Minimize, then WM_ACTIVATE and WM_KILLFOCUS go on to
  // the screen, the latter after its own UIM_FOCUS_OUT.
  EXPECT_EQ(got, (std::vector<UINT>{UIM_FOCUS_OUT, WM_ACTIVATE, UIM_FOCUS_OUT, WM_KILLFOCUS}));
  EXPECT_TRUE(app_->IsMinimized());
  EXPECT_FALSE(app_->IsDisplayActive());
  EXPECT_TRUE(IsIconic(window_));
  // Coming back resumes and tells the screen.
  Events().clear();
  SetForegroundWindow(window_);
  EXPECT_FALSE(app_->IsMinimized());
  EXPECT_TRUE(app_->IsDisplayActive());
  // Only the presence of UIM_FOCUS_IN matters here, not its place among the other messages.
  bool focusIn = false;
  for (const Event& e : Events()) focusIn = focusIn || (e.who == "S" && e.message == UIM_FOCUS_IN);
  EXPECT_TRUE(focusIn);
}

TEST_F(ShellScreenTest, ProcessKeyNeverReachesTheScreen) {
  SendMessageW(window_, WM_KEYDOWN, VK_PROCESSKEY, 0);
  // An ordinary key sent the same way does arrive, which shows that the missing first one was
  // filtered out.
  SendMessageW(window_, WM_KEYDOWN, VK_F3, 0);
  std::vector<Event> keys;
  for (const Event& e : Events()) {
    if (e.message == WM_KEYDOWN) keys.push_back(e);
  }
  EXPECT_EQ(keys, (std::vector<Event>{{"S", WM_KEYDOWN, VK_F3, 0}}));
}

TEST_F(ShellScreenTest, TapThroughTheWindowProcedureReturnsTheWidgetsResult) {
  widget_->answerCode = UIN_PRESSED;
  widget_->answer = 31;
  // The point (20, 20) lies within the widget's 10 to 50 square, and the widget's 31 must come
  // back through SendMessageW unchanged.
  EXPECT_EQ(SendMessageW(window_, WM_LBUTTONDOWN, MK_LBUTTON, At(20, 20)), 31);
  bool notified = false;
  for (const Event& e : Events()) notified = notified || (e.who == "S" && e.message == UIM_NOTIFY);
  EXPECT_TRUE(notified);
}

TEST(RotationTest, TurnedPointsStayOnTheScreen) {
  // A 320 by 240 landscape display.
  struct Case {
    // At 270 a point becomes (239 - y, x), at 90 it becomes (y, 319 - x). The largest coordinate
    // is the size less one, so (319, 239) at 270 gives (0, 319) and not -1. Angles 0 and 180 leave
    // the point alone.
    int angle, x, y, nx, ny;
  } cases[] = {
      {270, 0, 0, 239, 0},    {270, 319, 239, 0, 319}, {90, 0, 0, 0, 319},
      {90, 319, 239, 239, 0}, {0, 17, 23, 17, 23},     {180, 17, 23, 17, 23},
  };
  for (const Case& c : cases) {
    LPARAM p = RotateStylusPoint(c.angle, 320, 240, MAKELPARAM(c.x, c.y));
    EXPECT_EQ(GET_X_LPARAM(p), c.nx) << c.angle << " " << c.x << "," << c.y;
    EXPECT_EQ(GET_Y_LPARAM(p), c.ny) << c.angle << " " << c.x << "," << c.y;
  }
}

TEST_F(ShellTest, PortraitDisplayReadsNoRotation) {
  UINT m = WM_SETTINGCHANGE;
  WPARAM wp = 0;
  LPARAM lp = 0;
  EXPECT_TRUE(PreprocessMessage(&m, &wp, &lp));
  EXPECT_EQ(CurrentRotationAngle(), 0);
  EXPECT_EQ(ReadRotationAngle(), 0u);  // no key on a fresh device
  m = WM_LBUTTONDOWN;
  lp = MAKELPARAM(3, 4);
  EXPECT_TRUE(PreprocessMessage(&m, &wp, &lp));
  // With angle 0 the stylus point passes through preprocessing untouched.
  EXPECT_EQ(lp, MAKELPARAM(3, 4));
}
