// Finding a running copy of the game and asking it to close.
#pragma once

#include "platform/types.h"

// The game's main window, by its class and title.
inline constexpr const WCHAR* kGameWindowClass = u"Class Kolva. Tarvix.";
inline constexpr const WCHAR* kGameWindowTitle = u"Kolva";
// How long a running game may take to close its window once asked: the
// login screens hold its thread for up to two seconds.
inline constexpr DWORD kGameCloseWaitMs = 5000;

// True when the game's window is open and still there kGameCloseWaitMs after it
// was asked to close (WM_CLOSE); false when there is none or it went.
bool FindRunningGame();
