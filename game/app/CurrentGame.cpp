#include "game/app/CurrentGame.h"

#include <new>

#include "framework/skin/Skin.h"
#include "framework/ui/Delivery.h"
#include "game/app/AppState.h"
#include "game/board/PaintSources.h"
#include "game/kits/BomberKit.h"
#include "game/kits/ClassicKit.h"
#include "game/kits/JumperKit.h"
#include "game/model/GameModel.h"
#include "game/screens/GameScreen.h"

namespace {

// Per game mode: the skin and the kit.
CSkin* SkinOfMode(int mode) {
  switch (mode) {
    case 1:
      return g_appState.bomberSkin.Get();
    case 2:
      return g_appState.jumperSkin.Get();
    default:
      return g_appState.classicSkin.Get();
  }
}

CGameKit* NewKitOfMode(int mode) {
  switch (mode) {
    case 1:
      return new (std::nothrow) CBomberKit();
    case 2:
      return new (std::nothrow) CJumperKit();
    default:
      return new (std::nothrow) CClassicKit();
  }
}

}  // namespace

bool IsGameInProgress() {
  CGameScreen* screen = GetCurrentGameScreen();
  return screen && screen->IsGameActive();
}

void StartNewGame(int mode) {
  if (mode < 0 || mode > 2) return;
  SetSkinInUse(SkinOfMode(mode));
  g_appState.boardGeometry.SetBoardRectOf(mode);
  CGameKit* kit = g_appState.ReplaceKit(NewKitOfMode(mode));
  if (!kit) return;
  delete GetGameModel();
  SetGameModel(kit->CreateModel());
  CGameModel* model = GetGameModel();
  if (!model) return;
  g_appState.settingsFile.LoadModeOptions(mode);
  g_appState.settingsFile.LoadCommonOptions();
  g_appState.settingsFile.LoadScores(mode);
  g_appState.gameScreen.Delete();
  CGameScreen* screen = kit->CreateScreen();
  g_appState.gameScreen.Replace(screen);
  if (!screen) return;
  FlushInput();
  model->SetGameScreen(screen->GetView());
  screen->BeginGame();
  screen->Activate();
}

void AbandonGame() {
  if (CGameScreen* screen = GetCurrentGameScreen()) screen->SetGameActive(0);
}
