// Stylus and key input into the queue of the foreground window.
#include <strings.h>

#include <cstring>

#include "platform/input.h"
#include "platform/time.h"
#include "platform/window.h"
#include "window/MessageQueue.h"

using namespace kolva;

namespace {
// Turns stylus, button and key events into window messages stamped with the foreground window and
// the tick count, and posts them to the message queue. The stylus functions act as the left
// button, so presses and releases share PlatformInputButton and its record of held buttons. That
// record decides whether moves and releases are passed on at all.
WPARAM g_buttonsDown = 0;  // MK_ flags of the buttons held

// Going through SHORT keeps negative coordinates as 16-bit two's complement: x = -1, y = 2 packs
// to 0x0002FFFF.
LPARAM PointParam(int x, int y) {
  return static_cast<LPARAM>(
      MAKELPARAM(static_cast<WORD>(static_cast<SHORT>(x)), static_cast<WORD>(static_cast<SHORT>(y))));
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
    {"talk", VK_F3},     {"volup", VK_F6}, {"voldown", VK_F7}, {"left", VK_LEFT},
    {"right", VK_RIGHT}, {"up", VK_UP},    {"down", VK_DOWN},  {"return", VK_RETURN},
};

struct ButtonMessages {
  UINT down;
  UINT up;
  WPARAM mask;
};
// Indexed directly by the button number given to PlatformInputButton, so the order of the rows
// matters.
const ButtonMessages kButtons[] = {
    {WM_LBUTTONDOWN, WM_LBUTTONUP, MK_LBUTTON},
    {WM_RBUTTONDOWN, WM_RBUTTONUP, MK_RBUTTON},
    {WM_MBUTTONDOWN, WM_MBUTTONUP, MK_MBUTTON},
};
}  // namespace

void PlatformInputButton(int button, BOOL down, int x, int y) {
  if (button < 0 || button >= static_cast<int>(sizeof kButtons / sizeof kButtons[0])) return;
  const ButtonMessages& b = kButtons[button];
  if (down) {
    // A press without a window is not recorded, so its later release is dropped as well.
    if (!GetForegroundWindow()) return;
    g_buttonsDown |= b.mask;
    CMessageQueue::Get().Post(MouseMessage(b.down, g_buttonsDown, x, y));
    return;
  }
  if (!(g_buttonsDown & b.mask)) return;
  // Cleared before the window check, so a button does not stay held when the window went away. The
  // message then carries only the remaining buttons: with left and right down, releasing left
  // sends MK_RBUTTON alone.
  g_buttonsDown &= ~b.mask;
  if (!GetForegroundWindow()) return;
  CMessageQueue::Get().Post(MouseMessage(b.up, g_buttonsDown, x, y));
}

void PlatformInputStylusDown(int x, int y) { PlatformInputButton(PLATFORM_BUTTON_LEFT, TRUE, x, y); }

void PlatformInputStylusMove(int x, int y) {
  if (!g_buttonsDown || !GetForegroundWindow()) return;
  CMessageQueue::Get().PostMove(MouseMessage(WM_MOUSEMOVE, g_buttonsDown, x, y));
}

void PlatformInputStylusUp(int x, int y) { PlatformInputButton(PLATFORM_BUTTON_LEFT, FALSE, x, y); }

void PlatformInputKey(UINT vk, BOOL down, BOOL repeat) {
  HWND window = GetForegroundWindow();
  // PlatformInputKeyByName returns 0 for an unknown name, so passing that result on posts nothing.
  if (!window || vk == 0) return;
  // Repeat count 1; bit 30 = was down before, bit 31 = going up.
  LPARAM flags = down ? (repeat ? (1 | (1 << 30)) : 1) : static_cast<LPARAM>(0xC0000001u);
  MSG msg{window, static_cast<UINT>(down ? WM_KEYDOWN : WM_KEYUP), vk, flags, GetTickCount(), {0, 0}};
  CMessageQueue::Get().Post(msg);
}

UINT PlatformInputKeyByName(const char* name) {
  if (!name) return 0;
  for (const KeyName& k : kKeyNames) {
    if (strcasecmp(name, k.name) == 0) return k.vk;
  }
  if (name[0] && !name[1]) {
    char c = name[0];
    // Letter keys use the upper-case character as their code, so "a" and "A" both give 0x41.
    if (c >= 'a' && c <= 'z') return static_cast<UINT>(c - 'a' + 'A');
    if ((c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9')) return static_cast<UINT>(c);
  }
  return 0;
}
