// A headless test window whose procedure records what it receives.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "platform/backend.h"
#include "platform/device.h"
#include "platform/time.h"
#include "platform/timer.h"
#include "platform/window.h"

// One call of the procedure with its arguments as they came. An lParam that points at something
// may no longer be valid when a test reads the log.
struct Received {
  HWND window;
  UINT message;
  WPARAM wParam;
  LPARAM lParam;
};

class WindowTest : public ::testing::Test {
 public:
  static std::vector<Received>& Log() {
    static std::vector<Received> log;
    return log;
  }
  // Runs inside the procedure for the next message (re-entrancy tests).
  static std::function<LRESULT(HWND, UINT, WPARAM, LPARAM)>& Hook() {
    static std::function<LRESULT(HWND, UINT, WPARAM, LPARAM)> hook;
    return hook;
  }
  static LRESULT CALLBACK Proc(HWND w, UINT m, WPARAM wp, LPARAM lp) {
    // Logged before the hook runs, so a message that the hook sends from inside appears after the
    // one that caused it.
    Log().push_back({w, m, wp, lp});
    if (Hook()) return Hook()(w, m, wp, lp);
    return DefWindowProcW(w, m, wp, lp);
  }

 protected:
  static void SetUpTestSuite() {
    char pattern[] = "/tmp/kolva-window-test-XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    ASSERT_TRUE(PlatformSetDeviceRoot(pattern));
    ASSERT_TRUE(PlatformVideoSelect("headless"));
    WNDCLASSW wc{};
    wc.lpfnWndProc = Proc;
    wc.lpszClassName = u"TestClass";
    RegisterClassW(&wc);
  }

  void SetUp() override {
    // Draining comes before clearing, so that anything logged while old messages are taken out is
    // discarded too.
    Drain();
    Log().clear();
    Hook() = nullptr;
  }

  void TearDown() override {
    // Goes before DestroyWindow, which sends messages to Proc: a hook may have captured locals of
    // the test body, and those are gone by now.
    Hook() = nullptr;
    for (HWND w : windows_) DestroyWindow(w);
    Drain();
  }

  HWND Make(DWORD style = 0, const WCHAR* title = u"test") {
    HWND w = CreateWindowExW(0, u"TestClass", title, style, 0, 0, 240, 320, nullptr, nullptr, nullptr, nullptr);
    windows_.push_back(w);
    return w;
  }

  static void Drain() {
    MSG msg;
    while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
      // WM_PAINT keeps coming back while the window has an invalid region, so without validation
      // this loop would not end.
      if (msg.message == WM_PAINT) ValidateRect(msg.hwnd, nullptr);
    }
  }

  // Messages of one kind in the log.
  static std::vector<UINT> Messages() {
    std::vector<UINT> out;
    for (const Received& r : Log()) out.push_back(r.message);
    return out;
  }

  std::vector<HWND> windows_;
};
