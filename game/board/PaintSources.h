// What every painter function draws by: the skin of the game type in play
// and the board geometry. Both belong to the application state; the game
// starters point the painter at them, so neither is owned here.
#pragma once

class CSkin;
class CBoardGeometry;

CSkin* GetSkinInUse();
void SetSkinInUse(CSkin* skin);
CBoardGeometry* GetPaintGeometry();
void SetPaintGeometry(CBoardGeometry* geometry);
