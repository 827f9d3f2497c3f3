// The input dispatcher: stylus and keys to widgets and screens.
#pragma once

#include "platform/window.h"

class CApplication;
class CScreen;

// Pauses of this length or longer before an input repaint the screen first.
constexpr DWORD kIdleRepaintMs = 10000;

// handled is set to 1 when a widget's notification took the message or the
// screen said so; the result is the widget's or the screen's.
LRESULT DispatchInput(CApplication* app, CApplication* widgetsApp, CScreen* screen, UINT message, WPARAM wParam,
                      LPARAM lParam, int* handled);
