// The game screens the kits make: Classic, championship and tournament
// games play on the Classic screen.
#include <new>

#include "game/kits/ChampionshipKit.h"
#include "game/kits/ClassicKit.h"
#include "game/kits/TournamentKit.h"
#include "game/screens/ClassicScreen.h"

namespace {
CGameScreen* WithLevel(CGameScreen* screen, int level) {
  if (screen) screen->ApplyLevel(level);
  return screen;
}
}  // namespace

CGameScreen* CGameKit::CreateScreen() { return WithLevel(new (std::nothrow) CGameScreen(), nLevel); }

CGameScreen* CClassicKit::CreateScreen() { return WithLevel(new (std::nothrow) CClassicScreen(nLevel), nLevel); }

CGameScreen* CChampionshipKit::CreateScreen() {
  return WithLevel(new (std::nothrow) CClassicScreen(nLevel), nLevel);
}

CGameScreen* CTournamentKit::CreateScreen() { return WithLevel(new (std::nothrow) CClassicScreen(nLevel), nLevel); }
