/*
 * Keeps the single input state, created on first use, and resets parts of it when screens change.
 */
#include "framework/app/InputState.h"

InputState& TheInputState() {
  static InputState state;
  return state;
}

void IgnoreMouseUntilPenDown() { TheInputState().mouseWaitsForPenDown = true; }

void ForgetHoverScreen(CScreen* screen) {
  InputState& s = TheInputState();
  if (s.hoverScreen != screen) return;
  s.hoverScreen = nullptr;
  s.hoverId = -1;
}
