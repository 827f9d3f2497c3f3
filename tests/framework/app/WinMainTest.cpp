/*
 * Runs a whole program from WinMain to exit on the headless platform. The entry functions supply
 * the window names, the first screen and its removal, while an idle hook looks at the live
 * application and closes it. The hook copies what it finds into g_seen, because the application no
 * longer exists once WinMain returns and the checks begin.
 */
#include <gtest/gtest.h>

#include <cstdlib>

#include "framework/app/Application.h"
#include "framework/app/GameEntry.h"
#include "framework/ui/Screen.h"
#include "platform/backend.h"
#include "platform/device.h"
#include "platform/display.h"
#include "platform/entry.h"
#include "platform/thread.h"
#include "platform/window.h"

// The shell is tested without the game: these entry points stand for it and
// show one plain screen.
namespace {
class CFirstScreen : public CScreen {
 public:
  static constexpr int kId = 1;
  CFirstScreen() : CScreen(1, kId) {}
  LRESULT OnMessage(CApplication*, UINT, WPARAM, LPARAM, BOOL*) override { return 0; }
};
CFirstScreen* s_first = nullptr;
}  // namespace

namespace {
void GetWindowNames(CApplication*, WindowConfig* config) {
  config->title = u"Kolva";
  // The test's last step uses this same text as the mutex name, so the two must change together.
  config->className = u"Class Kolva. Tarvix.";
}
void StartUp(CApplication*, GXDisplayProperties*) {
  s_first = new CFirstScreen();
  s_first->Activate();
}
void ShutDown(CApplication*) {
  delete s_first;
  s_first = nullptr;
}
}  // namespace

int WINAPI WinMain(HINSTANCE instance, HINSTANCE previous, LPWSTR commandLine, int showCommand) {
  static const SGameEntry entry{nullptr, GetWindowNames, StartUp, ShutDown};
  return RunShell(entry, instance, previous, commandLine, showCommand);
}

namespace {
// The flags start out opposite to what the test expects, minimized being true for that reason, so
// a hook that never ran cannot look like success.
struct Seen {
  bool ran = false;
  bool appSet = false;
  int screenId = 0;
  bool visible = false;
  bool foreground = false;
  bool displayActive = false;
  bool minimized = true;
  HWND window = nullptr;
} g_seen;

// Looks at the running program once its loop goes idle, then closes it.
BOOL LookAndClose() {
  g_seen.ran = true;
  g_seen.appSet = g_pApplication != nullptr;
  if (!g_pApplication) return FALSE;
  HWND w = g_pApplication->GetWindow();
  g_seen.window = w;
  CScreen* screen = g_pApplication->GetCurrentScreen();
  // 0 stands for no screen, which cannot be mistaken for CFirstScreen::kId, as that is 1.
  g_seen.screenId = screen ? screen->GetId() : 0;
  g_seen.visible = IsWindowVisible(w);
  g_seen.foreground = GetForegroundWindow() == w;
  g_seen.displayActive = g_pApplication->IsDisplayActive();
  g_seen.minimized = g_pApplication->IsMinimized();
  // Posted, not sent, so the hook returns first and the message loop then handles the close.
  PostMessageW(w, WM_CLOSE, 0, 0);
  return FALSE;
}
}  // namespace

TEST(WinMainTest, StartsShowsTheFirstScreenAndShutsDownInOrder) {
  // mkdtemp writes the chosen name over the X characters, so this must be a writable array.
  char pattern[] = "/tmp/kolva-winmain-test-XXXXXX";
  ASSERT_NE(mkdtemp(pattern), nullptr);
  ASSERT_TRUE(PlatformStart(pattern, "headless"));
  // Must be set before WinMain, which does not return until the window is closed.
  PlatformSetIdleHook(LookAndClose);
  EXPECT_EQ(WinMain(nullptr, nullptr, const_cast<LPWSTR>(u""), SW_SHOW), 0);
  ASSERT_TRUE(g_seen.ran);
  EXPECT_TRUE(g_seen.appSet);
  EXPECT_EQ(g_seen.screenId, CFirstScreen::kId);
  EXPECT_TRUE(g_seen.visible);
  EXPECT_TRUE(g_seen.foreground);
  EXPECT_TRUE(g_seen.displayActive);
  EXPECT_FALSE(g_seen.minimized);
  // After the loop: the application is gone, the window destroyed and the
  // single-instance mutex released.
  EXPECT_EQ(g_pApplication, nullptr);
  EXPECT_FALSE(IsWindow(g_seen.window));
  // CreateMutexW also succeeds when the name already exists; only the last error tells the cases
  // apart, so it is read before any other call.
  HANDLE mutex = CreateMutexW(nullptr, FALSE, u"Class Kolva. Tarvix.");
  EXPECT_NE(GetLastError(), static_cast<DWORD>(ERROR_ALREADY_EXISTS));
  CloseHandle(mutex);
}
