// Font files that the game brings along in its install folder.
#include "file/RegularFile.h"
#include "gdi/FontLibrary.h"
#include "gdi/GdiObjects.h"
#include "platform/device.h"
#include "types/ApiBoundary.h"

#include <string>

using namespace kolva::gdi;

int AddFontResourceW(LPCWSTR path) {
  return platform::ApiBoundary<int>(0, [&]() -> int {
    std::string host;
    if (!path || !PlatformMapDevicePath(path, &host)) return 0;
    // The font library's own open would block on a FIFO.
    if (!platform::NoneOrRegular(host)) return 0;
    std::lock_guard<std::recursive_mutex> lock(Lock());
    return AddFontFile(host);
  });
}

BOOL RemoveFontResourceW(LPCWSTR path) {
  return platform::ApiBoundary<BOOL>(FALSE, [&]() -> BOOL {
    std::string host;
    if (!path || !PlatformMapDevicePath(path, &host)) return FALSE;
    std::lock_guard<std::recursive_mutex> lock(Lock());
    return RemoveFontFile(host) ? TRUE : FALSE;
  });
}
