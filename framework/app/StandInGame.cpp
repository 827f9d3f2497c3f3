// Stand-in for the game's start-up and shutdown until the game provides its
// own GetWindowNames, StartUp and ShutDown: it takes the game's window names
// and shows one plain screen. Remove this file when the game's versions land.
#include "framework/app/Application.h"
#include "framework/app/GameEntry.h"
#include "framework/app/StandInScreen.h"

namespace {
CStandInScreen* s_screen = nullptr;
}  // namespace

void GetWindowNames(CApplication*, WindowConfig* config) {
  config->title = u"Kolva";
  config->className = u"Class Kolva. Tarvix.";
}

void StartUp(CApplication*, GXDisplayProperties*) {
  s_screen = new CStandInScreen();
  s_screen->Activate();
}

void ShutDown(CApplication*) {
  delete s_screen;
  s_screen = nullptr;
}
