/*
 * Adds nothing to the base surface but a constructor passing on the display properties.
 */
#include "game/board/GameSurface.h"

CGameSurface::CGameSurface(const GXDisplayProperties& props) : CDrawSurface(props) {}

CGameSurface::~CGameSurface() = default;
