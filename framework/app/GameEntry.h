// What the shell calls of the program, in this order: registerScreens first
// (every screen library registers its slots' factories), getWindowNames
// before the window exists, startUp once the window and display are open (it
// creates the surface and makes the first screen current), shutDown after
// the message loop. The program fills the table and hands it to RunShell
// from its WinMain, so the shell links against nothing above it.
#pragma once

#include "framework/app/WindowConfig.h"
#include "platform/display.h"

class CApplication;

struct SGameEntry {
  void (*registerScreens)();
  void (*getWindowNames)(CApplication* app, WindowConfig* config);
  void (*startUp)(CApplication* app, GXDisplayProperties* displayProperties);
  void (*shutDown)(CApplication* app);
};

// The whole program run of WinMain: single-instance check, main window,
// display and input, the game's start-up, the message loop and the shutdown.
int RunShell(const SGameEntry& game, HINSTANCE instance, HINSTANCE previous, LPWSTR commandLine, int showCommand);
