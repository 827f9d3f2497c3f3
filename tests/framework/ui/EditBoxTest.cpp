/*
 * Checks an edit box's text, caret, selection, notifications and drawing. Many cases replay a list
 * of operations on a box that stands on a screen: keys and password reveals go straight to the
 * box, while stylus messages are posted to the window and so pass through dispatch and capture.
 * Stylus positions are measured with the box's own font, so the font has to be set before a stylus
 * operation runs. The caret tests move the platform clock and look at the drawing calls that
 * follow.
 */
#include <string>
#include <vector>

#include "WidgetFixture.h"
#include "framework/app/AppTimers.h"
#include "framework/ui/EditBox.h"

namespace {
// The box of these tests: (20, 40) to (219, 61), margins 3 and 3.
constexpr RECT kBox = {20, 40, 219, 61};
constexpr int kMargin = 3;

CEditBox* MakeBox(UINT style) {
  CEditBox* box = new CEditBox(61, &kBox, style);
  box->CreateFont(u"Arial", 14, 0, 400, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0);
  box->SetMargins(kMargin, kMargin);
  return box;
}

// An x on the character at index k of the box's text (first visible 0).
int OnChar(const CEditBox& box, int k) {
  // Measures the text up to and including character k and steps back one pixel, which lands on
  // that character's last column: for k = 1 in "abc" the width of "ab" is taken. The text is the
  // one the box holds at the time of the call, so each operation sees the result of those before
  // it.
  LONG cx = 0;
  CDrawSurface::MeasureText(box.GetFont(), box.GetText(), k + 1, &cx, nullptr);
  return kBox.left + kMargin + static_cast<int>(cx) - 1;
}

enum Kind { kKey, kDown, kMove, kUp, kReveal };
struct Op {
  Kind kind;
  int arg;  // key code; character index for the stylus; WPARAM for reveal
};

std::vector<Op> Typed(const std::u16string& text) {
  std::vector<Op> ops;
  for (char16_t c : text) ops.push_back({kKey, c});
  return ops;
}

std::vector<Op> operator+(std::vector<Op> a, const std::vector<Op>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

// These codes travel in UIM_KEY and are not virtual-key codes: 27 moves the caret left here, while
// VK_ESCAPE has the same value.
const Op kLeft{kKey, 27}, kRight{kKey, 26}, kBack{kKey, 8}, kDel{kKey, 127}, kEnter{kKey, 13};

std::u16string Shown(const CEditBox& box) {
  WCHAR buffer[300];
  box.GetDisplayText(buffer, 300);
  return buffer;
}

class EditBoxTest : public WidgetScreenTest {
 protected:
  void Run(CEditBox* box, const std::vector<Op>& ops) {
    for (const Op& op : ops) {
      switch (op.kind) {
        case kKey:
          DeliverToWidget(box, screen_, UIM_KEY, static_cast<WPARAM>(op.arg), 0, nullptr, nullptr);
          break;
        case kReveal:
          DeliverToWidget(box, screen_, UIM_PASSWORD_REVEAL, static_cast<WPARAM>(op.arg), 0, nullptr, nullptr);
          break;
        case kDown:
          Post(WM_LBUTTONDOWN, OnChar(*box, op.arg), 50);
          break;
        case kMove:
          // Posted by hand so that the move carries MK_LBUTTON, the flag of a button held down
          // during a drag.
          PostMessageW(window_, WM_MOUSEMOVE, MK_LBUTTON, At(OnChar(*box, op.arg), 50));
          Pump();
          break;
        case kUp:
          Post(WM_LBUTTONUP, OnChar(*box, op.arg), 50);
          break;
      }
    }
  }
};

TEST_F(EditBoxTest, KeysAndTapsGiveTextCaretAndSelection) {
  // In the drag case the pen goes down on b, which puts the caret after it at 2, and moves to a,
  // which takes the caret to 1. The selection from 1 to 2 is "b", and the typed x replaces it:
  // three changes plus one. Moving the caret adds no change, but a backspace at 0 is reported
  // although it removes nothing.
  struct Case {
    const char* name;
    UINT style;
    std::vector<Op> ops;
    std::u16string text, shown;
    int start, end;
    size_t changes;
  } cases[] = {
      {"typed, one taken back", 0, Typed(u"abc") + std::vector<Op>{kBack}, u"ab", u"ab", 2, 2, 4},
      {"dragged from b back to a, then typed over", 0,
       Typed(u"abc") + std::vector<Op>{{kDown, 1}, {kMove, 0}, {kUp, 0}} + Typed(u"x"), u"axc", u"axc", 2, 2, 4},
      {"caret moved left, b taken back, x typed", 0, Typed(u"abc") + std::vector<Op>{kLeft, kBack} + Typed(u"x"),
       u"axc", u"axc", 2, 2, 5},
      {"tap places the caret after the character", 0, Typed(u"abc") + std::vector<Op>{{kDown, 0}, {kUp, 0}}, u"abc",
       u"abc", 1, 1, 3},
      {"password with the last character revealed", CEditBox::kStylePassword,
       Typed(u"abc") + std::vector<Op>{{kReveal, 0}}, u"abc", u"**c", 3, 3, 3},
      {"password hidden again", CEditBox::kStylePassword,
       Typed(u"abc") + std::vector<Op>{{kReveal, 0}, {kReveal, 1}}, u"abc", u"***", 3, 3, 3},
      {"backspace at the start stays at 0", 0, {kBack, kBack}, u"", u"", 0, 0, 2},
      {"backspace after moving to the start", 0, Typed(u"ab") + std::vector<Op>{kLeft, kLeft, kLeft, kBack}, u"ab",
       u"ab", 0, 0, 3},
      {"delete takes the character at the caret", 0, Typed(u"abc") + std::vector<Op>{kLeft, kLeft, kDel, kRight},
       u"ac", u"ac", 2, 2, 4},
      {"control characters are not text", 0, Typed(u"a\t\x01\x1f\x85") + std::vector<Op>{kEnter} + Typed(u"b"),
       u"ab", u"ab", 2, 2, 2},
  };
  for (const Case& c : cases) {
    CEditBox* box = MakeBox(c.style);
    screen_->AddWidget(0, box);
    box->StartCaret();
    Events().clear();
    Run(box, c.ops);
    EXPECT_EQ(std::u16string(box->GetText()), c.text) << c.name;
    EXPECT_EQ(Shown(*box), c.shown) << c.name;
    EXPECT_EQ(box->GetSelectionStart(), c.start) << c.name;
    EXPECT_EQ(box->GetSelectionEnd(), c.end) << c.name;
    std::vector<std::string> notes = Notes();
    size_t changes = 0;
    // Adds 1 for a match and 0 for another code, such as the 4/61 of a lifted stylus.
    for (const std::string& n : notes) changes += n == "7/61";
    EXPECT_EQ(changes, c.changes) << c.name;
    FreshScreen();
  }
}

TEST_F(EditBoxTest, StylusLiftReportsTheCaretPlaced) {
  CEditBox* box = MakeBox(0);
  screen_->AddWidget(0, box);
  box->SetText(u"abc");
  Events().clear();
  // Down on b sets the caret at 2, and the move onto c stretches the selection to 3. The box
  // notifies nothing until the stylus is lifted.
  Run(box, {{kDown, 1}, {kMove, 2}});
  EXPECT_EQ(app_->GetCapturedWidget(), box);
  EXPECT_TRUE(Notes().empty());
  // Lifted outside the box: the capture still brings it to the box.
  Post(WM_LBUTTONUP, kBox.right + 10, 50);
  EXPECT_EQ(Notes(), std::vector<std::string>{"4/61"});
  EXPECT_EQ(app_->GetCapturedWidget(), nullptr);
  EXPECT_EQ(box->GetSelectionStart(), 2);
  EXPECT_EQ(box->GetSelectionEnd(), 3);
}

TEST_F(EditBoxTest, TypingStopsAt257CharactersButSetTextTakesAll) {
  CEditBox* box = MakeBox(0);
  screen_->AddWidget(0, box);
  Run(box, Typed(std::u16string(300, u'w')));
  EXPECT_EQ(std::u16string(box->GetText()).size(), 257u);
  EXPECT_EQ(box->GetSelectionStart(), 257);

  // The typing limit does not bind SetText, so a box can hold more than keys could put in. The
  // caret goes to the end with nothing selected.
  box->SetText(std::u16string(300, u'w').c_str());
  EXPECT_EQ(std::u16string(box->GetText()).size(), 300u);
  EXPECT_EQ(box->GetSelectionStart(), 300);
  EXPECT_EQ(box->GetSelectionEnd(), 300);
  // The end of the text is in view: the caret stands inside the text area.
  EXPECT_GT(box->GetFirstVisible(), 0);
  EXPECT_LE(box->CaretX(), kBox.right - kMargin);
}

TEST(EditBoxTextTest, DisplayTextIsBoundedByTheBuffer) {
  CEditBox box(1, &kBox, 0);
  box.SetText(u"abcdef");
  WCHAR small[3] = {u'?', u'?', u'?'};
  // A buffer of 3 takes two characters and the closing zero. The result is no length: it is 0 for
  // this plain box and 1 for the password box below.
  EXPECT_EQ(box.GetDisplayText(small, 3), 0);
  EXPECT_EQ(std::u16string(small), u"ab");
  EXPECT_EQ(box.GetDisplayText(nullptr, 10), 0);
  CEditBox password(2, &kBox, CEditBox::kStylePassword);
  password.SetText(u"abcdef");
  WCHAR one[1] = {u'?'};
  EXPECT_EQ(password.GetDisplayText(one, 1), 1);
  EXPECT_EQ(one[0], 0);
}

// The box owns its font, so a handle taken from GetFont is good only until the next CreateFont.
TEST(EditBoxTextTest, SecondFontReplacesAndFreesTheFirst) {
  CEditBox box(1, &kBox, 0);
  box.CreateFont(u"Arial", 14, 0, 400, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0);
  HFONT first = box.GetFont();
  ASSERT_NE(first, nullptr);
  box.CreateFont(u"Arial", 16, 0, 700, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0);
  // Freed: its handle is dead, or was handed out again for the new font.
  LOGFONTW lf{};
  EXPECT_TRUE(first == box.GetFont() || GetObjectW(first, sizeof(lf), &lf) == 0);
  ASSERT_NE(GetObjectW(box.GetFont(), sizeof(lf), &lf), 0);
  EXPECT_EQ(lf.lfHeight, 16);
}

// A screen that repaints by drawing its widgets, as the login screens do.
class CPaintingScreen : public CScreen {
 public:
  CPaintingScreen() : CScreen(1, 3) {}
  LRESULT OnMessage(CApplication* app, UINT message, WPARAM, LPARAM, BOOL* handled) override {
    if (message != WM_PAINT) return 0;
    ++paints;
    Draw(app->GetSurface());
    *handled = 1;
    return 0;
  }
  int paints = 0;
};

// Drawing a box that has no picture makes the current screen paint, and that paint draws the box
// again. The nested draw must not ask once more, or the two would call each other without end;
// hence exactly one paint.
TEST_F(EditBoxTest, BoxWithoutPictureAsksItsScreenToRepaintOnce) {
  FrameBufferStandIn fb;
  CRecordingSurface surface;
  app_->SetSurface(&surface);
  CPaintingScreen painting;
  CEditBox* box = MakeBox(0);
  painting.AddWidget(0, box);
  app_->SetCurrentScreen(&painting);
  box->Draw(&surface);
  EXPECT_EQ(painting.paints, 1);
  // The screen and the surface are locals, so the application has to let go of both before they
  // are destroyed.
  app_->SetCurrentScreen(screen_);
  app_->SetSurface(nullptr);
}

TEST_F(EditBoxTest, DrawsPictureTextAndCaret) {
  FrameBufferStandIn fb;
  CRecordingSurface surface;
  ImagePtr normal = MakeImage(300, 10, 3), disabled = MakeImage(50, 30, 3);
  CEditBox* box = MakeBox(0);
  screen_->AddWidget(0, box);
  box->SetNormalImage(normal.get(), 80, 0xFF00FF);
  box->SetText(u"ab");
  box->StartCaret();
  // The caret shows on the blink after the start.
  app_->SetSurface(&surface);
  PlatformClockAdvance(CEditBox::kCaretMs);
  Pump();
  // The x depends on the font's measures, so it is asked of the box.
  const std::string caret =
      "Line " + std::to_string(box->CaretX()) + " 42 " + std::to_string(box->CaretX()) + " 59 1 0";
  // The picture, cut to the box's width (right - left), and the text "ab".
  EXPECT_EQ(surface.calls, (std::vector<std::string>{"Begin", "DrawImage 20 40 199 10 300 0 0 80 16711935 1",
                                                     "Text 2 23 42 216 59 2052 0 100 16777215 0", caret, "End"}));
  // The one alpha and key go with the picture set last.
  box->SetDisabledImage(disabled.get(), 60, -1);
  box->SetDisabled(1);
  surface.calls.clear();
  box->Draw(&surface);
  // Entry 0 is Begin. The picture's 50 columns fit whole, while its 30 rows are cut to the box's
  // 61 - 40 = 21.
  ASSERT_GE(surface.calls.size(), 2u);
  EXPECT_EQ(surface.calls[1], "DrawImage 20 40 50 21 50 0 0 60 -1 1");
  app_->SetSurface(nullptr);
}

TEST_F(EditBoxTest, CaretBlinksOnlyWhileTheGameIsInFront) {
  FrameBufferStandIn fb;
  CRecordingSurface surface;
  CEditBox* box = MakeBox(0);
  screen_->AddWidget(0, box);
  box->StartCaret();
  app_->SetSurface(&surface);
  auto blinks = [&](int ticks) {
    surface.calls.clear();
    // Each interval is pumped on its own, so the number of Begin records is the number of blinks
    // that drew.
    for (int i = 0; i < ticks; ++i) {
      PlatformClockAdvance(CEditBox::kCaretMs);
      Pump();
    }
    int draws = 0;
    for (const std::string& c : surface.calls) draws += c == "Begin";
    return draws;
  };
  EXPECT_EQ(blinks(3), 3);
  SetFocus(nullptr);
  ASSERT_NE(GetForegroundWindow(), window_);
  // One interval in the background ends the blinking: coming back to the front does not resume it,
  // although IsCaretOn stays true, and another StartCaret is needed.
  EXPECT_EQ(blinks(1), 0);
  SetForegroundWindow(window_);
  EXPECT_EQ(blinks(3), 0) << "stopped until the screen starts it again";
  EXPECT_TRUE(box->IsCaretOn());
  box->StartCaret();
  EXPECT_EQ(blinks(1), 1);
  app_->SetSurface(nullptr);
}
}  // namespace
