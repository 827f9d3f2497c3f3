// The buttons of each message box type, shared by the dialog and the
// scripted answers.
#pragma once

#include "platform/window.h"

namespace kolva {

struct MessageBoxButton {
  int id;
  const char* label;
};

// Buttons of a type in display order; count receives their number (1 to 3).
const MessageBoxButton* MessageBoxButtons(UINT type, int* count);
// The answer of the default button (MB_DEFBUTTON1..3, clamped to the buttons).
int MessageBoxDefaultAnswer(UINT type);

}  // namespace kolva
