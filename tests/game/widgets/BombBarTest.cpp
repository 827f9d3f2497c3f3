// The bomb holder: picking, dropping and handing back, with the pen going
// through the real input dispatcher and capture.
#include <gtest/gtest.h>

#include "WidgetFixture.h"
#include "framework/ui/Delivery.h"
#include "game/board/Painter.h"

using namespace board_fixture;
using namespace widget_fixture;

namespace {

// Each picture is one flat colour, so a single canvas pixel tells which picture was drawn there:
// 'b' the holder, 'r', 'g' and 'y' the filled stacks, 'x' the disabled ones and 'p' the
// highlighted ones. There is no picture for kind 2, because kinds 1 and 2 share one stack that is
// shown as kind 1.
std::vector<Item> BomberItems() {
  return {
      {"BarBomb", Solid(101, 35, 'b'), kKey, 17, 282},
      {"bomb0", Solid(6, 6, 'r'), kKey, 19, 283},
      {"bomb1", Solid(6, 6, 'g'), kKey, 51, 283},
      {"bomb3", Solid(6, 6, 'y'), kKey, 86, 283},
      {"bombDisabled0", Solid(6, 6, 'x'), kKey, 19, 283},
      {"bombDisabled1", Solid(6, 6, 'x'), kKey, 51, 283},
      {"bombDisabled3", Solid(6, 6, 'x'), kKey, 86, 283},
      {"bombHighlighted0", Solid(6, 6, 'p'), kKey, 19, 283},
      {"bombHighlighted1", Solid(6, 6, 'p'), kKey, 51, 283},
      {"bombHighlighted3", Solid(6, 6, 'p'), kKey, 86, 283},
  };
}

// Points on the three stacks and on the holder between two stacks.
constexpr POINT kCrossfireAt{30, 290};
// The pictures are 6 pixels wide from x 19, 51 and 86, so x 30, 60 and 100 lie to the right of
// them. The picks below work all the same, which shows that a stack's tap area is larger than its
// picture.
constexpr POINT kDynamiteAt{60, 290};
constexpr POINT kFatmanAt{100, 290};
// Four pixels left of the second picture. A pen-down here must count as hitting no stack.
constexpr POINT kBetweenAt{47, 290};
// Well above the holder picture, whose top is at y 282. The bar can follow the pen here through
// the capture, not by hit testing.
constexpr POINT kBoardAt{120, 150};

class BombBarTest : public WidgetTest {
 protected:
  // The base SetUp goes first: it makes the window that receives GM_BOMB_PICKED and empties its
  // log, so the log sizes tested below start from zero. The bar is handed to the screen, and no
  // test deletes it.
  void SetUp() override {
    WidgetTest::SetUp();
    canvas.Load(BomberItems());
    bar = new CBombBar(BOMB_BAR_X, BOMB_BAR_Y, BOMB_BAR_WIDTH, BOMB_BAR_HEIGHT);
    bar->SetId(350);
    screen.AddWidget(2, bar);
  }
  void Pen(UINT message, POINT at) { Dispatch(message, at.x, at.y); }
  // Counts over the whole test, since nothing here clears the screen's log. The comparison adds 1
  // for a match and 0 otherwise.
  int ScreenGot(UINT message) const {
    int n = 0;
    for (const Sent& s : screen.log) n += s.message == message;
    return n;
  }
  // Both halves are needed: a capture must be running, and it must belong to this bar rather than
  // to another widget.
  bool CapturedByBar() const { return app.IsCapturing() && app.GetCapturedWidget() == bar; }

  CBombBar* bar = nullptr;
};

// Each case starts with two bombs of kind 0. crossfiresAfter is 1 when the dropped one explodes
// and 2 when it returns, whether the screen pushes it back or the bar does so itself. explodes has
// no effect when screenTakes is false.
struct DropCase {
  const char* name;
  UINT down;
  UINT up;
  bool screenTakes;  // the screen's pen-up takes the held bomb
  bool explodes;     // ... and it explodes, else it goes back
  int crossfiresAfter;
};

class BombDrop : public BombBarTest, public ::testing::WithParamInterface<DropCase> {};

// Follows one drag from pen-down through a move to pen-up. The callback plays the part of a board
// screen that may claim the bomb at the drop; what it leaves unclaimed must end up on its stack
// again.
TEST_P(BombDrop, AnyButtonUpDropsAndFreesThePen) {
  const DropCase& c = GetParam();
  bar->PushBomb(new CBomb(0));
  bar->PushBomb(new CBomb(0));
  // Waiting for WM_LBUTTONUP is enough for the right and middle cases too, because the release
  // reaches the screen as that one message. TakeHeldBomb passes ownership to the callback, which
  // must therefore delete the bomb or push it back. A failing ASSERT_NE leaves just this lambda,
  // not the test.
  screen.onMessage = [&](UINT message, WPARAM, LPARAM) {
    if (message != WM_LBUTTONUP || !c.screenTakes) return;
    CBomb* bomb = bar->TakeHeldBomb();
    ASSERT_NE(bomb, nullptr);
    if (c.explodes)
      delete bomb;
    else
      bar->PushBomb(bomb);
  };

  Pen(c.down, kCrossfireAt);
  ASSERT_EQ(WindowLog().size(), 1u);
  EXPECT_EQ(WindowLog()[0].message, GM_BOMB_PICKED);
  // The message carries the bomb's address, but the bar still holds the bomb. The receiver may
  // look at it and does not own it.
  EXPECT_EQ(WindowLog()[0].wParam, reinterpret_cast<WPARAM>(bar->GetHeldBomb()));
  EXPECT_NE(bar->GetHeldBomb(), nullptr);
  EXPECT_EQ(bar->GetStackCount(0), 1);
  // The total leaves the held bomb out: two were pushed, one is in hand, so 1 remains.
  EXPECT_EQ(bar->GetBombTotal(), 1);
  EXPECT_TRUE(CapturedByBar());

  // The drag reaches the screen through the capture.
  Pen(WM_MOUSEMOVE, kBoardAt);
  EXPECT_EQ(ScreenGot(WM_MOUSEMOVE), 1);

  Pen(c.up, kBoardAt);
  EXPECT_EQ(ScreenGot(WM_LBUTTONUP), 1) << "the screen sees one pen-up, whatever the button";
  EXPECT_EQ(ScreenGot(WM_RBUTTONUP) + ScreenGot(WM_MBUTTONUP), 0);
  EXPECT_EQ(bar->GetHeldBomb(), nullptr);
  EXPECT_FALSE(app.IsCapturing());
  EXPECT_EQ(bar->GetStackCount(0), c.crossfiresAfter);
  EXPECT_EQ(bar->GetBombTotal(), c.crossfiresAfter);
  // Still the single message of the pick. Neither a drop nor a return sends GM_BOMB_PICKED again.
  EXPECT_EQ(WindowLog().size(), 1u);
}

// gtest appends each case's name to the test name, so the names must be unique and contain no
// spaces or dashes.
INSTANTIATE_TEST_SUITE_P(
    Buttons, BombDrop,
    ::testing::Values(DropCase{"LeftExplodes", WM_LBUTTONDOWN, WM_LBUTTONUP, true, true, 1},
                      DropCase{"RightExplodes", WM_RBUTTONDOWN, WM_RBUTTONUP, true, true, 1},
                      DropCase{"MiddleGoesBack", WM_MBUTTONDOWN, WM_MBUTTONUP, true, false, 2},
                      DropCase{"LeftUntakenComesBack", WM_LBUTTONDOWN, WM_LBUTTONUP, false, false, 2},
                      DropCase{"RightUntakenComesBack", WM_RBUTTONDOWN, WM_RBUTTONUP, false, false, 2},
                      // Picked with one button, let go with another.
                      DropCase{"RightThenLeft", WM_RBUTTONDOWN, WM_LBUTTONUP, true, true, 1}),
    [](const auto& info) { return std::string(info.param.name); });

// One bomb of kind 0 is pushed so that the holder as a whole is not empty; the two taps must still
// find nothing, one on an empty stack and one between stacks.
TEST_F(BombBarTest, EmptyStackTapSendsNoBombAndTakesNoCapture) {
  bar->PushBomb(new CBomb(0));
  Pen(WM_LBUTTONDOWN, kDynamiteAt);
  Pen(WM_LBUTTONDOWN, kBetweenAt);
  ASSERT_EQ(WindowLog().size(), 2u);
  // The message is sent for a miss as well, with a null bomb. A receiver has to test wParam before
  // using it as a pointer.
  EXPECT_EQ(WindowLog()[0].wParam, 0u);
  EXPECT_EQ(WindowLog()[1].wParam, 0u);
  EXPECT_FALSE(app.IsCapturing());
  EXPECT_EQ(bar->GetBombTotal(), 1);
  EXPECT_EQ(ScreenGot(WM_LBUTTONDOWN), 2) << "a pick is never consumed";
}

// With one bomb per stack the pointers identify the bombs exactly. Stack 0 goes from 1 to 0 at the
// first pick and back to 1 at the second, while stack 2, which holds kind 3, goes from 1 to 0.
TEST_F(BombBarTest, NewPickFirstHandsBackTheHeldBomb) {
  CBomb* crossfire = new CBomb(0);
  CBomb* fatman = new CBomb(3);
  bar->PushBomb(crossfire);
  bar->PushBomb(fatman);
  Pen(WM_RBUTTONDOWN, kCrossfireAt);
  EXPECT_EQ(bar->GetHeldBomb(), crossfire);
  // Another button goes down before the first came up.
  Pen(WM_LBUTTONDOWN, kFatmanAt);
  EXPECT_EQ(bar->GetHeldBomb(), fatman);
  EXPECT_EQ(bar->GetStackCount(0), 1);
  EXPECT_EQ(bar->GetStackCount(2), 0);
  // Handing back the first bomb must not leave the second drag without its capture.
  EXPECT_TRUE(CapturedByBar());
  ASSERT_EQ(WindowLog().size(), 2u);
  EXPECT_EQ(WindowLog()[1].wParam, reinterpret_cast<WPARAM>(fatman));
}

TEST_F(BombBarTest, FocusLossAndHidingHandItBack) {
  bar->PushBomb(new CBomb(1));
  Pen(WM_LBUTTONDOWN, kDynamiteAt);
  ASSERT_NE(bar->GetHeldBomb(), nullptr);
  // The message goes straight to the bar, without the dispatcher, and the screen is passed along
  // as its owner. Losing the focus must undo the pick completely: bomb back, count restored,
  // capture ended.
  DeliverToWidget(bar, &screen, UIM_FOCUS_OUT, 0, 0, nullptr, nullptr);
  EXPECT_EQ(bar->GetHeldBomb(), nullptr);
  EXPECT_EQ(bar->GetStackCount(1), 1);
  EXPECT_FALSE(app.IsCapturing());

  // What the screen calls when it is hidden.
  Pen(WM_LBUTTONDOWN, kDynamiteAt);
  EXPECT_TRUE(bar->HandBackHeldBomb());
  // The result tells whether there was a bomb to hand back, so a second call returns false and
  // changes nothing.
  EXPECT_FALSE(bar->HandBackHeldBomb());
  EXPECT_EQ(bar->GetStackCount(1), 1);
  EXPECT_FALSE(app.IsCapturing());
}

// A bomb still held when the screen goes is deleted with the holder (a
// sanitizer run reports a leak otherwise), and the capture ends.
TEST_F(BombBarTest, HeldBombGoesWithTheHolder) {
  bar->PushBomb(new CBomb(3));
  Pen(WM_LBUTTONDOWN, kFatmanAt);
  // The test ends here with the pen still down, and the rest happens as the fixture is destroyed.
  // The screen is declared after the application, so it goes first, while the application still
  // exists.
  ASSERT_TRUE(CapturedByBar());
}

TEST_F(BombBarTest, HoverHighlightsOnlyWhileNoBombIsHeld) {
  bar->PushBomb(new CBomb(0));
  bar->PushBomb(new CBomb(1));
  Pen(WM_MOUSEMOVE, kCrossfireAt);
  // No Draw call is made: the move itself paints the highlight. The probe points lie one pixel
  // inside each picture, such as (20, 284) for the one at (19, 283).
  EXPECT_EQ(canvas.At(20, 284), 'p');
  EXPECT_EQ(canvas.At(52, 284), 'g');
  EXPECT_EQ(canvas.At(87, 284), 'z') << "an empty stack is not drawn";
  EXPECT_EQ(ScreenGot(WM_MOUSEMOVE), 0) << "consumed";

  Pen(WM_LBUTTONDOWN, kDynamiteAt);
  // The canvas is wiped after the pick, because the pick may have painted something itself. Any
  // pixel that differs afterwards comes from the move.
  canvas.Fill('z');
  const std::vector<uint16_t> before = canvas.Pixels();
  Pen(WM_MOUSEMOVE, kCrossfireAt);
  EXPECT_EQ(canvas.Pixels(), before) << "nothing drawn while a bomb is dragged";
  // The first move was consumed by the bar and this one was not, so the count goes from 0 to 1.
  EXPECT_EQ(ScreenGot(WM_MOUSEMOVE), 1);
}

TEST_F(BombBarTest, EmptyStacksDrawDisabled) {
  bar->PushBomb(new CBomb(0));
  // Kind 2 on purpose: it lands on the same stack as kind 1, so the picture seen below cannot
  // depend on the bomb that was pushed.
  bar->PushBomb(new CBomb(2));
  bar->Draw(canvas.Surface());
  // Inside the holder picture at (17, 282) but left of the first stack picture at x 19, so the
  // background shows.
  EXPECT_EQ(canvas.At(18, 283), 'b');
  EXPECT_EQ(canvas.At(20, 284), 'r');
  EXPECT_EQ(canvas.At(52, 284), 'g') << "the Dynamite stack always shows kind 1";
  EXPECT_EQ(canvas.At(87, 284), 'x');

  // Taking the last bomb of a stack.
  Pen(WM_LBUTTONDOWN, kCrossfireAt);
  // The caller owns a taken bomb and deletes it. The stack then stays at 0, so the next Draw has
  // to switch to the disabled picture.
  delete bar->TakeHeldBomb();
  bar->Draw(canvas.Surface());
  EXPECT_EQ(canvas.At(20, 284), 'x');
  EXPECT_EQ(bar->GetStackCount(0), 0);
}

// PushBomb sorts by kind, with kinds 1 and 2 sharing stack 1. The orientation set by
// SetDynamiteKind, not the kind pushed, decides what a bomb picked from that stack is.
TEST_F(BombBarTest, StacksByKindAndDynamiteOrientation) {
  struct {
    int kind;
    int stack;
  } const kinds[] = {{0, 0}, {1, 1}, {2, 1}, {3, 2}};
  for (const auto& k : kinds) {
    EXPECT_TRUE(bar->PushBomb(new CBomb(k.kind)));
    EXPECT_EQ(bar->GetStackCount(k.stack) > 0, true) << k.kind;
  }
  // The kinds just outside 0 to 3. A refused bomb remains the caller's, hence the delete.
  for (int bad : {-1, 4}) {
    CBomb* bomb = new CBomb(bad);
    EXPECT_FALSE(bar->PushBomb(bomb));
    delete bomb;
  }
  EXPECT_FALSE(bar->PushBomb(nullptr));
  EXPECT_EQ(bar->GetBombTotal(), 4);
  // The named pushes take any kind.
  bar->PushCrossfire(new CBomb(3));
  bar->PushDynamite(new CBomb(0));
  bar->PushFatman(new CBomb(1));
  // Stack 0 has kinds 0 and 3, stack 1 has kinds 1, 2 and 0, and stack 2 has kinds 3 and 1: 2 + 3
  // + 2 = 7.
  EXPECT_EQ(bar->GetStackCount(0), 2);
  EXPECT_EQ(bar->GetStackCount(1), 3);
  EXPECT_EQ(bar->GetStackCount(2), 2);
  EXPECT_EQ(bar->GetBombTotal(), 7);
  // An index past the last stack gives 0 rather than reading beyond it.
  EXPECT_EQ(bar->GetStackCount(3), 0);

  // The stack holds bombs made as kinds 1, 2 and 0, and all three picks must give kind 2. The loop
  // also empties the stack for the next step.
  bar->SetDynamiteKind(false);
  for (int n = 0; n < 3; ++n) {
    Pen(WM_LBUTTONDOWN, kDynamiteAt);
    EXPECT_EQ(bar->GetHeldBomb()->GetKind(), 2);
    delete bar->TakeHeldBomb();
  }
  bar->PushBomb(new CBomb(2));
  // The reverse order: the bomb is already on the stack when the orientation changes, and it still
  // comes out as kind 1.
  bar->SetDynamiteKind(true);
  Pen(WM_LBUTTONDOWN, kDynamiteAt);
  EXPECT_EQ(bar->GetHeldBomb()->GetKind(), 1);
}

}  // namespace
