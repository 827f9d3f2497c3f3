// The dispatcher's state, touched on the user-interface thread only: the
// time of the last input, the widget the stylus was last over, and whether
// mouse input waits for the next pen-down after a screen switch.
#pragma once

#include "platform/types.h"

class CScreen;

struct InputState {
  DWORD lastInput = 0;
  CScreen* hoverScreen = nullptr;
  int hoverId = -1;
  bool mouseWaitsForPenDown = false;
};

InputState& TheInputState();
// After a screen switch, mouse messages are dropped until the next pen-down.
void IgnoreMouseUntilPenDown();
// A screen being deleted stops being the hover screen, so that a new screen
// at the same address does not inherit its hover widget.
void ForgetHoverScreen(CScreen* screen);
