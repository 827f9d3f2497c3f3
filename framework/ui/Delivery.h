// The small routines that send UI messages to screens and widgets.
#pragma once

#include <cstdint>

#include "platform/window.h"

class CScreen;
class CWidget;

// The screen's OnMessage with the global application; a null handled pointer
// is replaced by a local one.
LRESULT SendToScreen(CScreen* screen, UINT message, WPARAM wParam, LPARAM lParam, BOOL* handled);
BOOL PostToMainWindow(UINT message, WPARAM wParam, LPARAM lParam);
// The widget's OnMessage with the global application. Without a code
// pointer, a code that the widget sets goes to the screen as UIM_NOTIFY.
LRESULT DeliverToWidget(CWidget* widget, CScreen* screen, UINT message, WPARAM wParam, LPARAM lParam,
                        uint16_t* code, uint32_t* consumed);
// UIM_NOTIFY for a non-zero code; 0 and nothing sent for code 0.
LRESULT NotifyScreen(CWidget* widget, CScreen* screen, uint16_t code, BOOL* handled);
// Drops every queued key and then every queued mouse message of the main
// window; 0.
int FlushInput();
// The WPARAM of UIM_NOTIFY.
WPARAM NotifyParam(uint16_t code, int widgetId);
