// The application's one drawing surface, made by the game at start-up.
#pragma once

#include "framework/gfx/DrawSurface.h"

class CGameSurface : public CDrawSurface {
 public:
  explicit CGameSurface(const GXDisplayProperties& props);
  ~CGameSurface() override;
};
