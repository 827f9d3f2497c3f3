// The way back from a screen that has no screen of its own to return to.
#pragma once

class CScreen;

// Returns to a new main menu (the menu is built afresh on every visit).
void ReturnToMainMenu();
// Drops queued input, then returns to the game screen when `cameFrom` is
// it, otherwise to a new main menu.
void ReturnToGameOrMenu(CScreen* cameFrom);
