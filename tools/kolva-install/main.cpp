// kolva-install install|remove [--device DIR] [--service HOST[:PORT]]
//
// Does on a device root what the device's cabinet installer did for the
// game: loads the setup library (libinstavik.so beside this program) and
// follows its hooks' answers; copies the game's device files; writes the
// install folder's registry value; registers the transport server
// (libnetrelay.so beside this program); with --service, points the device
// at a score service. A removal undoes the registry values and the
// registration. The hooks' question, when the game will not close, is a
// message box (scripted on the headless backend).
#include <cstdio>
#include <cstring>
#include <string>

#include "ServiceAddress.h"
#include "SetupLibrary.h"
#include "Steps.h"
#include "platform/backend.h"
#include "platform/com.h"
#include "platform/device.h"
#include "platform/strings.h"

namespace {

int Usage() {
  std::fprintf(stderr, "usage: kolva-install install|remove [--device DIR] [--service HOST[:PORT]]\n");
  return 2;
}

std::string ProgramFolder() {
  WCHAR path[4096] = {};
  if (!GetModuleFileNameW(nullptr, path, 4096)) return ".";
  std::string text = WideToUtf8(path);
  return text.substr(0, text.rfind('/'));
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) return Usage();
  const bool install = std::strcmp(argv[1], "install") == 0;
  if (!install && std::strcmp(argv[1], "remove") != 0) return Usage();
  const char* device = nullptr;
  const char* serviceText = nullptr;
  for (int i = 2; i < argc; ++i) {
    if (std::strcmp(argv[i], "--device") == 0 && i + 1 < argc) {
      device = argv[++i];
    } else if (install && std::strcmp(argv[i], "--service") == 0 && i + 1 < argc) {
      serviceText = argv[++i];
    } else {
      return Usage();
    }
  }
  ServiceAddress service;
  std::string error;
  if (serviceText && !ParseServiceAddress(serviceText, &service, &error)) {
    std::fprintf(stderr, "kolva-install: --service: %s\n", error.c_str());
    return 2;
  }
  if (device && !PlatformSetDeviceRoot(device)) {
    std::fprintf(stderr, "kolva-install: cannot use the device folder %s\n", device);
    return 1;
  }
  const std::string folder = ProgramFolder();
  CSetupLibrary setup;
  if (!setup.Load(folder + "/libinstavik.so", &error)) {
    std::fprintf(stderr, "kolva-install: %s\n", error.c_str());
    return 1;
  }
  const std::string netrelay = folder + "/libnetrelay.so";
  // The backend starts with the first message box, if one is needed; the
  // wait for a running game before it runs on real time.
  int status = install ? InstallGame(setup, {KOLVA_DEVICE_FILES, netrelay, serviceText ? &service : nullptr})
                       : RemoveGame(setup, netrelay);
  PlatformVideoShutdown();
  return status;
}
