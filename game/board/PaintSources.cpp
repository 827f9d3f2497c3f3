#include "game/board/PaintSources.h"

namespace {
CSkin* g_pSkinInUse = nullptr;
CBoardGeometry* g_pGeometry = nullptr;
}  // namespace

CSkin* GetSkinInUse() { return g_pSkinInUse; }

void SetSkinInUse(CSkin* skin) { g_pSkinInUse = skin; }

CBoardGeometry* GetPaintGeometry() { return g_pGeometry; }

void SetPaintGeometry(CBoardGeometry* geometry) { g_pGeometry = geometry; }
