// kolva-drive: runs the program on the headless backend from a script.
//   kolva-drive [--device DIR] [--script FILE]   (the script is read from standard input without --script)
// Prints "screen <id>" whenever a screen becomes current and, at the end,
// "exit <status>"; its own exit status is the program's (2 for a bad script).
#include <cstdio>
#include <cstring>

#include "Script.h"
#include "framework/app/Application.h"
#include "framework/ui/Screen.h"
#include "platform/backend.h"
#include "platform/entry.h"
#include "platform/resource.h"
#include "platform/window.h"

namespace {
CScript* s_script = nullptr;

BOOL NextStep() { return s_script->Step() ? TRUE : FALSE; }

void PrintSwitch(CScreen* screen) {
  if (!screen) return;
  printf("screen %d\n", screen->GetId());
  fflush(stdout);
}

int Usage() {
  fprintf(stderr, "usage: kolva-drive [--device DIR] [--script FILE]\n");
  return 2;
}
}  // namespace

int main(int argc, char** argv) {
  const char* device = nullptr;
  const char* scriptPath = nullptr;
  for (int i = 1; i < argc; ++i) {
    if (strcmp(argv[i], "--device") == 0 && i + 1 < argc) {
      device = argv[++i];
    } else if (strcmp(argv[i], "--script") == 0 && i + 1 < argc) {
      scriptPath = argv[++i];
    } else {
      return Usage();
    }
  }
  FILE* input = scriptPath ? fopen(scriptPath, "r") : stdin;
  if (!input) {
    fprintf(stderr, "kolva-drive: cannot read %s\n", scriptPath);
    return 2;
  }
  if (!PlatformStart(device, "headless")) return 2;
  CScript script(input);
  s_script = &script;
  if (InstallGameCommands) InstallGameCommands(&script);
  SetScreenSwitchObserver(PrintSwitch);
  PlatformSetIdleHook(NextStep);
  int status = WinMain(GetModuleHandleW(nullptr), nullptr, const_cast<LPWSTR>(u""), SW_SHOW);
  PlatformSetIdleHook(nullptr);
  PlatformFinish();
  if (input != stdin) fclose(input);
  if (script.Status() != 0) status = script.Status();
  printf("exit %d\n", status);
  return status;
}
