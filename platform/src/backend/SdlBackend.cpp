#include "backend/Backends.h"
#include "display/sdl/SdlPresenter.h"
#include "window/sdl/SdlHost.h"

namespace kolva {

namespace {
CSdlHost g_host;
CSdlPresenter g_presenter;

// Keeps the host window responsive during the game's short sleeps without
// running any window procedure.
void KeepAlive() { SDL_PumpEvents(); }
void Shutdown() { g_host.Stop(); }
}  // namespace

bool StartSdlBackend(Backend* out) {
  if (!g_host.Start()) return false;
  out->host = &g_host;
  out->presenter = &g_presenter;
  out->beforeSleep = KeepAlive;
  out->shutdown = Shutdown;
  return true;
}

}  // namespace kolva
