/*
 * Sends stylus, key and focus messages to hot spots, push buttons, repeat buttons and toggles, and
 * checks the notification code, the pressed or checked state and the picture drawn. Some tests
 * build a widget alone and call OnMessage with no application or screen; the others put it on a
 * screen and post mouse messages, so that dispatch and timers take part. There the outcome is read
 * from the fixture's event log, where a notification appears as code, slash, widget id.
 */
#include "WidgetFixture.h"
#include "framework/app/AppTimers.h"
#include "framework/ui/HotSpot.h"
#include "framework/ui/PolygonToggleButton.h"
#include "framework/ui/PushButton.h"
#include "framework/ui/RepeatButton.h"
#include "framework/ui/ToggleButton.h"

namespace {
// Every button of these tests stands at (20, 20) with size 60 by 30.
constexpr int kIn = 40, kOut = 150;

// One stylus message. The loop posts y as 30, within the button's rows 20 to 49, so x alone
// decides whether the button is hit.
struct Step {
  UINT message;
  int x;
};

TEST(HotSpotTest, AnswersStylusKeysAndFocusWithItsCodes) {
  CHotSpot spot(353, 45, 263, 25, 17);
  // Edges are inclusive: 45 + 25 - 1 = 69 on the right and 263 + 17 - 1 = 279 at the bottom.
  EXPECT_EQ(spot.GetRect()->right, 69);
  EXPECT_EQ(spot.GetHitRect()->bottom, 279);
  EXPECT_TRUE(spot.IsFocusable());
  struct Case {
    UINT message;
    WPARAM wParam;
    uint16_t code;
    uint32_t consumed;
  } cases[] = {
      {WM_LBUTTONDOWN, 0, UIN_PRESSED, 1},
      {WM_RBUTTONDOWN, 0, UIN_PRESSED, 1},
      {WM_MBUTTONUP, 0, UIN_RELEASED, 1},
      {WM_LBUTTONUP, 0, UIN_RELEASED, 1},
      {WM_KEYDOWN, VK_RETURN, UIN_PRESSED, 1},
      {WM_KEYUP, VK_RETURN, UIN_RELEASED, 1},
      {WM_KEYDOWN, VK_UP, 0, 0},
      {UIM_FOCUS_IN, 0, UIN_FOCUS_IN, 1},
      {UIM_FOCUS_OUT, 0, UIN_FOCUS_OUT, 1},
      {WM_MOUSEMOVE, 0, 0, 0},
      {WM_TIMER, 1, 0, 0},
  };
  for (const Case& c : cases) {
    uint16_t code = 0;
    uint32_t consumed = 0;
    spot.OnMessage(nullptr, nullptr, c.message, c.wParam, 0, &code, &consumed);
    EXPECT_EQ(code, c.code) << c.message;
    EXPECT_EQ(consumed, c.consumed) << c.message;
  }
  // With no surface to draw on, the hot spot must still report 1, so its Draw may not touch the
  // pointer.
  CRecordingSurface* none = nullptr;
  EXPECT_EQ(spot.Draw(none), 1);
}

using ButtonBehaviourTest = WidgetScreenTest;

TEST_F(ButtonBehaviourTest, PushButtonClicksOnceAtAReleaseOverIt) {
  struct Case {
    const char* name;
    std::vector<Step> steps;
    size_t clicks;
  } cases[] = {
      {"tap", {{WM_LBUTTONDOWN, kIn}, {WM_LBUTTONUP, kIn}}, 1},
      // After a screen switch the dispatcher waits for a left pen-down.
      {"right button", {{WM_LBUTTONDOWN, kOut}, {WM_RBUTTONDOWN, kIn}, {WM_RBUTTONUP, kIn}}, 1},
      {"slid off and released elsewhere", {{WM_LBUTTONDOWN, kIn}, {WM_MOUSEMOVE, kOut}, {WM_LBUTTONUP, kOut}}, 0},
      {"slid off and back",
       {{WM_LBUTTONDOWN, kIn}, {WM_MOUSEMOVE, kOut}, {WM_MOUSEMOVE, kIn}, {WM_LBUTTONUP, kIn}},
       1},
      {"pressed only", {{WM_LBUTTONDOWN, kIn}}, 0},
  };
  for (const Case& c : cases) {
    CPushButton* button = new CPushButton(7, 20, 20, 60, 30);
    screen_->AddWidget(0, button);
    Events().clear();
    for (const Step& s : c.steps) Post(s.message, s.x, 30);
    EXPECT_EQ(Notes().size(), c.clicks) << c.name;
    for (const std::string& n : Notes()) EXPECT_EQ(n, "200/7") << c.name;
    // The next case starts from a fresh pen-down on a fresh screen.
    FreshScreen();
  }
}

// The pictures are 1, 2, 3 and 4 pixels wide, and the width is the fifth number of a recorded
// call, so that number tells which picture was chosen. The four before it are the button's edges:
// 20 + 60 - 1 = 79 and 20 + 30 - 1 = 49.
TEST(PushButtonLookTest, ImageFollowsDisabledPressedAndFocused) {
  FrameBufferStandIn fb;
  CRecordingSurface surface;
  ImagePtr normal = MakeImage(1, 1, 3), pressed = MakeImage(2, 1, 3), disabled = MakeImage(3, 1, 3),
           focused = MakeImage(4, 1, 3);
  CPushButton button(7, 20, 20, 60, 30);
  auto drawn = [&](CPushButton& b) {
    surface.calls.clear();
    b.Draw(&surface);
    return surface.calls.empty() ? std::string("none") : surface.calls[0];
  };
  EXPECT_EQ(drawn(button), "none") << "a missing skin item draws nothing";
  button.SetNormalImage(normal.get());
  button.SetPressedImage(pressed.get());
  button.SetDisabledImage(disabled.get());
  EXPECT_EQ(drawn(button), "Blit 20 20 79 49 1 0 0 1");
  uint16_t code = 0;
  uint32_t consumed = 0;
  button.OnMessage(nullptr, nullptr, UIM_FOCUS_IN, 0, 0, &code, &consumed);
  EXPECT_EQ(drawn(button), "Blit 20 20 79 49 2 0 0 1") << "focused without a focused image shows pressed";
  button.SetFocusedImage(focused.get());
  EXPECT_EQ(drawn(button), "Blit 20 20 79 49 4 0 0 1");
  // The focus message came earlier, yet pressed goes before focused: picture 2 and not 4. With a
  // key set, the record turns into BlitKeyed and gains the key, 0xFF00FF = 16711935.
  button.OnMessage(nullptr, nullptr, WM_LBUTTONDOWN, 0, 0, &code, &consumed);
  EXPECT_TRUE(button.IsPressed());
  button.SetColourKey(0xFF00FF);
  EXPECT_EQ(drawn(button), "BlitKeyed 20 20 79 49 2 0 0 16711935 1");
  // Disabling also drops the press, and enabling the button again does not bring it back.
  button.SetDisabled(1);
  EXPECT_FALSE(button.IsPressed());
  EXPECT_EQ(drawn(button), "BlitKeyed 20 20 79 49 3 0 0 16711935 1");
  // Cleared so that a code left by the earlier messages is not taken for a click.
  code = 0;
  button.OnMessage(nullptr, nullptr, WM_LBUTTONUP, 0, 0, &code, &consumed);
  EXPECT_EQ(code, 0) << "a disabled button does not click";
  button.SetDisabled(0);
  EXPECT_FALSE(button.IsPressed());
  button.SetVisible(0);
  EXPECT_EQ(button.Draw(&surface), 0);
  // Both rectangle setters move the hit rectangle along.
  button.SetRect(0, 0, 9, 9);
  EXPECT_EQ(button.GetHitRect()->right, 9);
  RECT r{5, 5, 15, 15};
  button.SetRect(&r);
  EXPECT_EQ(button.GetHitRect()->left, 5);
}

// Key-down marks the button as pressed and the click waits for key-up, as with the stylus. The
// code needs no reset in between, since the first message must leave it 0.
TEST(PushButtonKeyTest, ReturnClicksAtKeyUp) {
  CPushButton button(7);
  uint16_t code = 0;
  uint32_t consumed = 0;
  button.OnMessage(nullptr, nullptr, WM_KEYDOWN, VK_RETURN, 0, &code, &consumed);
  EXPECT_EQ(code, 0);
  EXPECT_EQ(consumed, 1u);
  EXPECT_TRUE(button.IsPressed());
  button.OnMessage(nullptr, nullptr, WM_KEYUP, VK_RETURN, 0, &code, &consumed);
  EXPECT_EQ(code, UIN_CLICKED);
  EXPECT_FALSE(button.IsPressed());
}

// The first click comes at pen-down and the next ones every 200 ms until the press ends, so a hold
// of 399 ms gives two and misses the third by 1 ms.
TEST_F(ButtonBehaviourTest, RepeatButtonClicksEvery200MsWhilePressedOverIt) {
  struct Case {
    const char* name;
    DWORD releaseAt;  // when the stylus goes up or slides off
    UINT how;
    size_t clicks;
  } cases[] = {
      {"held 650 ms", 650, WM_LBUTTONUP, 4},  // 0, 200, 400, 600
      {"held 399 ms", 399, WM_LBUTTONUP, 2},  // 0, 200
      {"slid off at 250 ms", 250, WM_MOUSEMOVE, 2},
      {"slid off at 50 ms", 50, WM_MOUSEMOVE, 1},
  };
  for (const Case& c : cases) {
    CRecordingScreen* screen = new CRecordingScreen("S", 2);
    CRepeatButton* button = new CRepeatButton(522, 20, 20, 60, 30);
    screen->AddWidget(0, button);
    screen->Activate();
    Pump();
    Events().clear();
    Post(WM_LBUTTONDOWN, kIn, 30);
    // The clock moves 1 ms at a time with a pump after each step, so that a tick is handled when
    // it falls due and not in a bunch at the end.
    for (DWORD t = 0; t < c.releaseAt; ++t) {
      PlatformClockAdvance(1);
      Pump();
    }
    Post(c.how, c.how == WM_MOUSEMOVE ? kOut : kIn, 30);
    EXPECT_FALSE(button->IsPressed()) << c.name;
    // Nothing more follows, however long the stylus stays where it is.
    for (int i = 0; i < 10; ++i) {
      PlatformClockAdvance(100);
      Pump();
    }
    EXPECT_EQ(Notes().size(), c.clicks) << c.name;
    for (const std::string& n : Notes()) EXPECT_EQ(n, "200/522") << c.name;
    // Asked before the screen changes, because leaving the screen ends the repeating too and would
    // hide a timer that outlived the press.
    EXPECT_FALSE(StopWidgetTimer(app_, button, 1)) << c.name << ": the timer is gone";
    // The application must not be left pointing at a screen about to be deleted.
    app_->SetCurrentScreen(screen_);
    delete screen;
  }
}

TEST_F(ButtonBehaviourTest, RepeatStopsWhenItsScreenIsNoLongerCurrent) {
  CRecordingScreen* screen = new CRecordingScreen("R", 2);
  CRepeatButton* button = new CRepeatButton(523, 20, 20, 60, 30);
  screen->AddWidget(0, button);
  screen->Activate();
  Pump();
  Post(WM_LBUTTONDOWN, kIn, 30);
  screen_->Activate();
  // Drops the click made at pen-down. The stylus is still down, so 1000 ms would bring up to five
  // more clicks if the repeating went on.
  Events().clear();
  PlatformClockAdvance(1000);
  Pump();
  EXPECT_TRUE(Notes("R").empty());
  EXPECT_FALSE(StopWidgetTimer(app_, button, 1));
  delete screen;
}

// Unlike a push button, it clicks at key-down, and key-up is consumed without a code. The key also
// leaves the button focused, though no focus message was sent.
TEST(RepeatButtonKeyTest, ReturnClicksOnceWithoutRepeating) {
  CRepeatButton button(522);
  uint16_t code = 0;
  uint32_t consumed = 0;
  button.OnMessage(nullptr, nullptr, WM_KEYDOWN, VK_RETURN, 0, &code, &consumed);
  EXPECT_EQ(code, UIN_CLICKED);
  EXPECT_TRUE(button.IsPressed());
  code = 0;
  button.OnMessage(nullptr, nullptr, WM_KEYUP, VK_RETURN, 0, &code, &consumed);
  EXPECT_EQ(code, 0);
  EXPECT_EQ(consumed, 1u);
  EXPECT_TRUE(button.IsFocused());
}

TEST_F(ButtonBehaviourTest, ToggleFlipsAtEachReleaseAndShowsItsState) {
  CToggleButton* toggle = new CToggleButton(20, 20, 60, 30);
  EXPECT_EQ(toggle->GetId(), 251);
  toggle->SetId(312);
  screen_->AddWidget(0, toggle);
  Tap(kIn, 30);
  EXPECT_TRUE(toggle->IsChecked());
  Tap(kIn, 30);
  EXPECT_FALSE(toggle->IsChecked());
  EXPECT_EQ(Notes(), (std::vector<std::string>{"250/312", "250/312"}));

  FrameBufferStandIn fb;
  CRecordingSurface surface;
  ImagePtr normal = MakeImage(1, 1, 3), pressed = MakeImage(2, 1, 3), focused = MakeImage(4, 1, 3);
  toggle->SetNormalImage(normal.get());
  toggle->SetFocusedImage(focused.get());
  toggle->SetChecked(1);
  toggle->Draw(&surface);
  toggle->SetPressedImage(pressed.get());
  toggle->Draw(&surface);
  toggle->SetChecked(0);
  toggle->Draw(&surface);
  EXPECT_EQ(surface.calls, (std::vector<std::string>{"Blit 20 20 79 49 1 0 0 1", "Blit 20 20 79 49 2 0 0 1",
                                                     "Blit 20 20 79 49 1 0 0 1"}))
      << "on without a pressed picture shows the normal one; focus is never shown";
}

TEST_F(ButtonBehaviourTest, PolygonToggleTakesTapsInsideOrOnItsPolygonOnly) {
  // A triangle in the button's top-left half.
  const POINT triangle[] = {{20, 20}, {79, 20}, {20, 49}, {20, 20}};
  CPolygonToggleButton* toggle = new CPolygonToggleButton(20, 20, 60, 30);
  // The fourth point repeats the first to close the triangle, and it counts as a point.
  toggle->SetPolygon(triangle, 4);
  toggle->SetId(704);
  screen_->AddWidget(0, toggle);
  // The slanted edge runs from (79, 20) to (20, 49), so a point is inside while (x - 20) / 59 + (y
  // - 20) / 29 is at most 1: (25, 25) gives about 0.26, (60, 40) about 1.37. The points (20, 30)
  // and (50, 20) lie on edges and count as hits.
  struct Case {
    int x, y;
    bool toggles;
  } cases[] = {{25, 25, true}, {70, 45, false}, {20, 30, true}, {50, 20, true}, {60, 40, false}};
  for (const Case& c : cases) {
    Events().clear();
    // The state carries over from case to case, so a flip is judged against the state before the
    // tap and not against a fixed value.
    BYTE before = toggle->IsChecked();
    Tap(c.x, c.y);
    EXPECT_EQ(toggle->IsChecked() != before, c.toggles) << c.x << "," << c.y;
    EXPECT_EQ(Notes().size(), c.toggles ? 1u : 0u) << c.x << "," << c.y;
    // A tap outside the polygon reaches the screen itself.
    EXPECT_EQ(Count(WM_LBUTTONUP), c.toggles ? 0 : 1) << c.x << "," << c.y;
  }
  // A later, longer list is cut to the first one's size.
  const POINT square[] = {{20, 20}, {79, 20}, {79, 49}, {20, 49}, {20, 20}};
  toggle->SetPolygon(square, 5);
  EXPECT_EQ(toggle->GetPointCount(), 4);
}
}  // namespace
