// A test that runs the headless main window's message queue itself.
#pragma once

#include <gtest/gtest.h>

#include "platform/window.h"

class LoopTest : public ::testing::Test {
 protected:
  // Drops what is waiting; paint requests are validated, not drawn.
  static void Drain() {
    MSG msg;
    while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
      if (msg.message == WM_PAINT) ValidateRect(msg.hwnd, nullptr);
    }
  }

  // Runs the loop until nothing is waiting (timers only when due).
  static void Pump() {
    MSG msg;
    while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
      TranslateMessage(&msg);
      DispatchMessageW(&msg);
    }
  }
};
