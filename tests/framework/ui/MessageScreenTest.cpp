/*
 * Checks a message box that is itself a screen: it lies over the screen that was current, veils
 * it, and gives way to it again once a button tap or a time-out yields an answer. Its widgets are
 * laid out relative to the box and moved by the box origin when it is shown, with the text in
 * layer 0 and the buttons in layer 1. The answer reaches the screen below as UIM_NOTIFY with the
 * box in LPARAM. The tests make the fixture's screen current again before they delete a shown box,
 * so that the application does not keep a pointer to it.
 */
#include "WidgetFixture.h"
#include "framework/app/AppTimers.h"
#include "framework/ui/MessageScreen.h"
#include "framework/ui/PushButton.h"
#include "framework/ui/TextLabel.h"
#include "platform/input.h"

namespace {
constexpr int kBoxId = 50;

// A box that lets the tests count the widgets in its layers.
class CProbeBox : public CMessageScreen {
 public:
  using CMessageScreen::CMessageScreen;
  size_t InLayer(UINT layer) const { return m_layers[layer].size(); }
};

// (left + right) / 2 of a button, less the 5-pixel margin.
int Centre(const CPushButton* b) { return (b->GetRect()->left + b->GetRect()->right) / 2 - 5; }

TEST(MessageScreenLayoutTest, ButtonsStandAtTheBottomInColumns) {
  // In a box 230 wide the three columns stand 73 apart, with left edges 11, 84 and 157. Fewer
  // buttons keep to the right: with two, button 0 takes the middle column at 84 and button 1 the
  // last at 157. A lone button goes to the corner.
  struct Case {
    int w, h, count, index;
    const char* rect;
    int centre;
  } cases[] = {
      {200, 100, 1, 0, "134,74,194,94", 159},  // bottom-right corner
      {230, 100, 3, 0, "11,74,71,94", 36},    {230, 100, 3, 1, "84,74,144,94", 109},
      {230, 100, 3, 2, "157,74,217,94", 182}, {230, 100, 2, 0, "84,74,144,94", 109},
      {230, 100, 2, 1, "157,74,217,94", 182},
  };
  ImagePtr picture = MakeImage(60, 20, 3);
  for (const Case& c : cases) {
    CMessageScreen box(kBoxId, 0, 0, c.w, c.h, c.count, -1);
    // Setting a picture makes the button and gives it its size. The far edges are 134 + 60 = 194
    // and 74 + 20 = 94, without the - 1 that SetButtonRect applies.
    box.SetButtonImage(c.index, picture.get(), -1, 100);
    const CPushButton* button = box.GetButton(c.index);
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->GetId(), 11 + c.index);
    EXPECT_EQ(Str(*button->GetRect()), c.rect) << c.count << "/" << c.index;
    EXPECT_EQ(Str(*button->GetHitRect()), c.rect) << c.count << "/" << c.index;
    EXPECT_EQ(Centre(button), c.centre) << c.count << "/" << c.index;
  }
}

TEST(MessageScreenLayoutTest, SettersMakeWhatIsMissingAndTouchTheImageRecords) {
  CMessageScreen box(kBoxId, 20, 110, 200, 100, 4, -1);  // a count above 3 is 0
  EXPECT_EQ(box.GetLabel(), nullptr);
  box.SetText(u"Sure?", DT_CENTER, 0xFF);
  ASSERT_NE(box.GetLabel(), nullptr);
  EXPECT_EQ(box.GetLabel()->GetId(), 103);
  EXPECT_EQ(Str(*box.GetLabel()->GetRect()), "5,5,193,93");
  EXPECT_EQ(Str(*box.GetLabel()->GetTextRect()), "25,115,213,203") << "kept in screen coordinates";
  ImagePtr keyed = MakeImage(40, 16, 3), plain = MakeImage(40, 16, 3);
  box.SetButtonImage(0, keyed.get(), 0xFF00FF, 60);
  box.SetButtonPressedImage(0, plain.get(), -1, 80);
  // Key and alpha are written into the picture itself, so buttons that share a picture share these
  // values too. A key of -1 leaves the picture without one.
  EXPECT_EQ(keyed->colourKey, 0xFF00FFu);
  EXPECT_EQ(keyed->alpha, 60);
  EXPECT_FALSE(plain->HasColourKey());
  EXPECT_EQ(plain->alpha, 80);
  box.SetButtonRect(1, 10, 20, 30, 40);
  EXPECT_EQ(Str(*box.GetButton(1)->GetHitRect()), "10,20,39,59");
  box.SetButtonFocusedImage(2, nullptr, -1, 100);  // a missing skin item
  EXPECT_NE(box.GetButton(2), nullptr);
  // Buttons 0 to 2 can be made whatever the count, which is 0 here; 3 and -1 are ignored.
  box.SetButtonImage(3, keyed.get(), -1, 100);
  box.SetButtonRect(-1, 0, 0, 1, 1);
  EXPECT_EQ(box.GetButton(3), nullptr);
}

class MessageScreenTest : public WidgetScreenTest {
 protected:
  // A 200 by 100 box at (20, 110) with buttons of 60 by 20 and a text.
  CProbeBox* MakeBox(int count, int timeOut) {
    auto* box = new CProbeBox(kBoxId, 20, 110, 200, 100, count, timeOut);
    for (int i = 0; i < count; ++i) box->SetButtonImage(i, picture_.get(), -1, 100);
    box->SetText(u"Start a new game?", DT_CENTER | DT_VCENTER, 0xFF);
    return box;
  }
  // The screen below keeps its box; these answers are the ones it gets.
  std::vector<std::string> Answers() const { return Notes(); }
  void TapButton(CMessageScreen* box, int index) {
    // The hit rectangle is in screen coordinates only once the box has been shown, so a tap must
    // come after Activate. Button 0 of two then spans 89 to 149 and 184 to 204, and the tap lands
    // on (119, 194).
    const RECT* r = box->GetButton(index)->GetHitRect();
    Tap((r->left + r->right) / 2, (r->top + r->bottom) / 2);
  }
  void Advance(DWORD ms) {
    PlatformClockAdvance(ms);
    Pump();
  }

  ImagePtr picture_ = MakeImage(60, 20, 3);
};

TEST_F(MessageScreenTest, ShowingAddsTheWidgetsMovedByTheBoxOriginOnce) {
  CProbeBox* box = MakeBox(2, -1);
  box->SetButtonImage(2, picture_.get(), -1, 100);  // beyond the count: never shown
  box->Activate();
  Pump();
  EXPECT_EQ(box->GetScreenBelow(), screen_);
  EXPECT_EQ(Count(UIM_HIDDEN), 1);
  // The origin (20, 110) has been added: 69 + 20 = 89 and 74 + 110 = 184. The label moves
  // likewise, from (5, 5) to (25, 115).
  EXPECT_EQ(Str(*box->GetButton(0)->GetRect()), "89,184,149,204");
  EXPECT_EQ(Str(*box->GetLabel()->GetRect()), "25,115,213,203");
  EXPECT_EQ(box->InLayer(0), 1u);
  EXPECT_EQ(box->InLayer(1), 2u);
  // Again, and once naming itself: nothing is added twice, the screen
  // below stays.
  SendToScreen(box, UIM_SHOWN, 0, reinterpret_cast<LPARAM>(box), nullptr);
  EXPECT_EQ(box->GetScreenBelow(), screen_) << "the box is never below itself";
  SendToScreen(box, UIM_SHOWN, 0, reinterpret_cast<LPARAM>(screen_), nullptr);
  EXPECT_EQ(box->InLayer(0), 1u);
  EXPECT_EQ(box->InLayer(1), 2u);
  EXPECT_EQ(box->GetScreenBelow(), screen_);
  EXPECT_EQ(Str(*box->GetButton(0)->GetRect()), "89,184,149,204") << "not moved twice";
  app_->SetCurrentScreen(screen_);
  delete box;  // frees button 2, which no layer holds
}

TEST_F(MessageScreenTest, ABoxWithoutTextShowsItsButtonsAndTakesALaterText) {
  auto* box = new CProbeBox(kBoxId, 0, 0, 240, 320, 1, -1);
  box->SetButtonImage(0, picture_.get(), -1, 100);
  box->Activate();
  Pump();
  EXPECT_EQ(box->InLayer(0), 0u);
  EXPECT_EQ(box->InLayer(1), 1u);
  box->SetText(u"Late", DT_CENTER, 0);
  // A repeated UIM_SHOWN has to pick up a label made since the last one, while it adds nothing
  // twice.
  SendToScreen(box, UIM_SHOWN, 0, reinterpret_cast<LPARAM>(screen_), nullptr);
  EXPECT_EQ(box->InLayer(0), 1u);
  app_->SetCurrentScreen(screen_);
  delete box;
}

TEST_F(MessageScreenTest, SetTextRectPlacesTheTextRelativeToTheBox) {
  auto* box = new CProbeBox(1210, 20, 110, 200, 100, 1, -1);
  // Set before there is a text, so the rectangle must last through SetText. It is given as x, y,
  // width and height: 7 + 20 = 27 and 6 + 110 = 116, then 27 + 172 - 1 = 198 and 116 + 82 - 1 =
  // 197.
  box->SetTextRect(7, 6, 172, 82);
  box->SetText(u"Sorry", DT_CENTER | DT_WORDBREAK, RGB(255, 255, 254));
  box->Activate();
  Pump();
  EXPECT_EQ(Str(*box->GetLabel()->GetRect()), "27,116,198,197");
  EXPECT_EQ(Str(*box->GetLabel()->GetTextRect()), "27,116,198,197");
  box->SetTextRect(0, 0, 10, 10);  // after showing, still relative to the box
  EXPECT_EQ(Str(*box->GetLabel()->GetRect()), "20,110,29,119");
  EXPECT_EQ(Str(*box->GetLabel()->GetTextRect()), "20,110,29,119");
  app_->SetCurrentScreen(screen_);
  delete box;
}

TEST_F(MessageScreenTest, AnswersReachTheScreenBelowWithTheBox) {
  // The waits of 5000 ms run past the time-out of 3000, so a timer that outlived the tap would
  // show up as a second answer, 10. The waits of 3000 and 2999 stand on either side of the moment
  // the time-out falls due.
  struct Case {
    const char* name;
    int timeOut;
    int tapIndex;  // -1: no tap
    DWORD wait;
    int answer;  // 0: none yet
  } cases[] = {
      {"button 12 before the time-out", 3000, 1, 5000, 12},
      {"button 11 without a time-out", -1, 0, 5000, 11},
      {"time-out", 3000, -1, 3000, 10},
      {"not yet", 3000, -1, 2999, 0},
      {"no time-out, no tap", -1, -1, 60000, 0},
  };
  for (const Case& c : cases) {
    CProbeBox* box = MakeBox(2, c.timeOut);
    box->Activate();
    Pump();
    Events().clear();
    if (c.tapIndex >= 0) TapButton(box, c.tapIndex);
    Advance(c.wait);
    const WPARAM wp = NotifyParam(UIN_CLICKED, c.answer);
    const LPARAM lp = reinterpret_cast<LPARAM>(box);
    if (c.answer) {
      EXPECT_EQ(app_->GetCurrentScreen(), screen_) << c.name;
      std::vector<Event> expected = {{"S", UIM_NOTIFY, wp, lp}, {"S", WM_PAINT, 0, 0}};
      EXPECT_EQ(Events(), expected) << c.name << ": no UIM_SHOWN, nothing after the answer";
      EXPECT_EQ(CMessageScreen::AnswerOf(box, UIM_NOTIFY, wp, lp), c.answer);
      // AnswerOf gives 0 for another sender, for no box and for a code other than a click, so a
      // caller can test any message with it and take nonzero as an answer.
      EXPECT_EQ(CMessageScreen::AnswerOf(box, UIM_NOTIFY, wp, reinterpret_cast<LPARAM>(screen_)), 0);
      EXPECT_EQ(CMessageScreen::AnswerOf(nullptr, UIM_NOTIFY, wp, lp), 0);
      EXPECT_EQ(CMessageScreen::AnswerOf(box, UIM_NOTIFY, NotifyParam(UIN_TOGGLED, c.answer), lp), 0);
    } else {
      EXPECT_EQ(app_->GetCurrentScreen(), box) << c.name;
      EXPECT_TRUE(Answers().empty()) << c.name;
    }
    app_->SetCurrentScreen(screen_);
    delete box;
    // Time runs on after the delete, so a timer still aimed at the freed box would fire here.
    Advance(10000);
  }
}

TEST_F(MessageScreenTest, OnlyItsOwnTimerEndsTheBox) {
  // A plain window timer 1, as the board screens set, keeps ticking below.
  ASSERT_NE(SetTimer(window_, 1, 500, nullptr), 0u);
  for (int timeOut : {-1, 3000}) {
    CProbeBox* box = MakeBox(1, timeOut);
    box->Activate();
    Pump();
    Events().clear();
    // The window timer ticks at 500 and 1000 ms, and both ticks go to the screen below. The
    // further 2000 ms bring the total to 3000, where the box's own time-out ends it, or nothing
    // does if it has none.
    Advance(500);
    Advance(500);
    EXPECT_EQ(app_->GetCurrentScreen(), box) << timeOut;
    EXPECT_EQ(Count(WM_TIMER), 2) << "passed to the screen below";
    Advance(2000);
    if (timeOut == -1) {
      EXPECT_EQ(app_->GetCurrentScreen(), box);
    } else {
      EXPECT_EQ(Answers(), (std::vector<std::string>{"200/10"}));
      EXPECT_EQ(app_->GetCurrentScreen(), screen_);
    }
    app_->SetCurrentScreen(screen_);
    delete box;
  }
  KillTimer(window_, 1);
}

TEST_F(MessageScreenTest, MessagesItDoesNotUseGoToTheScreenBelow) {
  CProbeBox* box = MakeBox(1, -1);
  box->Activate();
  Pump();
  Events().clear();
  PostMessageW(window_, WM_KEYDOWN, VK_F6, 0);
  Pump();
  // The box starts at (20, 110) and its one button at (154, 184), so this tap hits the box but no
  // widget that would use it.
  Tap(30, 120);  // on the box, off its button
  SendToScreen(box, UIM_FOCUS_OUT, 0, 0, nullptr);
  SendToScreen(box, UIM_NOTIFY, NotifyParam(UIN_TOGGLED, 12), reinterpret_cast<LPARAM>(box), nullptr);
  std::vector<UINT> reached;
  for (const Event& e : Events()) reached.push_back(e.message);
  EXPECT_EQ(reached, (std::vector<UINT>{WM_KEYDOWN, WM_LBUTTONDOWN, WM_LBUTTONUP, UIM_FOCUS_OUT}))
      << "other notifications are dropped";
  EXPECT_EQ(app_->GetCurrentScreen(), box);
  app_->SetCurrentScreen(screen_);
  delete box;
}

TEST_F(MessageScreenTest, DrawsTheVeiledScreenBelowThenTheBox) {
  FrameBufferStandIn fb;
  CRecordingSurface surface;
  CProbeBox* box = MakeBox(1, -1);
  box->Activate();
  Pump();
  box->Draw(&surface);
  ImagePtr background = MakeImage(200, 100, 3);
  box->SetBackground(background.get(), 70, 0xFFFFFF);
  box->GetButton(0)->SetNormalImage(nullptr);  // a missing skin item draws nothing
  box->Draw(&surface);
  // The log is not cleared between the two draws, so the list holds both. The inner Begin and End
  // come from the screen below, drawn inside the box's own pair; then follow the veil over the
  // full 240 by 320, the box and its widgets. The first draw has no background and fills the box
  // area with colour 0; the second draws the picture instead, and its missing button picture
  // leaves out the Blit.
  std::vector<std::string> expected = {"Begin",
                                       "Begin",
                                       "End",
                                       "Fill 0 0 240 320 16777215 16777215 40",
                                       "Fill 20 110 199 99 0 0 100",
                                       "Text 17 25 115 213 203 5 255 100 16777215 0",
                                       "Blit 154 184 214 204 60 0 0 1",
                                       "End",
                                       "Begin",
                                       "Begin",
                                       "End",
                                       "Fill 0 0 240 320 16777215 16777215 40",
                                       "DrawImage 20 110 199 99 200 0 0 70 16777215 1",
                                       "Text 17 25 115 213 203 5 255 100 16777215 0",
                                       "End"};
  EXPECT_EQ(surface.calls, expected);
  surface.calls.clear();
  // A hidden box returns 0 before it draws anything, so not even the screen below or the veil is
  // recorded.
  box->SetVisible(0);
  EXPECT_EQ(box->Draw(&surface), 0);
  EXPECT_TRUE(surface.calls.empty());
  app_->SetCurrentScreen(screen_);
  delete box;
}
}  // namespace
