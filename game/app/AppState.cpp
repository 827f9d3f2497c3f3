/*
 * Replaces the owned game kit, first clearing the current-kit pointer if it names the old one, so
 * it never dangles.
 */
#include "game/app/AppState.h"

#include "framework/skin/Skin.h"
#include "game/kits/GameKit.h"

CAppState g_appState;
WCHAR g_szInstallDir[INSTALL_DIR_CHARS] = {};

CAppState::CAppState() = default;

CAppState::~CAppState() = default;

CGameKit* CAppState::ReplaceKit(CGameKit* newKit) {
  if (GetCurrentKit() == kit.Get()) SetCurrentKit(nullptr);
  kit.Replace(newKit);
  SetCurrentKit(newKit);
  return newKit;
}
