// Stylus and key input into the queue of the foreground window.
#include <strings.h>

#include <cstring>

#include "platform/input.h"
#include "platform/time.h"
#include "platform/window.h"
#include "window/MessageQueue.h"

using namespace kolva;

namespace {
// True between an accepted stylus down and the next up. Moves and ups without such a down are
// dropped.
bool g_stylusDown = false;

// Packs x into the low word and y into the high one. The cast to WORD keeps a negative x from
// spreading into y: -5 becomes 0xFFFB.
LPARAM PointParam(int x, int y) {
  return static_cast<LPARAM>(MAKELPARAM(static_cast<WORD>(static_cast<SHORT>(x)), static_cast<WORD>(static_cast<SHORT>(y))));
}

MSG MouseMessage(UINT message, WPARAM buttons, int x, int y) {
  MSG msg{GetForegroundWindow(), message, buttons, PointParam(x, y), GetTickCount(), {x, y}};
  return msg;
}

struct KeyName {
  const char* name;
  UINT vk;
};
const KeyName kKeyNames[] = {
    {"talk", VK_F3}, {"volup", VK_F6}, {"voldown", VK_F7}, {"left", VK_LEFT},
    {"right", VK_RIGHT}, {"up", VK_UP}, {"down", VK_DOWN}, {"return", VK_RETURN},
};
}  // namespace

void PlatformInputStylusDown(int x, int y) {
  // Leaves the flag unset, so the rest of this stroke is ignored even if a window appears
  // meanwhile.
  if (!GetForegroundWindow()) return;
  g_stylusDown = true;
  CMessageQueue::Get().Post(MouseMessage(WM_LBUTTONDOWN, MK_LBUTTON, x, y));
}

void PlatformInputStylusMove(int x, int y) {
  if (!g_stylusDown || !GetForegroundWindow()) return;
  CMessageQueue::Get().PostMove(MouseMessage(WM_MOUSEMOVE, MK_LBUTTON, x, y));
}

void PlatformInputStylusUp(int x, int y) {
  if (!g_stylusDown) return;
  // Cleared before the window check, or a window closing mid-stroke would leave the stylus marked
  // as down.
  g_stylusDown = false;
  if (!GetForegroundWindow()) return;
  CMessageQueue::Get().Post(MouseMessage(WM_LBUTTONUP, 0, x, y));
}

void PlatformInputKey(UINT vk, BOOL down, BOOL repeat) {
  HWND window = GetForegroundWindow();
  // Code 0 is what PlatformInputKeyByName returns for an unknown name.
  if (!window || vk == 0) return;
  // Repeat count 1; bit 30 = was down before, bit 31 = going up.
  LPARAM flags = down ? (repeat ? (1 | (1 << 30)) : 1) : static_cast<LPARAM>(0xC0000001u);
  MSG msg{window, static_cast<UINT>(down ? WM_KEYDOWN : WM_KEYUP), vk, flags, GetTickCount(), {0, 0}};
  CMessageQueue::Get().Post(msg);
}

// Named keys are tried first, ignoring case; then a single letter or digit. Null, empty and
// unknown names give 0.
UINT PlatformInputKeyByName(const char* name) {
  if (!name) return 0;
  for (const KeyName& k : kKeyNames) {
    if (strcasecmp(name, k.name) == 0) return k.vk;
  }
  if (name[0] && !name[1]) {
    char c = name[0];
    // Virtual key codes for letters equal the ASCII capitals, so "a" and "A" both give 0x41.
    if (c >= 'a' && c <= 'z') return static_cast<UINT>(c - 'a' + 'A');
    if ((c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9')) return static_cast<UINT>(c);
  }
  return 0;
}
