// Keys and the stylus.
//
// The stylus is the host's left mouse button, in canvas coordinates: WM_...
// mouse messages carry x in the low and y in the high 16 bits of LPARAM, both
// signed. The right and middle buttons give their own down and up messages.
// WM_MOUSEMOVE comes only while a button is down, and a move not yet
// retrieved is replaced by the next one. There are no double-clicks.
#pragma once

#include "platform/types.h"

// Virtual key codes. Letters and digits are their upper-case ASCII codes.
#define VK_LBUTTON 0x01
#define VK_BACK 0x08
#define VK_TAB 0x09
#define VK_RETURN 0x0D
#define VK_SHIFT 0x10
#define VK_CONTROL 0x11
#define VK_MENU 0x12
#define VK_ESCAPE 0x1B
#define VK_SPACE 0x20
#define VK_PRIOR 0x21
#define VK_NEXT 0x22
#define VK_END 0x23
#define VK_HOME 0x24
#define VK_LEFT 0x25
#define VK_UP 0x26
#define VK_RIGHT 0x27
#define VK_DOWN 0x28
#define VK_DELETE 0x2E
#define VK_F1 0x70
#define VK_F2 0x71
#define VK_F3 0x72
#define VK_F4 0x73
#define VK_F5 0x74
#define VK_F6 0x75
#define VK_F7 0x76
#define VK_F8 0x77
#define VK_PROCESSKEY 0xE5

// Mouse message WPARAM flags.
#define MK_LBUTTON 0x0001
#define MK_RBUTTON 0x0002
#define MK_MBUTTON 0x0010

// The host's mouse buttons.
#define PLATFORM_BUTTON_LEFT 0
#define PLATFORM_BUTTON_RIGHT 1
#define PLATFORM_BUTTON_MIDDLE 2

// Input from the host (the SDL backend) or the test driver, delivered to the
// foreground window. Coordinates are canvas pixels.
void PlatformInputStylusDown(int x, int y);
void PlatformInputStylusMove(int x, int y);
void PlatformInputStylusUp(int x, int y);
// Any button (PLATFORM_BUTTON_...) going down or up; the left one is the stylus.
void PlatformInputButton(int button, BOOL down, int x, int y);
// A key going down (repeat: held down, auto-repeating) or up.
void PlatformInputKey(UINT vk, BOOL down, BOOL repeat);
// The device key named by a driver script word: talk, volup, voldown, left,
// right, up, down, return, or one letter or digit. 0 when unknown.
UINT PlatformInputKeyByName(const char* name);
