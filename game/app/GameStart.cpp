/*
 * Makes kits by game type and renews the model and screen that a game runs on. RenewGameModel
 * comes before RenewGameScreen, which needs the new model to give it the new screen's view. The
 * kit passed in stays the caller's.
 */
#include "game/app/GameStart.h"

#include <new>

#include "game/app/AppState.h"
#include "game/kits/BomberKit.h"
#include "game/kits/ChampionshipKit.h"
#include "game/kits/ClassicKit.h"
#include "game/kits/GameType.h"
#include "game/kits/JumperKit.h"
#include "game/model/GameModel.h"
#include "game/screens/GameScreen.h"

CGameKit* NewKitOfType(int type) {
  switch (type) {
    case GAME_CLASSIC:
      return new (std::nothrow) CClassicKit();
    case GAME_BOMBER:
      return new (std::nothrow) CBomberKit();
    case GAME_JUMPER:
      return new (std::nothrow) CJumperKit();
    case GAME_CHAMPIONSHIP:
      return new (std::nothrow) CChampionshipKit();
    default:
      return nullptr;
  }
}

CGameModel* RenewGameModel(CGameKit* kit) {
  delete GetGameModel();
  // Cleared at once so that neither CreateModel nor a caller without a kit is handed the deleted
  // model.
  SetGameModel(nullptr);
  if (kit) SetGameModel(kit->CreateModel());
  return GetGameModel();
}

CGameScreen* RenewGameScreen(CGameKit* kit, CGameModel* model) {
  g_appState.gameScreen.Delete();
  if (!kit) return nullptr;
  CGameScreen* screen = kit->CreateScreen();
  g_appState.gameScreen.Replace(screen);
  if (screen && model) model->SetGameScreen(screen->GetView());
  return screen;
}
