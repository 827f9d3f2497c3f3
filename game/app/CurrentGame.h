// The game in the application state as the menus and the online screens see
// it: whether one is in progress, starting a new one, abandoning it. They
// reach the game screen only through these.
#pragma once

// Whether the application state holds a game screen with a game in progress.
bool IsGameInProgress();

// A new game of mode 0 Classic, 1 Bomber or 2 Jumper: the mode's skin, board
// and kit, a new model with the mode's options and scores, and a new game
// screen that begins the game and is made current. Other modes do nothing.
void StartNewGame(int mode);

// The game is abandoned, not ended: no game-over, no scores.
void AbandonGame();
