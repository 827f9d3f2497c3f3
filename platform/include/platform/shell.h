// The device shell's full-screen call.
#pragma once

#include "platform/types.h"

#define SHFS_SHOWTASKBAR 0x0001
#define SHFS_HIDETASKBAR 0x0002
#define SHFS_SHOWSIPBUTTON 0x0004
#define SHFS_HIDESIPBUTTON 0x0008
#define SHFS_SHOWSTARTICON 0x0010
#define SHFS_HIDESTARTICON 0x0020

// There is no taskbar here: the window already covers the whole emulated
// screen. Records the state and returns TRUE for a valid window.
BOOL SHFullScreen(HWND window, DWORD state);
