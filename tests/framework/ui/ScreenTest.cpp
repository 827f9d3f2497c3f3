/*
 * Checks how CScreen places its widgets, finds them by point or id and refuses bad layers, then
 * how screens replace each other and how a widget's answer reaches its screen. The layout tests
 * need only a screen and its widgets. The ShellTest ones also use the application and the window,
 * and compare the event log that recording screens and widgets share, so they clear it between
 * steps.
 */
#include "framework/ui/Delivery.h"
#include "tests/framework/app/ShellFixture.h"

// RECT has no comparison or output of its own. Both operators stand in the global namespace, like
// RECT, so that gtest's templates find them by argument-dependent lookup.
inline bool operator==(const RECT& a, const RECT& b) {
  return a.left == b.left && a.top == b.top && a.right == b.right && a.bottom == b.bottom;
}
inline std::ostream& operator<<(std::ostream& os, const RECT& r) {
  return os << "(" << r.left << "," << r.top << "," << r.right << "," << r.bottom << ")";
}

namespace {
// Focusable unless told otherwise, since WidgetAt passes over a widget that is not.
CRecordingWidget* Widget(int id, RECT hit, BYTE focusable = 1) {
  CRecordingWidget* w = new CRecordingWidget("W", id, hit);
  w->SetFocusable(focusable);
  return w;
}

int IdAt(const CScreen& screen, int x, int y) {
  POINT p{x, y};
  CWidget* w = screen.WidgetAt(&p);
  return w ? w->GetId() : -1;
}
}  // namespace

TEST(ScreenLayoutTest, WidgetsMoveByTheScreenOriginUnlessEmpty) {
  CRecordingScreen screen("S", 1);
  screen.SetRect(30, 40, 269, 359);
  CWidget* placed = new CWidget();
  placed->SetRect(0, 0, 9, 9);
  placed->SetHitRect(0, 0, 9, 9);
  // Its hit rectangle is never set and stays at -1 on all sides; moving it by the origin would
  // give 29, 39 and make an unset rectangle look real.
  CWidget* unhit = new CWidget();
  unhit->SetRect(0, 0, 9, 9);
  unhit->SetFocusable(1);
  EXPECT_EQ(screen.AddWidget(1, placed), 1);
  EXPECT_EQ(screen.AddWidget(0, unhit), 1);
  EXPECT_EQ(*placed->GetRect(), (RECT{30, 40, 39, 49}));
  EXPECT_EQ(*placed->GetHitRect(), (RECT{30, 40, 39, 49}));
  EXPECT_EQ(placed->GetLayer(), 1);
  EXPECT_EQ(*unhit->GetHitRect(), (RECT{-1, -1, -1, -1}));
  POINT p{30, 40};
  EXPECT_EQ(screen.WidgetAt(&p), nullptr) << "placed is not focusable; unhit has no hit rect";
}

TEST(ScreenLayoutTest, LayerIndexesOutOfRangeAreRefused) {
  CRecordingScreen screen("S", 1, 2);
  CWidget* stray = new CWidget();  // kept by the screen, never drawn or found
  stray->SetId(5);
  // Hit rectangle and focus are set so that only the refused layer can explain why the widget is
  // not found.
  stray->SetHitRect(0, 0, 100, 100);
  stray->SetFocusable(1);
  // The screen has two layers, 0 and 1, so 2 is the first index out of range.
  EXPECT_EQ(screen.AddWidget(2, stray), 0);
  EXPECT_EQ(screen.FindWidget(5), nullptr);
  EXPECT_EQ(IdAt(screen, 10, 10), -1);
  EXPECT_EQ(screen.DrawLayer(nullptr, 2), 0);
  EXPECT_EQ(screen.DrawLayer(nullptr, 1), 1);
  EXPECT_EQ(screen.AddWidget(0, nullptr), 0);
}

TEST(ScreenLayoutTest, WidgetAtSearchesTopLayerFirstAndStopsAtALayersFirstHit) {
  CRecordingScreen screen("S", 1, 3);
  screen.AddWidget(0, Widget(1, RECT{0, 0, 100, 100}));
  screen.AddWidget(1, Widget(2, RECT{0, 0, 50, 50}));
  screen.AddWidget(1, Widget(3, RECT{0, 0, 80, 80}));       // overlaps 2, added later
  screen.AddWidget(2, Widget(4, RECT{60, 60, 70, 70}, 0));  // a label: not focusable
  screen.AddWidget(2, Widget(5, RECT{60, 60, 90, 90}));
  struct Case {
    int x, y, id;
  } cases[] = {
      {10, 10, 2},   {49, 49, 2}, {50, 10, 3},  // x = right is outside 2
      {79, 10, 3},   {80, 10, 1}, {99, 99, 1},   {100, 99, -1},
      {99, 100, -1}, {65, 65, 3},  // the label hides 5 in its layer; the search goes on below
      {75, 75, 5},   {-1, 0, -1}, {240, 10, -1}, {10, 320, -1},
  };
  for (const Case& c : cases) EXPECT_EQ(IdAt(screen, c.x, c.y), c.id) << c.x << "," << c.y;
  // A hidden or disabled first candidate sends the tap to the layer below, not
  // to the next widget of its layer.
  screen.FindWidget(2)->SetVisible(0);
  // Widget 3 covers this point too, but it shares the layer of 2 and is not tried.
  EXPECT_EQ(IdAt(screen, 10, 10), 1);
  screen.FindWidget(2)->SetVisible(1);
  screen.FindWidget(2)->SetDisabled(1);
  EXPECT_EQ(IdAt(screen, 10, 10), 1);
  EXPECT_EQ(screen.WidgetAt(nullptr), nullptr);
}

TEST(ScreenLayoutTest, ConstructorsAndFindWidget) {
  CRecordingScreen plain("S", -1);
  EXPECT_EQ(*plain.GetRect(), (RECT{0, 0, 240, 320}));
  EXPECT_EQ(plain.GetVisible(), 1u);
  EXPECT_FALSE(plain.IsActive());
  struct Sized : CRecordingScreen {
    // Right and bottom are the last column and row: 50 columns from 10 end at 59, 60 rows from 20
    // at 79.
    Sized() : CRecordingScreen("Z", 0) { CScreen::SetRect(10, 20, 10 + 50 - 1, 20 + 60 - 1); }
  } sized;
  EXPECT_EQ(*sized.GetRect(), (RECT{10, 20, 59, 79}));
  plain.AddWidget(0, Widget(8, RECT{0, 0, 1, 1}));
  plain.AddWidget(1, Widget(8, RECT{5, 5, 6, 6}));
  // With an id used twice the lowest layer wins, the reverse of the order in which WidgetAt
  // searches.
  EXPECT_EQ(plain.FindWidget(8)->GetLayer(), 0);
  EXPECT_EQ(plain.FindWidget(9), nullptr);
}

TEST_F(ShellTest, ActivateSendsHiddenShownAndPaintInOrder) {
  CRecordingScreen first("A", 1), second("B", 2);
  EXPECT_EQ(first.Activate(), 1);
  EXPECT_EQ(app_->GetCurrentScreen(), &first);
  EXPECT_TRUE(first.IsActive());
  // There was no screen before, so no UIM_HIDDEN is sent and UIM_SHOWN carries 0 instead of a
  // former screen.
  std::vector<Event> expected = {{"A", UIM_SHOWN, 0, 0}, {"A", WM_PAINT, 0, 0}};
  EXPECT_EQ(Events(), expected);
  Events().clear();
  PostMessageW(window_, WM_LBUTTONDOWN, 0, 0);  // queued input is dropped by the switch
  PostMessageW(window_, WM_USER, 0, 0);
  second.Activate();
  expected = {
      {"A", UIM_HIDDEN, 0, 0}, {"B", UIM_SHOWN, 0, reinterpret_cast<LPARAM>(&first)}, {"B", WM_PAINT, 0, 0}};
  EXPECT_EQ(Events(), expected);
  MSG msg;
  // The range takes in both posted messages. The button message was posted first, so it would come
  // out here had it survived the switch.
  ASSERT_TRUE(PeekMessageW(&msg, window_, WM_LBUTTONDOWN, WM_USER, PM_REMOVE));
  EXPECT_EQ(msg.message, static_cast<UINT>(WM_USER));
  // Both screens are locals, so the application has to let go of them before they are destroyed.
  app_->SetCurrentScreen(nullptr);
}

TEST_F(ShellTest, NotifyAndDeliverSendUimNotifyOnlyWithoutACodePointer) {
  CRecordingScreen screen("S", 1);
  CRecordingWidget* w = Widget(0x1234, RECT{0, 0, 5, 5});
  screen.AddWidget(0, w);
  w->answerTo = WM_USER;
  w->answerCode = UIN_TOGGLED;
  // Code 0 means there is nothing to report, so the screen hears nothing.
  EXPECT_EQ(NotifyScreen(w, &screen, 0, nullptr), 0);
  EXPECT_TRUE(Events().empty());
  uint16_t code = 0;
  // Starts at 7 to show that the delivery writes the flag even when the widget consumes nothing.
  uint32_t consumed = 7;
  DeliverToWidget(w, &screen, WM_USER, 0, 0, &code, &consumed);
  EXPECT_EQ(code, UIN_TOGGLED);
  EXPECT_EQ(consumed, 0u);
  EXPECT_EQ(Events().size(), 1u) << "only the widget heard it";
  Events().clear();
  // With no pointer to take the code, it goes to the screen as UIM_NOTIFY, the code in the high
  // word and the widget's id in the low word.
  DeliverToWidget(w, &screen, WM_USER, 0, 0, nullptr, nullptr);
  std::vector<Event> expected = {
      {"W", WM_USER, 0, 0},
      {"S", UIM_NOTIFY, (static_cast<WPARAM>(UIN_TOGGLED) << 16) | 0x1234, reinterpret_cast<LPARAM>(&screen)}};
  EXPECT_EQ(Events(), expected);
}
