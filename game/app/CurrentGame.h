// The game in the application state as the menus and the online screens see
// it: whether one is in progress, starting a new one, abandoning it. They
// reach the game screen only through these.
#pragma once

#include "platform/types.h"

class CGameKit;

// Whether the application state holds a game screen with a game in progress.
bool IsGameInProgress();

// A new game of mode 0 Classic, 1 Bomber or 2 Jumper: the mode's skin, board
// and kit, a new model with the mode's options and scores, and a new game
// screen that begins the game and is made current. Other modes do nothing.
void StartNewGame(int mode);

// A new game of the current kit's type at `level`, with these previews and
// the type's stored common options and scores, made current; the kit stays.
void RestartGameAtLevel(int level, bool showNextBalls, bool showNextPositions);

// A new championship game at `level` on the Classic skin and board, begun
// but not made current (the caller shows it).
void StartChampionshipGame(int level);

// A new game of tournament `id` called `name` with the current kit (the
// tournament kit the login installed) on the Classic skin and board, begun
// with the stored sound and animation options and made current.
void StartTournamentGame(int id, const WCHAR* name);

// The game is abandoned, not ended: no game-over, no scores.
void AbandonGame();

// A new kit of game type 0 Classic, 1 Bomber, 2 Jumper or 3 championship at
// level 0; null for another type or when memory runs out.
CGameKit* NewKitOfType(int type);
