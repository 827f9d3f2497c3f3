// The main window: its class, creation, window procedure and the rotation
// of stylus coordinates on a turned display.
#pragma once

#include "framework/app/WindowConfig.h"
#include "platform/window.h"

class CApplication;

// SHFullScreen state of the main window: hide the taskbar, the input-panel
// button and the start icon.
constexpr DWORD kFullScreenState = 42;

ATOM RegisterMainClass(HINSTANCE instance, const WindowConfig* config);
HWND CreateMainWindow(CApplication* app, HINSTANCE instance, const WindowConfig* config, int showCommand);
LRESULT CALLBACK MainWndProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
// False drops the message. Reads the rotation angle on WM_SIZE,
// WM_SETTINGCHANGE and WM_CREATE and turns stylus points by it.
bool PreprocessMessage(UINT* message, WPARAM* wParam, LPARAM* lParam);
// HKLM "\System\GDI\Rotation" value "Angle"; 0 when missing.
DWORD ReadRotationAngle();
// A stylus point of a display turned by angle (90 or 270; others leave it)
// in portrait coordinates: 270 gives (cy - 1 - y, x), 90 gives (y, cx - 1 - x),
// so that the far edges land on 0..cy-1 and 0..cx-1.
LPARAM RotateStylusPoint(int angle, int cx, int cy, LPARAM point);
// The angle in force (tests).
int CurrentRotationAngle();
