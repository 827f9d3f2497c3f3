// Window timers bound to a widget or a screen: the id carries the owner's id
// in the low 16 bits and the timer number in the high 16 bits; the owner
// gets WM_TIMER with the number in WPARAM while it is on the current screen.
// A widget timer reaches only the widget that started it, never another
// widget of the same id on whatever screen is current.
#pragma once

#include "platform/window.h"

class CApplication;
class CScreen;
class CWidget;

// The timer id of an owner and number; 0 when either does not fit 16 bits.
UINT_PTR OwnerTimerId(int ownerId, UINT number);
UINT_PTR StartWidgetTimer(CApplication* app, CWidget* widget, UINT number, UINT periodMs);
bool StopWidgetTimer(CApplication* app, CWidget* widget, UINT number);
// Kills every timer the widget started (its screen is hidden or it goes).
void StopAllWidgetTimers(CApplication* app, CWidget* widget);
UINT_PTR StartScreenTimer(CApplication* app, CScreen* screen, UINT number, UINT periodMs);
bool StopScreenTimer(CApplication* app, CScreen* screen, UINT number);
void CALLBACK WidgetTimerProc(HWND window, UINT message, UINT_PTR id, DWORD time);
void CALLBACK ScreenTimerProc(HWND window, UINT message, UINT_PTR id, DWORD time);
