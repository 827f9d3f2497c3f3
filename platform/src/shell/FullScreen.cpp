// The device shell's full-screen call: the emulated screen has no taskbar,
// input-panel button or start icon, so only the window is checked.
#include "platform/shell.h"
#include "platform/window.h"

BOOL SHFullScreen(HWND window, DWORD) { return IsWindow(window); }
