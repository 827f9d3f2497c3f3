// The game screens the kits make: Classic, championship and tournament
// games play on the Classic screen.
#include <new>

#include "game/kits/ChampionshipKit.h"
#include "game/kits/ClassicKit.h"
#include "game/kits/TournamentKit.h"
#include "game/screens/ClassicScreen.h"

namespace {
template <class TScreen>
CGameScreen* MakeScreen(int level) {
  TScreen* screen = new (std::nothrow) TScreen(level);
  if (screen) screen->ApplyLevel(level);
  return screen;
}

template <>
CGameScreen* MakeScreen<CGameScreen>(int level) {
  CGameScreen* screen = new (std::nothrow) CGameScreen();
  if (screen) screen->ApplyLevel(level);
  return screen;
}
}  // namespace

CGameScreen* CGameKit::CreateScreen() { return MakeScreen<CGameScreen>(nLevel); }

CGameScreen* CClassicKit::CreateScreen() { return MakeScreen<CClassicScreen>(nLevel); }

CGameScreen* CChampionshipKit::CreateScreen() { return MakeScreen<CClassicScreen>(nLevel); }

CGameScreen* CTournamentKit::CreateScreen() { return MakeScreen<CClassicScreen>(nLevel); }
