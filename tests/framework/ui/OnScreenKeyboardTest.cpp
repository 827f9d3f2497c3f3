// The on-screen keyboard with the game's own keyboard skin, as the build
// makes it, and with a skin that lacks every item.
#include <fstream>
#include <iterator>
#include <set>
#include <vector>

#include "WidgetFixture.h"
#include "framework/skin/Skin.h"
#include "framework/ui/OnScreenKeyboard.h"
#include "framework/ui/PushButton.h"
#include "platform/time.h"

namespace {
// Where the skin's "Keyboard" item puts the keyboard on the screen.
constexpr int kX = 0, kY = 218, kW = 240, kH = 102;

// The suite reads the skin once and its tests share it; a test goes on only if that one load
// returned 1.
class KeyboardTest : public WidgetScreenTest {
 protected:
  static void SetUpTestSuite() {
    // This static hides the one of the base, so the base's suite setup runs only through this
    // call.
    WidgetScreenTest::SetUpTestSuite();
    std::ifstream in(KOLVA_BINARY_DIR "/assets/keyboard.skin", std::ios::binary);
    std::vector<BYTE> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    skin_ = new CSkin();
    loaded_ = skin_->LoadFromMemory(bytes.data(), static_cast<DWORD>(bytes.size()));
  }
  static void TearDownTestSuite() { delete skin_; }
  void SetUp() override {
    // The base goes first because gtest runs TearDown even after the assertion below fails, and
    // TearDown deletes the screen made here.
    WidgetScreenTest::SetUp();
    ASSERT_EQ(loaded_, 1) << "the keyboard skin is built into " KOLVA_BINARY_DIR "/assets";
  }

  static std::vector<UINT> Codes(const CButtonBar& bar) {
    std::vector<UINT> codes;
    for (size_t i = 0; i < bar.GetButtonCount(); ++i) codes.push_back(bar.GetKeyCode(i));
    return codes;
  }
  // Gives -1 for a code the current layout lacks. Callers cast the result to size_t, so they must
  // ask only for codes that are present.
  static int Index(const CButtonBar& bar, UINT code) {
    for (size_t i = 0; i < bar.GetButtonCount(); ++i)
      if (bar.GetKeyCode(i) == code) return static_cast<int>(i);
    return -1;
  }
  static POINT Centre(const CButtonBar& bar, UINT code) {
    const RECT* r = bar.GetButton(static_cast<size_t>(Index(bar, code)))->GetRect();
    return POINT{(r->left + r->right) / 2, (r->top + r->bottom) / 2};
  }
  std::vector<Event> Keys() const {
    std::vector<Event> keys;
    for (const Event& e : Events())
      if (e.message == UIM_KEY) keys.push_back(e);
    return keys;
  }

  static CSkin* skin_;
  static int loaded_;
};
CSkin* KeyboardTest::skin_ = nullptr;
int KeyboardTest::loaded_ = 0;

// Both ends are included: 'a' to 'z' gives 26 codes.
std::vector<UINT> Range(UINT from, UINT to) {
  std::vector<UINT> v;
  for (UINT c = from; c <= to; ++c) v.push_back(c);
  return v;
}

// Keeps the order of the parts, which matters because the layouts are compared as vectors,
// position by position.
std::vector<UINT> Join(std::vector<std::vector<UINT>> parts) {
  std::vector<UINT> all;
  for (const auto& p : parts) all.insert(all.end(), p.begin(), p.end());
  return all;
}

TEST_F(KeyboardTest, EachLayoutHas53KeysInsideTheKeyboard) {
  const std::vector<UINT> lower =
      Join({Range('a', 'z'), Range('0', '9'), {'`', '-', '=', '[', ']', ';', '\'', ',', '.', '/', '\\'}});
  const std::vector<UINT> upper = Join({Range('A', 'Z'), {'!', '@', '#', '$', '%', '^', '&', '*', '(', ')', '~',
                                                          '_', '+', '{', '}', ':', '"', '<', '>', '?', '|'}});
  // The 47 characters of either list, these four and the pair 1002 and 1003 make 53 keys; mode 7
  // goes without the pair and has 51.
  const std::vector<UINT> common = {27, 26, 8, 1000};
  struct Case {
    int mode;
    std::vector<UINT> codes;
  } cases[] = {
      {0, Join({lower, common, {1002, 1003}})},
      {1, Join({upper, common, {1002, 1003}})},
      {2, Join({upper, common, {1002, 1003}})},
      {3, Join({lower, common, {1002, 1003}})},
      {7, Join({upper, common})},
  };
  // One keyboard goes through all the modes, so keys left over from the layout before would show
  // up in the comparison.
  COnScreenKeyboard keyboard(50, skin_, kX, kY, kW, kH);
  const RECT area{kX, kY, kX + kW, kY + kH};
  for (const Case& c : cases) {
    keyboard.SetLayout(c.mode);
    EXPECT_EQ(Codes(keyboard), c.codes) << "mode " << c.mode;
    std::set<std::pair<LONG, LONG>> places;
    for (size_t i = 0; i < keyboard.GetButtonCount(); ++i) {
      const RECT* r = keyboard.GetButton(i)->GetRect();
      // An empty rectangle is what a key gets when the skin has no item for it, as the last test
      // shows.
      EXPECT_TRUE(r->left < r->right && r->top < r->bottom)
          << "mode " << c.mode << " key " << keyboard.GetKeyCode(i);
      // PtInRect leaves out the right and bottom edges of the area, so a key's right may be at
      // most 239 and its bottom at most 319.
      EXPECT_TRUE(PtInRect(&area, POINT{r->left, r->top}) && PtInRect(&area, POINT{r->right, r->bottom}))
          << "mode " << c.mode << " key " << keyboard.GetKeyCode(i) << " at " << Str(*r);
      // The set drops a repeated corner, so its size falls below the button count as soon as two
      // keys share one.
      places.insert({r->left, r->top});
    }
    EXPECT_EQ(places.size(), keyboard.GetButtonCount()) << "mode " << c.mode << ": no two keys share a place";
  }
}

TEST_F(KeyboardTest, TappingQPostsItsCodeAfterShowingItPressed) {
  COnScreenKeyboard* keyboard = new COnScreenKeyboard(50, skin_, kX, kY, kW, kH);
  screen_->AddWidget(0, keyboard);
  CPushButton* q = keyboard->GetButton(static_cast<size_t>(Index(*keyboard, 113)));
  // The hook's lambda captures nothing, so what it reads and writes has to be static.
  static CPushButton* s_q;
  static int s_pressedInSleep;
  s_q = q;
  // Neither 0 nor 1, so a tap that never sleeps fails the check as well.
  s_pressedInSleep = -1;
  // Samples the key during the pause inside the tap; by the time Tap returns the key is released
  // again.
  PlatformSetSleepHook([] { s_pressedInSleep = s_q->IsFocused(); });
  const POINT at = Centre(*keyboard, 113);
  const DWORD before = GetTickCount();
  Events().clear();
  Tap(at.x, at.y);
  // Taken out before the checks, so that no later sleep reads s_q after the button is gone.
  PlatformSetSleepHook(nullptr);
  EXPECT_EQ(s_pressedInSleep, 1) << "the pressed picture shows during the pause";
  EXPECT_FALSE(q->IsFocused());
  EXPECT_GE(GetTickCount() - before, CButtonBar::kPressedMs);
  EXPECT_EQ(Keys(), (std::vector<Event>{{"S", UIM_KEY, 113, 0}}));
  // The screen saw neither button message: the keyboard consumed both, and the key code is all
  // that reached it.
  EXPECT_EQ(Count(WM_LBUTTONDOWN) + Count(WM_LBUTTONUP), 0);
}

TEST_F(KeyboardTest, TapBetweenKeysPostsNothingAndIsConsumed) {
  COnScreenKeyboard* keyboard = new COnScreenKeyboard(50, skin_, kX, kY, kW, kH);
  screen_->AddWidget(0, keyboard);
  // The keys stand on an 18 by 20 grid 17 by 18 large: the grid's gap
  // between q (column 0) and w (column 1).
  const RECT* q = keyboard->GetButton(static_cast<size_t>(Index(*keyboard, 'q')))->GetRect();
  Events().clear();
  Tap(q->right + 1, (q->top + q->bottom) / 2);
  EXPECT_TRUE(Keys().empty());
  // A miss between the keys still ends at the keyboard; otherwise the screen would have recorded
  // the two messages.
  EXPECT_EQ(Count(WM_LBUTTONDOWN) + Count(WM_LBUTTONUP), 0);
}

TEST(KeyboardSkinTest, SkinWithoutItemsGivesEmptyKeysAndDrawsNothing) {
  // Declared before the surface, so it is destroyed after it and the frame buffer outlasts the
  // surface.
  FrameBufferStandIn fb;
  CRecordingSurface surface;
  CSkin empty;
  // The cast gives both elements one type, without which the list's type can't be deduced.
  for (CSkin* skin : {&empty, static_cast<CSkin*>(nullptr)}) {
    COnScreenKeyboard keyboard(50, skin, kX, kY, kW, kH);
    ASSERT_EQ(keyboard.GetButtonCount(), 53u);
    for (size_t i = 0; i < keyboard.GetButtonCount(); ++i) {
      const RECT* r = keyboard.GetButton(i)->GetRect();
      // No width or no height is enough for a key to count as empty.
      EXPECT_FALSE(r->left < r->right && r->top < r->bottom) << "key " << keyboard.GetKeyCode(i);
    }
    surface.calls.clear();
    EXPECT_EQ(keyboard.Draw(&surface), 1);
    // Drawing still opens and closes the surface, but nothing is drawn in between.
    EXPECT_EQ(surface.calls, (std::vector<std::string>{"Begin", "End"}));
  }
}
}  // namespace
