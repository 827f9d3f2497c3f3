// What every painter function draws by: the skin of the game type in play
// and the board geometry, both kept by the application state record. The
// game starters set them; the painter only reads them.
#pragma once

class CSkin;
class CBoardGeometry;

// The skin in use (CAppState::pSkinInUse), null before a game type is set.
CSkin* GetSkinInUse();
void SetSkinInUse(CSkin* skin);
// The application state's board geometry; never null.
CBoardGeometry* GetPaintGeometry();
