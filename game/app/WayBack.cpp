/*
 * Picks the screen to return to by comparing cameFrom with the game screen slot, so the pointer is
 * never dereferenced and may be null.
 */
#include "game/app/WayBack.h"

#include "framework/ui/Delivery.h"
#include "framework/ui/Screen.h"
#include "game/app/AppState.h"

void ReturnToMainMenu() {
  if (CScreen* menu = g_appState.mainMenu.NewScreen()) menu->Activate();
}

void ReturnToGameOrMenu(CScreen* cameFrom) {
  FlushInput();
  CScreen* game = g_appState.gameScreen.Get();
  if (game && cameFrom == game) {
    game->Activate();
    return;
  }
  ReturnToMainMenu();
}
