#include <gtest/gtest.h>

#include <vector>

#include "Drive.h"
#include "platform/backend.h"
#include "platform/device.h"
#include "platform/thread.h"
#include "platform/window.h"

namespace {
std::vector<UINT> g_seen;

LRESULT CALLBACK FirstCopy(HWND w, UINT m, WPARAM wp, LPARAM lp) {
  g_seen.push_back(m);
  return DefWindowProcW(w, m, wp, lp);
}
}  // namespace

// This process plays the running copy: it holds the game's mutex and window.
// A second copy started on the same device must bring that window forward
// through the window socket and end without showing a screen of its own.
TEST(SingleInstanceTest, SecondCopyBringsTheFirstForwardAndEnds) {
  std::string device = FreshFolder("instance");
  ASSERT_TRUE(PlatformSetDeviceRoot(device.c_str()));
  ASSERT_TRUE(PlatformVideoSelect("headless"));
  HANDLE mutex = CreateMutexW(nullptr, FALSE, u"Class Kolva. Tarvix.");
  ASSERT_NE(mutex, nullptr);
  WNDCLASSW wc{};
  wc.lpfnWndProc = FirstCopy;
  wc.lpszClassName = u"Class Kolva. Tarvix.";
  ASSERT_NE(RegisterClassW(&wc), 0);
  HWND window =
      CreateWindowExW(0, u"Class Kolva. Tarvix.", u"Kolva", 0, 0, 0, 320, 320, nullptr, nullptr, nullptr, nullptr);
  ASSERT_NE(window, nullptr);
  ShowWindow(window, SW_MINIMIZE);
  ASSERT_FALSE(IsWindowVisible(window) && !IsIconic(window));

  DriveRun second = Drive(device, "tap 10 10\n");
  EXPECT_EQ(second.status, 0);
  EXPECT_EQ(second.output, "exit 0\n") << "the second copy showed no screen";
  // The game itself says in one line why it ends at once.
  std::string game = std::string("'") + KOLVA_GAME + "' --video headless --device '" + device + "' 2>&1";
  FILE* pipe = popen(game.c_str(), "r");
  ASSERT_NE(pipe, nullptr);
  std::string said;
  char buffer[256];
  while (size_t n = fread(buffer, 1, sizeof(buffer), pipe)) said.append(buffer, n);
  EXPECT_EQ(WEXITSTATUS(pclose(pipe)), 0);
  EXPECT_EQ(said, "kolva: already running for " + device + "; brought that copy to the front\n");

  // The requests run on this process's user-interface thread.
  MSG msg;
  while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) DispatchMessageW(&msg);
  EXPECT_TRUE(IsWindowVisible(window));
  EXPECT_FALSE(IsIconic(window));
  EXPECT_EQ(GetForegroundWindow(), window);
  bool gotFocus = false;
  for (UINT m : g_seen) gotFocus = gotFocus || m == WM_SETFOCUS;
  EXPECT_TRUE(gotFocus);

  // Once the first copy is gone, a new copy starts normally.
  DestroyWindow(window);
  CloseHandle(mutex);
  DriveRun third = Drive(device, "wait 10\n");
  EXPECT_EQ(third.output, "screen 1001\nexit 0\n") << "the splash is the first screen";
}
