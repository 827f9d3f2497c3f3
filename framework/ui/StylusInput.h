// The stylus and key messages that the standard widgets answer alike: any
// of the three buttons going down or up counts as the stylus.
#pragma once

#include "platform/input.h"
#include "platform/window.h"

inline bool IsStylusDown(UINT message) {
  return message == WM_LBUTTONDOWN || message == WM_RBUTTONDOWN || message == WM_MBUTTONDOWN;
}

inline bool IsStylusUp(UINT message) {
  return message == WM_LBUTTONUP || message == WM_RBUTTONUP || message == WM_MBUTTONUP;
}

inline bool IsReturnDown(UINT message, WPARAM wParam) { return message == WM_KEYDOWN && wParam == VK_RETURN; }
inline bool IsReturnUp(UINT message, WPARAM wParam) { return message == WM_KEYUP && wParam == VK_RETURN; }

// A rectangle given by position and size, inclusive.
inline RECT RectFromExtent(int x, int y, int w, int h) { return RECT{x, y, x + w - 1, y + h - 1}; }
