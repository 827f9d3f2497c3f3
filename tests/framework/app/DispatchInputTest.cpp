/*
 * Sends single messages through DispatchInput and checks who receives them: the widget under the
 * point, the widget holding the capture, or the screen. The recording screen and widgets write
 * what they get into one shared event log, and their preset answers decide how the dispatch goes
 * on. Order matters in that log, so the tests clear it after preparing and then compare what is
 * left. The input state is shared too and outlives a test, which is why the fixture resets parts
 * of it each time.
 */
#include "ShellFixture.h"
#include "framework/app/DispatchInput.h"
#include "framework/app/InputState.h"
#include "platform/input.h"

namespace {
class DispatchTest : public ShellTest {
 protected:
  void SetUp() override {
    ShellTest::SetUp();
    screen_ = new CRecordingScreen("S", 7);
    widget_ = new CRecordingWidget("W", 12, RECT{10, 10, 50, 50});
    screen_->AddWidget(0, widget_);
    screen_->MarkActive();
    app_->SetCurrentScreen(screen_);
    // Must follow SetCurrentScreen: a switch makes mouse messages wait for a pen down, and a test
    // that starts with a move would see it dropped.
    TheInputState().mouseWaitsForPenDown = false;
    // Counts as input just now, so that no idle repaint slips a WM_PAINT into the log.
    TheInputState().lastInput = GetTickCount();
    Events().clear();
  }
  void TearDown() override {
    // The application must not keep a pointer to the screen while it is deleted, and this needs
    // app_, so it comes before the base TearDown.
    app_->SetCurrentScreen(nullptr);
    delete screen_;
    ShellTest::TearDown();
  }
  LRESULT Dispatch(UINT m, WPARAM wp, LPARAM lp, int* handled) {
    return DispatchInput(app_, app_, screen_, m, wp, lp, handled);
  }
  // The events of one receiver, without the hover messages.
  std::vector<Event> Of(const std::string& who) {
    std::vector<Event> out;
    for (const Event& e : Events()) {
      // The first mouse message over a widget also brings a focus message, which would upset the
      // counts of one event per receiver.
      if (e.who == who && e.message != UIM_FOCUS_IN && e.message != UIM_FOCUS_OUT) out.push_back(e);
    }
    return out;
  }
  CRecordingScreen* screen_ = nullptr;
  CRecordingWidget* widget_ = nullptr;
};
}  // namespace

// A widget's notification code reaches the screen as UIM_NOTIFY, and the result stays the widget's
// 55. Consumed without a code stops there with handled 0. With neither, the screen gets the
// message itself and its 77 is returned. Keys skip the widget, whatever it would answer.
TEST_F(DispatchTest, OutcomesOfOneMessage) {
  struct Case {
    const char* what;
    UINT message;
    uint16_t code;
    uint32_t consumed;
    int expectHandled;
    bool widgetSeesIt;
    UINT screenGets;  // 0: nothing
    LRESULT expectResult;
  } cases[] = {
      {"notification", WM_LBUTTONDOWN, UIN_CLICKED, 0, 1, true, UIM_NOTIFY, 55},
      {"notification and consumed", WM_LBUTTONDOWN, UIN_CLICKED, 1, 1, true, UIM_NOTIFY, 55},
      {"consumed only", WM_LBUTTONDOWN, 0, 1, 0, true, 0, 55},
      {"neither", WM_LBUTTONDOWN, 0, 0, 1, true, WM_LBUTTONDOWN, 77},
      {"key", WM_KEYDOWN, UIN_CLICKED, 1, 1, false, WM_KEYDOWN, 77},
  };
  for (const Case& c : cases) {
    Events().clear();
    widget_->answerTo = c.message;
    widget_->answerCode = c.code;
    widget_->answerConsumed = c.consumed;
    widget_->answer = 55;
    screen_->handles = 1;
    screen_->answer = 77;
    // Neither expected value is -1, so a dispatch that leaves handled untouched fails.
    int handled = -1;
    LRESULT result = Dispatch(c.message, 0, At(20, 20), &handled);
    EXPECT_EQ(handled, c.expectHandled) << c.what;
    EXPECT_EQ(result, c.expectResult) << c.what;
    EXPECT_EQ(Of("W").size(), c.widgetSeesIt ? 1u : 0u) << c.what;
    std::vector<Event> screen = Of("S");
    if (c.screenGets == 0) {
      EXPECT_TRUE(screen.empty()) << c.what;
    } else {
      ASSERT_EQ(screen.size(), 1u) << c.what;
      EXPECT_EQ(screen[0].message, c.screenGets) << c.what;
      if (c.screenGets == UIM_NOTIFY) {
        // The code is in the high word and the widget's id, 12, in the low word.
        EXPECT_EQ(screen[0].wParam, (static_cast<WPARAM>(UIN_CLICKED) << 16) | 12u) << c.what;
        EXPECT_EQ(screen[0].lParam, reinterpret_cast<LPARAM>(screen_)) << c.what;
      }
    }
  }
}

// This screen is never marked active; handled must still be written, from -1 to 0.
TEST_F(DispatchTest, InactiveScreenGetsNothing) {
  CRecordingScreen idle("I", 8);
  int handled = -1;
  EXPECT_EQ(DispatchInput(app_, app_, &idle, WM_LBUTTONDOWN, 0, At(20, 20), &handled), 0);
  EXPECT_EQ(handled, 0);
  EXPECT_TRUE(Events().empty());
}

TEST_F(DispatchTest, CaptureTakesEveryMouseMessageButNotKeys) {
  CRecordingWidget* other = new CRecordingWidget("O", 13, RECT{100, 100, 150, 150});
  screen_->AddWidget(1, other);
  widget_->answerTo = WM_MOUSEMOVE;
  widget_->answerConsumed = 1;
  app_->CaptureInput(widget_);
  int handled = 0;
  Dispatch(WM_MOUSEMOVE, MK_LBUTTON, At(120, 120), &handled);  // over the other widget
  Dispatch(WM_KEYDOWN, VK_RETURN, 0, &handled);
  // The captured widget gets the point unchanged, although (120, 120) lies outside its own
  // rectangle.
  std::vector<Event> expected = {{"W", WM_MOUSEMOVE, MK_LBUTTON, At(120, 120)}, {"S", WM_KEYDOWN, VK_RETURN, 0}};
  EXPECT_EQ(Events(), expected) << "no hover messages while captured";
  // A hidden captured widget leaves mouse input to the screen.
  Events().clear();
  // The point below is inside the widget, so only its being hidden sends the message to the
  // screen.
  widget_->SetVisible(0);
  Dispatch(WM_LBUTTONUP, 0, At(20, 20), &handled);
  expected = {{"S", WM_LBUTTONUP, 0, At(20, 20)}};
  EXPECT_EQ(Events(), expected);
  app_->ReleaseInput();
}

TEST_F(DispatchTest, HoverFollowsTheStylusBetweenWidgets) {
  CRecordingWidget* b = new CRecordingWidget("B", 13, RECT{100, 100, 150, 150});
  screen_->AddWidget(0, b);
  // Forgets any hover left from before, so that the first move counts as entering the widget.
  TheInputState().hoverScreen = nullptr;
  int handled = 0;
  // Takes the focus messages and empties the log, so each check sees only the latest move.
  auto hover = [&] {
    std::vector<Event> out;
    for (const Event& e : Events()) {
      if (e.message == UIM_FOCUS_IN || e.message == UIM_FOCUS_OUT) out.push_back(e);
    }
    Events().clear();
    return out;
  };
  Dispatch(WM_MOUSEMOVE, MK_LBUTTON, At(20, 20), &handled);
  EXPECT_EQ(hover(), (std::vector<Event>{{"W", UIM_FOCUS_IN, 0, 0}}));
  Dispatch(WM_MOUSEMOVE, MK_LBUTTON, At(30, 30), &handled);
  EXPECT_TRUE(hover().empty()) << "moving within A";
  Dispatch(WM_MOUSEMOVE, MK_LBUTTON, At(120, 120), &handled);
  // The widget left behind is told before the one entered.
  EXPECT_EQ(hover(), (std::vector<Event>{{"W", UIM_FOCUS_OUT, 0, 0}, {"B", UIM_FOCUS_IN, 0, 0}}));
  Dispatch(WM_MOUSEMOVE, MK_LBUTTON, At(200, 200), &handled);
  EXPECT_EQ(hover(), (std::vector<Event>{{"B", UIM_FOCUS_OUT, 0, 0}}));
  EXPECT_EQ(TheInputState().hoverId, -1);
}

// The gap has to be an unsigned difference: from 0xFFFFF000, 10000 ticks on, the clock reads 5904,
// yet the difference is still 10000. A gap of 9999 is just too short.
TEST_F(DispatchTest, IdleRepaintAfterTenSecondsAlsoAcrossTheTickWrap) {
  struct Case {
    DWORD start;
    DWORD gap;
    bool repaint;
  } cases[] = {
      {200000, 9999, false},      {200000, 10000, true},      {0xFFFFF000u, 9999, false},
      {0xFFFFF000u, 10000, true}, {0xFFFFFFFFu, 10000, true},
  };
  for (const Case& c : cases) {
    PlatformClockSetVirtual(c.start);
    int handled = 0;
    // Sets the time of the last input. It may cause a repaint of its own after the clock jump, so
    // the log is cleared afterwards.
    Dispatch(WM_KEYDOWN, VK_UP, 0, &handled);
    Events().clear();
    PlatformClockAdvance(c.gap);
    Dispatch(WM_KEYDOWN, VK_DOWN, 0, &handled);
    std::vector<Event> expected;
    // The repaint comes before the key that ended the idle time.
    if (c.repaint) expected.push_back({"S", WM_PAINT, 0, 0});
    expected.push_back({"S", WM_KEYDOWN, VK_DOWN, 0});
    EXPECT_EQ(Events(), expected) << "start " << c.start << " gap " << c.gap;
  }
}

TEST_F(DispatchTest, AfterASwitchMouseWaitsForThePenDown) {
  CRecordingScreen* next = new CRecordingScreen("N", 9);
  next->MarkActive();
  app_->SetCurrentScreen(next);
  Events().clear();
  int handled = 0;
  // This release and the move after it belong to a press made before the switch, so they are
  // dropped; the key passes even while the mouse waits.
  DispatchInput(app_, app_, next, WM_LBUTTONUP, 0, At(20, 20), &handled);
  DispatchInput(app_, app_, next, WM_MOUSEMOVE, MK_LBUTTON, At(20, 20), &handled);
  DispatchInput(app_, app_, next, WM_KEYDOWN, VK_UP, 0, &handled);
  DispatchInput(app_, app_, next, WM_LBUTTONDOWN, MK_LBUTTON, At(20, 20), &handled);
  DispatchInput(app_, app_, next, WM_LBUTTONUP, 0, At(20, 20), &handled);
  std::vector<UINT> got;
  for (const Event& e : Events()) got.push_back(e.message);
  EXPECT_EQ(got, (std::vector<UINT>{WM_KEYDOWN, WM_LBUTTONDOWN, WM_LBUTTONUP}));
  // The old screen is put back first, so the application never holds the deleted one.
  app_->SetCurrentScreen(screen_);
  delete next;
}

TEST_F(DispatchTest, SwitchAndWidgetDeletionReleaseTheCapture) {
  app_->CaptureInput(widget_);
  CRecordingScreen other("X", 3);
  app_->SetCurrentScreen(&other);
  EXPECT_FALSE(app_->IsCapturing());
  EXPECT_EQ(app_->GetCapturedWidget(), nullptr);
  // The stack screen must not stay current past this test. Switching before the next capture also
  // matters: a later switch would release it and hide whether the widget's deletion does.
  app_->SetCurrentScreen(screen_);
  CRecordingWidget* doomed = new CRecordingWidget("D", 30, RECT{0, 0, 5, 5});
  app_->CaptureInput(doomed);
  delete doomed;
  EXPECT_FALSE(app_->IsCapturing());
  EXPECT_EQ(app_->GetCapturedWidget(), nullptr);
}
