// The framework's window messages to screens and widgets, and the widgets'
// notification codes (the high 16 bits of UIM_NOTIFY's WPARAM).
#pragma once

#include "platform/window.h"

// UI messages, all above WM_USER.
constexpr UINT UIM_NOTIFY = 1025;  // WPARAM code << 16 | widget id; LPARAM the screen
constexpr UINT UIM_SHOWN = 1026;   // LPARAM the previously current screen, or 0
constexpr UINT UIM_HIDDEN = 1027;
constexpr UINT UIM_FOCUS_IN = 1030;         // widget: stylus moved onto it; screen: window gained focus
constexpr UINT UIM_FOCUS_OUT = 1031;        // widget: stylus left it; screen: window lost focus / minimised
constexpr UINT UIM_KEY = 1032;              // WPARAM the on-screen key's code
constexpr UINT UIM_PASSWORD_REVEAL = 1033;  // WPARAM 0 shows the last typed character, else hides it

// Widget notification codes.
constexpr WORD UIN_CARET_PLACED = 4;
constexpr WORD UIN_TEXT_CHANGED = 7;
constexpr WORD UIN_PRESSED = 100;
constexpr WORD UIN_RELEASED = 101;
constexpr WORD UIN_FOCUS_IN = 103;
constexpr WORD UIN_FOCUS_OUT = 104;
constexpr WORD UIN_CLICKED = 200;
constexpr WORD UIN_TOGGLED = 250;
constexpr WORD UIN_OPTION_CHANGED = 260;
constexpr WORD UIN_TAPPED = 1000;
constexpr WORD UIN_STATE_ECHO = 1800;
