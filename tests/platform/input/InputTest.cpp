/*
 * Feeds stylus and key input into the platform layer and checks the window messages that come out.
 * The suite selects the headless video backend and registers one window class, and each test then
 * gets a fresh visible window. Tests inject input first and collect the resulting messages with
 * Take. The stylus state and the message queue outlive a single test, so TearDown resets both.
 */
#include <gtest/gtest.h>

#include <cstdlib>

#include "platform/backend.h"
#include "platform/device.h"
#include "platform/input.h"
#include "platform/window.h"

namespace {
LRESULT CALLBACK Quiet(HWND w, UINT m, WPARAM wp, LPARAM lp) { return DefWindowProcW(w, m, wp, lp); }

class InputTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    char pattern[] = "/tmp/kolva-input-test-XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    ASSERT_TRUE(PlatformSetDeviceRoot(pattern));
    ASSERT_TRUE(PlatformVideoSelect("headless"));
    WNDCLASSW wc{};
    wc.lpfnWndProc = Quiet;
    wc.lpszClassName = u"InputTestClass";
    RegisterClassW(&wc);
  }
  void SetUp() override {
    window_ = CreateWindowExW(0, u"InputTestClass", u"in", WS_VISIBLE, 0, 0, 240, 320, nullptr, nullptr, nullptr,
                              nullptr);
    ValidateRect(window_, nullptr);
  }
  void TearDown() override {
    // PointsOutsideTheCanvasStaySigned ends with the stylus still down. When it is already up,
    // this call posts nothing.
    PlatformInputStylusUp(0, 0);
    DestroyWindow(window_);
    MSG msg;
    // Unfiltered, so it also removes messages outside the range that Take reads.
    while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
    }
  }
  // The range runs from the first key message to the last mouse message, so both kinds arrive in
  // one list in queue order, while WM_PAINT lies below it. Messages are removed, so a second call
  // returns only newer ones.
  std::vector<MSG> Take() {
    std::vector<MSG> out;
    MSG msg;
    while (PeekMessageW(&msg, nullptr, WM_KEYFIRST, WM_MOUSELAST, PM_REMOVE)) out.push_back(msg);
    return out;
  }
  HWND window_ = nullptr;
};
}  // namespace

TEST_F(InputTest, StylusMovesOnlyWhilePressedAndCoalesce) {
  PlatformInputStylusMove(1, 1);  // not pressed: nothing
  PlatformInputStylusDown(10, 20);
  PlatformInputStylusMove(11, 21);
  PlatformInputStylusMove(12, 22);
  PlatformInputStylusMove(13, 23);
  PlatformInputStylusUp(14, 24);
  PlatformInputStylusUp(15, 25);  // not pressed any more: nothing
  std::vector<MSG> got = Take();
  // Seven calls give three messages: the first move and the last up are dropped, and the three
  // moves merge into one at the latest point, 13,23.
  ASSERT_EQ(got.size(), 3u);
  EXPECT_EQ(got[0].message, static_cast<UINT>(WM_LBUTTONDOWN));
  EXPECT_EQ(got[0].wParam, static_cast<WPARAM>(MK_LBUTTON));
  EXPECT_EQ(got[1].message, static_cast<UINT>(WM_MOUSEMOVE));
  EXPECT_EQ(GET_X_LPARAM(got[1].lParam), 13);
  EXPECT_EQ(GET_Y_LPARAM(got[1].lParam), 23);
  EXPECT_EQ(got[2].message, static_cast<UINT>(WM_LBUTTONUP));
  EXPECT_EQ(got[2].hwnd, window_);
}

TEST_F(InputTest, PointsOutsideTheCanvasStaySigned) {
  PlatformInputStylusDown(-3, -7);
  std::vector<MSG> got = Take();
  ASSERT_EQ(got.size(), 1u);
  // Each coordinate takes 16 bits of lParam, so -3 travels as 0xFFFD. Read without its sign it
  // would come back as 65533.
  EXPECT_EQ(GET_X_LPARAM(got[0].lParam), -3);
  EXPECT_EQ(GET_Y_LPARAM(got[0].lParam), -7);
}

TEST_F(InputTest, NoInputReachesAWindowWithoutFocus) {
  // Minimising takes the focus away; the empty result then covers the stylus and the key together.
  ShowWindow(window_, SW_MINIMIZE);
  PlatformInputStylusDown(1, 1);
  PlatformInputKey(VK_F3, TRUE, FALSE);
  EXPECT_TRUE(Take().empty());
}

TEST_F(InputTest, KeyNamesOfTheDriver) {
  struct Case {
    const char* name;
    UINT vk;
  } cases[] = {{"talk", VK_F3},   {"volup", VK_F6},      {"voldown", VK_F7},
               {"left", VK_LEFT}, {"right", VK_RIGHT},   {"up", VK_UP},
               {"down", VK_DOWN}, {"return", VK_RETURN}, {"a", 'A'},
               {"Z", 'Z'},        {"bogus", 0},          {"", 0},
               {"ab", 0}};
  // A single letter gives its upper-case code whichever case is passed. Unknown, empty and longer
  // names give 0, as does null below.
  for (const Case& c : cases) EXPECT_EQ(PlatformInputKeyByName(c.name), c.vk) << c.name;
  EXPECT_EQ(PlatformInputKeyByName(nullptr), 0u);
}

TEST_F(InputTest, KeysCarryRepeatAndUpFlags) {
  PlatformInputKey(VK_F6, TRUE, FALSE);
  PlatformInputKey(VK_F6, TRUE, TRUE);
  PlatformInputKey(VK_F6, FALSE, FALSE);
  std::vector<MSG> got = Take();
  ASSERT_EQ(got.size(), 3u);
  EXPECT_EQ(got[0].message, static_cast<UINT>(WM_KEYDOWN));
  EXPECT_EQ(got[0].wParam, static_cast<WPARAM>(VK_F6));
  // Bit 30 of lParam says that the key was already down: clear for the first press, set for the
  // repeat.
  EXPECT_EQ(got[0].lParam & (1 << 30), 0);
  EXPECT_NE(got[1].lParam & (1 << 30), 0);
  EXPECT_EQ(got[2].message, static_cast<UINT>(WM_KEYUP));
}
