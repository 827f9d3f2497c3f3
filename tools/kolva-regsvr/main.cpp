// kolva-regsvr [-u] [--device DIR] path/to/library.so
//
// Loads the server library and calls its DllRegisterServer (or, with -u,
// DllUnregisterServer), which writes (or removes) its class keys in the
// registry of the device root.
#include <cstdio>
#include <cstring>
#include <string>

#include "platform/com.h"
#include "platform/device.h"
#include "platform/strings.h"

namespace {

int Usage() {
  std::fprintf(stderr, "usage: kolva-regsvr [-u] [--device DIR] path/to/library.so\n");
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  bool unregister = false;
  const char* device = nullptr;
  const char* library = nullptr;
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "-u") == 0) {
      unregister = true;
    } else if (std::strcmp(argv[i], "--device") == 0 && i + 1 < argc) {
      device = argv[++i];
    } else if (argv[i][0] == '-' || library) {
      return Usage();
    } else {
      library = argv[i];
    }
  }
  if (!library) return Usage();
  if (device && !PlatformSetDeviceRoot(device)) {
    std::fprintf(stderr, "kolva-regsvr: cannot use the device folder %s\n", device);
    return 1;
  }
  // A name without a folder means the file here, not a search of the
  // library path.
  std::string path = std::strchr(library, '/') ? library : std::string("./") + library;
  HMODULE module = LoadLibraryW(Utf8ToWide(path).c_str());
  if (!module) {
    std::fprintf(stderr, "kolva-regsvr: cannot load %s\n", library);
    return 1;
  }
  const char* entry = unregister ? "DllUnregisterServer" : "DllRegisterServer";
  LPFNREGISTERSERVER call = reinterpret_cast<LPFNREGISTERSERVER>(GetProcAddress(module, entry));
  if (!call) {
    std::fprintf(stderr, "kolva-regsvr: %s has no %s\n", library, entry);
    FreeLibrary(module);
    return 1;
  }
  HRESULT hr = call();
  FreeLibrary(module);
  if (hr != S_OK) {
    std::fprintf(stderr, "kolva-regsvr: %s in %s failed (0x%08X)\n", entry, library, unsigned(hr));
    return 1;
  }
  std::printf("kolva-regsvr: %s in %s succeeded\n", entry, library);
  return 0;
}
