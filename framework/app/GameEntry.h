// The game's three entry points that the shell calls: GetWindowNames before
// the window exists, StartUp once the window and display are open (it
// creates the surface and makes the first screen current), ShutDown after
// the message loop.
#pragma once

#include "framework/app/WindowConfig.h"
#include "platform/display.h"

class CApplication;

void GetWindowNames(CApplication* app, WindowConfig* config);
void StartUp(CApplication* app, GXDisplayProperties* displayProperties);
void ShutDown(CApplication* app);
