// kolva-regsvr [-u] [--device DIR] path/to/library.so
//
// Loads the server library and calls its DllRegisterServer (or, with -u,
// DllUnregisterServer), which writes (or removes) its class keys in the
// registry of the device root.
#include <cstdio>
#include <cstring>
#include <string>

#include "ServerRegistration.h"
#include "platform/device.h"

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
  std::string error;
  if (!CallServerRegistration(library, unregister, &error)) {
    std::fprintf(stderr, "kolva-regsvr: %s\n", error.c_str());
    return 1;
  }
  std::printf("kolva-regsvr: %s in %s succeeded\n", unregister ? "DllUnregisterServer" : "DllRegisterServer",
              library);
  return 0;
}
