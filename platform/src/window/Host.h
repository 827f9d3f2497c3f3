// What the window layer asks of its backend (SDL or headless): host events,
// waiting when nothing is due, the host window's state and message boxes.
#pragma once

#include "platform/window.h"
#include "window/WindowTable.h"

namespace kolva {

class CWindowHost {
 public:
  virtual ~CWindowHost() = default;
  // Moves waiting host events into the queue without waiting.
  virtual void Pump() {}
  // Nothing is due: wait at most waitMs (0xFFFFFFFF: no timer pending) for
  // something to happen.
  virtual void Idle(DWORD waitMs) = 0;
  // Any thread: something was posted; end an Idle wait.
  virtual void Wake() {}
  // A top-level window was shown, minimised, restored, raised or hidden.
  virtual void WindowShown(WindowRecord*) {}
  // Minimising answers whether the window is minimised now; false when that
  // waits for the window system, which reports it through HostMinimized.
  virtual bool WindowMinimized(WindowRecord*) { return true; }
  virtual void WindowRestored(WindowRecord*) {}
  virtual void WindowRaised(WindowRecord*) {}
  virtual void WindowHidden(WindowRecord*) {}
  virtual int MessageBox(const WCHAR* text, const WCHAR* caption, UINT type) = 0;
};

// The running backend's host; the first call chooses the default backend.
CWindowHost* Host();
// Safe from any thread; does nothing before a backend runs.
void HostWake();

}  // namespace kolva
