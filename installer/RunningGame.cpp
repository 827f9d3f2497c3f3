#include "installer/RunningGame.h"

#include "platform/time.h"
#include "platform/window.h"

namespace {
constexpr DWORD kPollMs = 50;
}  // namespace

bool FindRunningGame() {
  HWND window = FindWindowW(kGameWindowClass, kGameWindowTitle);
  if (!window) return false;
  // The window belongs to another process, which no DestroyWindow here can
  // reach: the game is asked to close and given time to do it.
  PostMessageW(window, WM_CLOSE, 0, 0);
  const DWORD start = GetTickCount();
  while (IsWindow(window)) {
    if (GetTickCount() - start >= kGameCloseWaitMs) return true;
    Sleep(kPollMs);
  }
  return false;
}
