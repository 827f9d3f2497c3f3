// The SDL window host: host events into the queue, the host window's state,
// and message boxes as real dialogs.
#pragma once

#include <SDL.h>

#include <atomic>

#include "window/Host.h"

namespace kolva {

class CSdlHost : public CWindowHost {
 public:
  bool Start();
  void Stop();

  void Pump() override;
  void Idle(DWORD waitMs) override;
  void Wake() override;
  void WindowShown(WindowRecord* r) override;
  bool WindowMinimized(WindowRecord* r) override;
  void WindowRestored(WindowRecord* r) override;
  void WindowRaised(WindowRecord* r) override;
  void WindowHidden(WindowRecord* r) override;
  int MessageBox(const WCHAR* text, const WCHAR* caption, UINT type) override;

 private:
  void Handle(const SDL_Event& e);
  void HandleButton(const SDL_MouseButtonEvent& e);
  void HandleWindowEvent(const SDL_WindowEvent& e);
  void ToCanvas(int wx, int wy, int* x, int* y);
  Uint32 wakeEvent_ = 0;
  std::atomic<bool> started_{false};
  std::atomic<bool> wakePending_{false};
};

}  // namespace kolva
