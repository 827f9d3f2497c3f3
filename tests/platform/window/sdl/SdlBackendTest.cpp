#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <thread>
#include <vector>

#include "platform/backend.h"
#include "platform/device.h"
#include "platform/display.h"
#include "platform/input.h"
#include "platform/window.h"

namespace {
std::vector<UINT> g_seen;  // messages the window procedure received
LRESULT CALLBACK Quiet(HWND w, UINT m, WPARAM wp, LPARAM lp) {
  g_seen.push_back(m);
  return DefWindowProcW(w, m, wp, lp);
}

// The SDL backend on SDL's off-screen video driver, so that it runs without
// a host display.
class SdlBackendTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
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
    window_ = CreateWindowExW(0, u"SdlTestClass", u"Kolva", WS_VISIBLE, 0, 0, 240, 320, nullptr, nullptr, nullptr,
                              nullptr);
    ASSERT_NE(window_, nullptr);
  }
  void TearDown() override {
    if (window_) DestroyWindow(window_);
    MSG msg;
    while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
    }
  }
  // Puts a mouse button event of the host window into SDL's queue, at the
  // window pixel that shows canvas pixel (x, y).
  static void PushButton(Uint32 type, Uint8 button, int x, int y) {
    SDL_Window* host = SDL_GetWindowFromID(1);
    int w = 240, h = 320;
    if (host) SDL_GetWindowSize(host, &w, &h);
    SDL_Event e;
    SDL_zero(e);
    e.type = type;
    e.button.windowID = host ? SDL_GetWindowID(host) : 0;
    e.button.button = button;
    e.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
    e.button.x = x * w / 240;
    e.button.y = y * h / 320;
    SDL_PushEvent(&e);
  }
  // The mouse messages that reach the queue once SDL's events are taken in.
  static std::vector<MSG> TakeMouse() {
    std::vector<MSG> out;
    MSG msg;
    while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
      if (msg.message >= WM_MOUSEFIRST && msg.message <= WM_MOUSELAST) out.push_back(msg);
      DispatchMessageW(&msg);
    }
    return out;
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

TEST_F(SdlBackendTest, EveryButtonGivesItsOwnDownAndUpMessages) {
  struct Case {
    Uint8 sdlButton;
    UINT down, up;
    WPARAM held;
  } cases[] = {
      {SDL_BUTTON_LEFT, WM_LBUTTONDOWN, WM_LBUTTONUP, MK_LBUTTON},
      {SDL_BUTTON_RIGHT, WM_RBUTTONDOWN, WM_RBUTTONUP, MK_RBUTTON},
      {SDL_BUTTON_MIDDLE, WM_MBUTTONDOWN, WM_MBUTTONUP, MK_MBUTTON},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.down);
    PushButton(SDL_MOUSEBUTTONDOWN, c.sdlButton, 120, 160);
    PushButton(SDL_MOUSEBUTTONUP, c.sdlButton, 120, 160);
    std::vector<MSG> got = TakeMouse();
    ASSERT_EQ(got.size(), 2u);
    EXPECT_EQ(got[0].message, c.down);
    EXPECT_EQ(got[0].wParam, c.held);
    EXPECT_EQ(got[0].hwnd, window_);
    EXPECT_EQ(GET_X_LPARAM(got[0].lParam), 120);
    EXPECT_EQ(GET_Y_LPARAM(got[0].lParam), 160);
    EXPECT_EQ(got[1].message, c.up);
  }
  PushButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_X1, 10, 10);
  EXPECT_TRUE(TakeMouse().empty());
}

// SDL's off-screen driver cannot minimise: the window stays shown, so a
// click must make it the foreground window again and reach it.
TEST_F(SdlBackendTest, AMinimiseTheWindowSystemRefusesLeavesTheWindowAnsweringClicks) {
  ASSERT_EQ(GetForegroundWindow(), window_);
  ShowWindow(window_, SW_MINIMIZE);
  EXPECT_FALSE(IsIconic(window_));
  EXPECT_EQ(GetForegroundWindow(), nullptr);
  g_seen.clear();
  PushButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 30, 40);
  PushButton(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT, 30, 40);
  std::vector<MSG> got = TakeMouse();
  EXPECT_EQ(GetForegroundWindow(), window_);
  EXPECT_NE(std::find(g_seen.begin(), g_seen.end(), static_cast<UINT>(WM_SETFOCUS)), g_seen.end());
  ASSERT_EQ(got.size(), 2u);
  EXPECT_EQ(got[0].message, static_cast<UINT>(WM_LBUTTONDOWN));
}

// The frame reaches the window enlarged by a whole factor, every device
// pixel a square of its own colour, with 5 and 6 bits widened to 8.
TEST_F(SdlBackendTest, PresentedFrameFillsTheWindowInWholeSquares) {
  ASSERT_EQ(GXOpenDisplay(window_, GX_FULLSCREEN), 1);
  WORD* frame = static_cast<WORD*>(GXBeginDraw());
  ASSERT_NE(frame, nullptr);
  for (int i = 0; i < KOLVA_DISPLAY_WIDTH * KOLVA_DISPLAY_HEIGHT; ++i) frame[i] = 0x001F;  // blue
  frame[0] = 0xF800;                                                                       // red
  frame[KOLVA_DISPLAY_WIDTH * 5 + 7] = 0xFFFF;                                             // white
  GXEndDraw();
  // Presents are paced at 60 a second on the host's clock; an earlier test
  // may just have presented.
  const DWORD before = PlatformDisplayPresentCount();
  for (int tries = 0; tries < 100 && PlatformDisplayPresentCount() == before; ++tries) {
    PlatformDisplayPresent();
    if (PlatformDisplayPresentCount() == before) SDL_Delay(1);
  }
  ASSERT_NE(PlatformDisplayPresentCount(), before);
  SDL_Window* host = SDL_GetWindowFromID(1);
  ASSERT_NE(host, nullptr);
  SDL_Surface* surface = SDL_GetWindowSurface(host);
  ASSERT_NE(surface, nullptr);
  const int scale = surface->w / KOLVA_DISPLAY_WIDTH;
  ASSERT_GE(scale, 1);
  auto at = [&](int x, int y) {
    Uint8 r = 0, g = 0, b = 0;
    const Uint8* row = static_cast<const Uint8*>(surface->pixels) + y * surface->pitch;
    Uint32 v = 0;
    SDL_memcpy(&v, row + x * surface->format->BytesPerPixel, surface->format->BytesPerPixel);
    SDL_GetRGB(v, surface->format, &r, &g, &b);
    return (Uint32(r) << 16) | (Uint32(g) << 8) | b;
  };
  EXPECT_EQ(at(0, 0), 0xFF0000u);
  EXPECT_EQ(at(scale - 1, scale - 1), 0xFF0000u);
  EXPECT_EQ(at(scale, 0), 0x0000FFu);
  EXPECT_EQ(at(7 * scale, 5 * scale), 0xFFFFFFu);
  EXPECT_EQ(at(8 * scale - 1, 6 * scale - 1), 0xFFFFFFu);
  EXPECT_EQ(at(8 * scale, 6 * scale), 0x0000FFu);
  GXCloseDisplay();
}
