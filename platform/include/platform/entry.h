// The program's entry: the process entry point (platform/entry) and the test
// driver prepare the device and the backend, then call the program's WinMain.
#pragma once

#include "platform/types.h"

// Supplied by the program.
int WINAPI WinMain(HINSTANCE instance, HINSTANCE previous, LPWSTR commandLine, int showCommand);

// Sets the device root (null keeps the default) and chooses the backend
// (null: KOLVA_VIDEO, else by the host display). Writes the reason to
// standard error and returns FALSE when either fails.
BOOL PlatformStart(const char* deviceRoot, const char* video);
// Whether this process brought a window of another process to the front
// (a second copy of the program handing over to the first).
BOOL PlatformRaisedOtherProcess(void);
// Closes the backend after WinMain returned.
void PlatformFinish(void);
