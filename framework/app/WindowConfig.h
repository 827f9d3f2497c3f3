// The main window's configuration, filled with defaults by WinMain and
// changed by the game's GetWindowNames.
#pragma once

#include "platform/types.h"

struct WindowConfig {
  int32_t x;
  int32_t y;
  int32_t width;
  int32_t height;
  uint32_t style;
  const WCHAR* title;
  const WCHAR* className;
};

// Defaults: 0, 0, 240, 320, WS_VISIBLE and the shell's own names.
extern const WCHAR kDefaultWindowTitle[];
extern const WCHAR kDefaultWindowClass[];
void FillDefaultWindowConfig(WindowConfig* config);
