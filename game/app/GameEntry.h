// The game's side of the shell's entry points (see SGameEntry): window
// names, start-up in the order the splash needs and shutdown.
#pragma once

#include "framework/app/WindowConfig.h"
#include "platform/display.h"

class CApplication;

void GetWindowNames(CApplication* app, WindowConfig* config);
void StartUp(CApplication* app, GXDisplayProperties* displayProperties);
void ShutDown(CApplication* app);
