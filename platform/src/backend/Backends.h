// The video backends: each start function fills in its window host and
// display presenter, or returns false when it cannot start.
#pragma once

#include "display/Presenter.h"
#include "window/Host.h"

namespace kolva {

struct Backend {
  CWindowHost* host;
  CDisplayPresenter* presenter;
  // Called at the start of every Sleep on the user-interface thread.
  void (*beforeSleep)(void);
  void (*shutdown)(void);
};

bool StartHeadlessBackend(Backend* out);
bool StartSdlBackend(Backend* out);

struct VideoBootstrap {
  const char* name;
  bool (*start)(Backend* out);
};

inline constexpr VideoBootstrap kVideoBackends[] = {
    {"sdl", StartSdlBackend},
    {"headless", StartHeadlessBackend},
};

}  // namespace kolva
