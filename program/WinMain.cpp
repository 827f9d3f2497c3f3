// The game program: the shell run with the game's entry points, after every
// screen library has registered how to make the screens of its slots. The
// game library's own screens open each other directly.
#include "framework/app/GameEntry.h"
#include "game/app/GameEntry.h"
#include "menus/MenuScreens.h"
#include "online/OnlineScreens.h"
#include "platform/entry.h"

namespace {
void RegisterScreens() {
  RegisterMenuScreens();
  RegisterOnlineScreens();
}

constexpr SGameEntry kGame{RegisterScreens, GetWindowNames, StartUp, ShutDown};
}  // namespace

int WINAPI WinMain(HINSTANCE instance, HINSTANCE previous, LPWSTR commandLine, int showCommand) {
  return RunShell(kGame, instance, previous, commandLine, showCommand);
}
