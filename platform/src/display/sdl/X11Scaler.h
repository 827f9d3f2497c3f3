// Shows the frame in an X11 window scaled by the X server (the RENDER
// extension): the client keeps one 240 x 320 picture instead of a window-
// sized image, a few hundred kilobytes against megabytes at 3x.
#pragma once

#include <SDL.h>

#include <cstdint>
#include <memory>

namespace kolva {

class CX11Scaler {
 public:
  // Null when the window is not an X11 window or the server lacks RENDER.
  static std::unique_ptr<CX11Scaler> Create(SDL_Window* window, int width, int height);
  ~CX11Scaler();

  // False when the server refused; the caller then draws another way.
  bool Show(const uint16_t* pixels, int scale);

 private:
  struct State;
  explicit CX11Scaler(std::unique_ptr<State> state);
  std::unique_ptr<State> state_;
};

}  // namespace kolva
