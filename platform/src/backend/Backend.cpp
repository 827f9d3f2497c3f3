// Choosing the backend at start-up.
#include <atomic>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <string>

#include "backend/BackendTable.h"
#include "backend/Backends.h"
#include "platform/backend.h"
#include "platform/time.h"

using namespace kolva;

namespace {
// Recursive because PlatformVideoSelect calls SetBackendError, which takes the lock again, while
// holding it.
std::recursive_mutex g_lock;
Backend g_backend{nullptr, nullptr, nullptr, nullptr};
std::atomic<CWindowHost*> g_host{nullptr};
bool g_headless = false;
std::string g_error;

void BeforeSleep() {
  if (g_backend.beforeSleep) g_backend.beforeSleep();
  DisplayPresentIfDue();
}

// KOLVA_VIDEO wins, even if it names an unknown backend; otherwise a non-empty DISPLAY or
// WAYLAND_DISPLAY selects SDL. Empty variables count as unset.
const char* DefaultName() {
  const char* env = getenv("KOLVA_VIDEO");
  if (env && env[0]) return env;
  const char* x11 = getenv("DISPLAY");
  const char* wayland = getenv("WAYLAND_DISPLAY");
  return ((x11 && x11[0]) || (wayland && wayland[0])) ? "sdl" : "headless";
}
}  // namespace

BOOL PlatformVideoSelect(const char* name) {
  std::lock_guard<std::recursive_mutex> guard(g_lock);
  if (!name || !name[0]) name = DefaultName();
  const VideoBootstrap* bootstrap = FindBackend(kVideoBackends, name);
  if (!bootstrap) {
    SetBackendError(UnknownBackendMessage("video", name, kVideoBackends));
    return FALSE;
  }
  bool headless = bootstrap->start == StartHeadlessBackend;
  // The first successful choice is final. A later call starts nothing and only tells whether the
  // running backend is of the requested kind.
  if (g_host.load()) return g_headless == headless;
  Backend chosen{};
  if (!bootstrap->start(&chosen)) {
    SetBackendError(std::string("the \"") + name + "\" video backend cannot start");
    return FALSE;
  }
  g_backend = chosen;
  g_headless = headless;
  if (headless) PlatformClockUseVirtual(TRUE);
  PlatformSetSleepHook(BeforeSleep);
  // Published last: Host and Presenter read g_host without the lock, and a non-null value tells
  // them that g_backend is filled in.
  g_host = chosen.host;
  return TRUE;
}

BOOL PlatformVideoIsHeadless(void) {
  // Forces a choice if none was made yet, so that g_headless has a meaning.
  kolva::Host();
  return g_headless;
}

void PlatformVideoShutdown(void) {
  std::lock_guard<std::recursive_mutex> guard(g_lock);
  if (!g_host.load()) return;
  // The hook goes first, so that later sleeps do not call into a backend that has been shut down.
  PlatformSetSleepHook(nullptr);
  if (g_backend.shutdown) g_backend.shutdown();
}

namespace kolva {

CWindowHost* Host() {
  CWindowHost* host = g_host.load();
  if (host) return host;
  // Without a host display (or when SDL cannot start) the headless backend runs.
  if (!PlatformVideoSelect(nullptr)) PlatformVideoSelect("headless");
  return g_host.load();
}

void HostWake() {
  CWindowHost* host = g_host.load();
  if (host) host->Wake();
}

CDisplayPresenter* Presenter() { return g_host.load() ? g_backend.presenter : nullptr; }

void SetBackendError(const std::string& text) {
  std::lock_guard<std::recursive_mutex> guard(g_lock);
  g_error = text;
}

}  // namespace kolva

const char* PlatformBackendError(void) {
  std::lock_guard<std::recursive_mutex> guard(g_lock);
  // The pointer leads into g_error, so the next SetBackendError can invalidate it; copy the text
  // to keep it.
  return g_error.c_str();
}

namespace kolva {}  // namespace kolva
