// The process entry point of the game: kolva [--device DIR] [--video sdl|headless] [ARGS...]
// The remaining arguments become WinMain's command line.
#include <cstdio>
#include <cstring>
#include <string>

#include "platform/device.h"
#include "platform/entry.h"
#include "platform/resource.h"
#include "platform/strings.h"
#include "platform/window.h"

namespace {
void Usage() { fprintf(stderr, "usage: kolva [--device DIR] [--video sdl|headless] [ARGS...]\n"); }
}  // namespace

int main(int argc, char** argv) {
  const char* device = nullptr;
  const char* video = nullptr;
  std::string rest;
  for (int i = 1; i < argc; ++i) {
    // Tested before either option reads its value, so argv[++i] below stays inside argv: "kolva
    // --video" has argc 2 and i 1, and ends here with status 2.
    if ((strcmp(argv[i], "--device") == 0 || strcmp(argv[i], "--video") == 0) && i + 1 >= argc) {
      Usage();
      return 2;
    }
    if (strcmp(argv[i], "--device") == 0) {
      device = argv[++i];
    } else if (strcmp(argv[i], "--video") == 0) {
      video = argv[++i];
    } else if (strcmp(argv[i], "--help") == 0) {
      Usage();
      return 0;
    } else {
      // The space goes only between arguments, so "--video sdl a b" leaves "a b".
      if (!rest.empty()) rest += ' ';
      rest += argv[i];
    }
  }
  // Must precede WinMain, which needs the device root and backend; PlatformStart has already
  // printed the reason for a failure.
  if (!PlatformStart(device, video)) return 1;
  // A named string, since WinMain takes a writable pointer that must stay valid throughout the
  // call.
  std::u16string commandLine = Utf8ToWide(rest);
  int status = WinMain(GetModuleHandleW(nullptr), nullptr, commandLine.data(), SW_SHOW);
  if (PlatformRaisedOtherProcess()) {
    printf("kolva: already running for %s; brought that copy to the front\n", PlatformDeviceRoot());
  }
  PlatformFinish();
  return status;
}
