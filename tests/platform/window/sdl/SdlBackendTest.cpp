/*
 * Checks the SDL backend through the window API: a message posted by another thread has to end a
 * blocking GetMessageW, and a message box has to return its default button. The backend is
 * selected once for the suite and the outcome kept in a static flag. With the flag set, a test
 * gets a visible window of its own; otherwise it is skipped.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <thread>

#include "platform/backend.h"
#include "platform/device.h"
#include "platform/display.h"
#include "platform/input.h"
#include "platform/window.h"

namespace {
LRESULT CALLBACK Quiet(HWND w, UINT m, WPARAM wp, LPARAM lp) { return DefWindowProcW(w, m, wp, lp); }

// The SDL backend on SDL's off-screen video driver, so that it runs without
// a host display.
class SdlBackendTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    // Has to precede PlatformVideoSelect, because SDL looks at the variable when its video part
    // starts.
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    char pattern[] = "/tmp/kolva-sdl-test-XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    ASSERT_TRUE(PlatformSetDeviceRoot(pattern));
    available_ = PlatformVideoSelect("sdl");
    WNDCLASSW wc{};
    wc.lpfnWndProc = Quiet;
    wc.lpszClassName = u"SdlTestClass";
    RegisterClassW(&wc);
  }
  void SetUp() override {
    if (!available_) GTEST_SKIP() << "SDL's off-screen driver is not available";
    window_ = CreateWindowExW(0, u"SdlTestClass", u"Kolva", WS_VISIBLE, 0, 0, 240, 320, nullptr, nullptr, nullptr, nullptr);
    ASSERT_NE(window_, nullptr);
  }
  void TearDown() override {
    // TearDown also runs after a skipped SetUp, when window_ is still null.
    if (window_) DestroyWindow(window_);
    MSG msg;
    while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
    }
  }
  static bool available_;
  HWND window_ = nullptr;
};
bool SdlBackendTest::available_ = false;
}  // namespace

TEST_F(SdlBackendTest, PostFromAnotherThreadWakesTheLoop) {
  EXPECT_FALSE(PlatformVideoIsHeadless());
  std::thread poster([this] { PostMessageW(window_, WM_USER + 3, 9, 0); });
  MSG msg;
  // Other messages, such as those of the newly shown window, may come first and are dispatched on
  // the way.
  do {
    ASSERT_EQ(GetMessageW(&msg, nullptr, 0, 0), 1);
    DispatchMessageW(&msg);
  } while (msg.message != WM_USER + 3);
  poster.join();
  EXPECT_EQ(msg.wParam, 9u);
}

TEST_F(SdlBackendTest, MessageBoxWithoutADialogTakesTheDefaultButton) {
  EXPECT_EQ(MessageBoxW(window_, u"Really?", u"Kolva", MB_YESNO | MB_DEFBUTTON2), IDNO);
}
