// The board widgets on a headless application: a main window that records
// the GM_BOMB_PICKED it is sent, an active screen that records what reaches
// it, the skin canvas of the board tests, and the real input dispatcher.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <vector>

#include "../board/BoardFixture.h"
#include "framework/app/Application.h"
#include "framework/app/DispatchInput.h"
#include "framework/ui/Messages.h"
#include "framework/ui/Screen.h"
#include "game/widgets/BombBar.h"
#include "platform/backend.h"
#include "platform/device.h"
#include "platform/window.h"

namespace widget_fixture {

struct Sent {
  UINT message;
  WPARAM wParam;
  LPARAM lParam;
};

// A window procedure is a plain function with no access to the fixture, so the log is shared state
// behind a function. SetUp must clear it, or messages from an earlier test would be counted.
inline std::vector<Sent>& WindowLog() {
  static std::vector<Sent> log;
  return log;
}

inline LRESULT CALLBACK RecordingProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == GM_BOMB_PICKED) {
    WindowLog().push_back({message, wParam, lParam});
    return 0;
  }
  return DefWindowProcW(window, message, wParam, lParam);
}

class CTestScreen : public CScreen {
 public:
  // The screen is marked active here, without going through any show sequence.
  CTestScreen() : CScreen(4, 1, 0, 0, 240, 320) { m_active = 1; }
  // The message is logged before the callback runs, so a callback already finds it in the log.
  // Reporting everything as handled keeps later code from acting on it.
  LRESULT OnMessage(CApplication*, UINT message, WPARAM wParam, LPARAM lParam, BOOL* handled) override {
    log.push_back({message, wParam, lParam});
    if (onMessage) onMessage(message, wParam, lParam);
    if (handled) *handled = 1;
    return 0;
  }
  std::vector<Sent> log;
  // Empty unless a test sets it. Calling an empty std::function throws, hence the check above.
  std::function<void(UINT, WPARAM, LPARAM)> onMessage;
};

class WidgetTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    // mkdtemp writes the real name into this array, so it cannot be a string literal.
    char pattern[] = "/tmp/kolva-widgets-test-XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    ASSERT_TRUE(PlatformSetDeviceRoot(pattern));
    ASSERT_TRUE(PlatformVideoSelect("headless"));
    WNDCLASSW wc{};
    wc.lpfnWndProc = RecordingProc;
    wc.lpszClassName = u"BoardWidgetsTest";
    if (!RegisterClassW(&wc)) {
      // The class outlives a suite. A second suite in the same process finds it registered
      // already, which is fine.
      ASSERT_EQ(GetLastError(), static_cast<DWORD>(ERROR_CLASS_ALREADY_EXISTS));
    }
  }

  void SetUp() override {
    window = CreateWindowExW(0, u"BoardWidgetsTest", u"", 0, 0, 0, 240, 320, nullptr, nullptr, nullptr, nullptr);
    ASSERT_NE(window, nullptr);
    app.SetWindow(window);
    app.SetDisplayActive(1);
    app.SetSurface(canvas.Surface());
    g_pApplication = &app;
    WindowLog().clear();
  }
  // The shared pointer and the surface are cleared before the window goes. The screen and the
  // application are destroyed after this, so their destructors run with g_pApplication null.
  void TearDown() override {
    g_pApplication = nullptr;
    app.SetSurface(nullptr);
    DestroyWindow(window);
  }

  LRESULT Dispatch(UINT message, int x, int y) {
    int handled = 0;
    // The point is packed as in a real pen message, with x in the low word and y in the high word.
    return DispatchInput(&app, &app, &screen, message, 0, MAKELPARAM(x, y), &handled);
  }

  // The order of these members matters: they are destroyed from the bottom up, so the screen and
  // its widgets go before the application, and the application before the canvas.
  board_fixture::BoardCanvas canvas;
  CApplication app;
  CTestScreen screen;
  HWND window = nullptr;
};

}  // namespace widget_fixture
