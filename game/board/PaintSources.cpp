/*
 * Reads and writes the skin and geometry held in the one global application state.
 */
#include "game/board/PaintSources.h"

#include "game/app/AppState.h"

CSkin* GetSkinInUse() { return g_appState.pSkinInUse; }

void SetSkinInUse(CSkin* skin) { g_appState.pSkinInUse = skin; }

CBoardGeometry* GetPaintGeometry() { return &g_appState.boardGeometry; }
