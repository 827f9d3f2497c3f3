// Choosing and creating the device root.
#include <sys/stat.h>

#include <atomic>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <list>
#include <mutex>
#include <string>

#include "device/DeviceRoot.h"
#include "platform/device.h"
#include "types/ApiBoundary.h"

namespace platform {
namespace {

// Guards g_roots and g_current; the generation is atomic and is read without it.
std::mutex g_lock;
// Every root ever used stays allocated, so returned pointers stay valid.
std::list<std::string> g_roots;
// Null until a root is set or first asked for. It points into the list, whose elements do not move
// when more are added.
const std::string* g_current = nullptr;
// Rises with each successful PlatformSetDeviceRoot, so code that keeps something derived from the
// root can tell that it is stale. Settling on the default root does not raise it.
std::atomic<unsigned> g_generation{1};

// KOLVA_DEVICE is used as given; the other choices get a kolva/device subfolder. Empty variables
// count as unset.
std::string DefaultRoot() {
  const char* env = getenv("KOLVA_DEVICE");
  if (env && *env) return env;
  const char* xdg = getenv("XDG_DATA_HOME");
  if (xdg && *xdg) return std::string(xdg) + "/kolva/device";
  const char* home = getenv("HOME");
  return std::string(home && *home ? home : "/tmp") + "/.local/share/kolva/device";
}

// Absolute form of an existing folder.
std::string Absolute(const std::string& path) {
  char buf[PATH_MAX];
  // Fails for a path that does not exist, so callers run MakeFolders first; on failure the path is
  // kept as it was.
  if (realpath(path.c_str(), buf)) return buf;
  return path;
}

}  // namespace

bool MakeFolders(const std::string& path) {
  if (path.empty()) return false;
  std::string part;
  size_t pos = 0;
  while (pos != std::string::npos) {
    // Searching from pos + 1 steps over a leading slash: "/a/b" creates "/a" and then "/a/b".
    pos = path.find('/', pos + 1);
    part = path.substr(0, pos);
    if (part.empty()) continue;
    if (mkdir(part.c_str(), 0700) != 0 && errno != EEXIST) return false;
  }
  // EEXIST is also what mkdir reports for a plain file, so the end result must be checked to be a
  // folder.
  struct stat st;
  return stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

unsigned DeviceRootGeneration() { return g_generation.load(); }

}  // namespace platform

const char* PlatformDeviceRoot(void) {
  std::lock_guard<std::mutex> lock(platform::g_lock);
  if (!platform::g_current) {
    std::string root = platform::DefaultRoot();
    platform::MakeFolders(root);
    platform::g_roots.push_back(platform::Absolute(root));
    platform::g_current = &platform::g_roots.back();
  }
  return platform::g_current->c_str();
}

BOOL PlatformSetDeviceRoot(const char* path) {
  return platform::ApiBoundary<BOOL>(FALSE, [&]() -> BOOL {
    // Folders are made before anything changes, so a failure leaves the current root in force.
    if (!path || !*path || !platform::MakeFolders(path)) {
      SetLastError(ERROR_PATH_NOT_FOUND);
      return FALSE;
    }
    std::lock_guard<std::mutex> lock(platform::g_lock);
    platform::g_roots.push_back(platform::Absolute(path));
    platform::g_current = &platform::g_roots.back();
    platform::g_generation.fetch_add(1);
    return TRUE;
  });
}
