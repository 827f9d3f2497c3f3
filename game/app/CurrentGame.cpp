#include "game/app/CurrentGame.h"

#include <new>

#include "framework/skin/Skin.h"
#include "framework/ui/Delivery.h"
#include "game/app/AppState.h"
#include "game/board/PaintSources.h"
#include "game/kits/BomberKit.h"
#include "game/kits/ChampionshipKit.h"
#include "game/kits/ClassicKit.h"
#include "game/kits/GameType.h"
#include "game/kits/JumperKit.h"
#include "game/model/GameModel.h"
#include "game/screens/GameScreen.h"

namespace {

// Per game mode: the skin.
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

// A new model made by the kit in place of the old one; null without a kit
// or memory.
CGameModel* RenewGameModel(CGameKit* kit) {
  delete GetGameModel();
  SetGameModel(nullptr);
  if (kit) SetGameModel(kit->CreateModel());
  return GetGameModel();
}

// A new game screen made by the kit in place of the old one, given to the
// model; null without memory (the slot is then empty).
CGameScreen* RenewGameScreen(CGameKit* kit, CGameModel* model) {
  g_appState.gameScreen.Delete();
  CGameScreen* screen = kit->CreateScreen();
  g_appState.gameScreen.Replace(screen);
  if (screen) model->SetGameScreen(screen->GetView());
  return screen;
}

}  // namespace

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

bool IsGameInProgress() {
  CGameScreen* screen = GetCurrentGameScreen();
  return screen && screen->IsGameActive();
}

void StartNewGame(int mode) {
  if (mode < 0 || mode > 2) return;
  SetSkinInUse(SkinOfMode(mode));
  g_appState.boardGeometry.SetBoardRectOf(mode);
  CGameKit* kit = g_appState.ReplaceKit(NewKitOfType(mode));
  if (!kit) return;
  CGameModel* model = RenewGameModel(kit);
  if (!model) return;
  g_appState.settingsFile.LoadModeOptions(mode);
  g_appState.settingsFile.LoadCommonOptions();
  g_appState.settingsFile.LoadScores(mode);
  CGameScreen* screen = RenewGameScreen(kit, model);
  if (!screen) return;
  FlushInput();
  screen->BeginGame();
  screen->Activate();
}

void RestartGameAtLevel(int level, bool showNextBalls, bool showNextPositions) {
  CGameKit* kit = GetCurrentKit();
  if (!kit) return;
  kit->SetLevel(level);
  CGameModel* model = RenewGameModel(kit);
  if (!model) return;
  g_appState.settingsFile.LoadCommonOptions();
  g_appState.settingsFile.LoadScores(model->GetGameType());
  CGameScreen* screen = RenewGameScreen(kit, model);
  if (!screen) return;
  model->SetShowNextBalls(showNextBalls);
  model->SetShowNextPositions(showNextPositions);
  screen->BeginGame();
  screen->Activate();
}

void StartChampionshipGame(int level) {
  SetSkinInUse(g_appState.classicSkin.Get());
  g_appState.boardGeometry.SetBoardRectOf(GAME_CHAMPIONSHIP);
  CGameKit* kit = g_appState.ReplaceKit(NewKitOfType(GAME_CHAMPIONSHIP));
  if (!kit) return;
  kit->SetLevel(level);
  CGameModel* model = RenewGameModel(kit);
  if (!model) return;
  g_appState.settingsFile.LoadScores(GAME_CHAMPIONSHIP);
  if (CGameScreen* screen = RenewGameScreen(kit, model)) screen->BeginGame();
}

void StartTournamentGame(int id, const WCHAR* name) {
  CGameKit* kit = GetCurrentKit();
  if (!kit) return;
  SetSkinInUse(g_appState.classicSkin.Get());
  g_appState.boardGeometry.SetBoardRectOf(GAME_TOURNAMENT);
  CGameModel* model = GetGameModel();
  // The login installs the kit; a model of another game must not carry over.
  if (!model || model->GetGameType() != GAME_TOURNAMENT) model = RenewGameModel(kit);
  if (!model) return;
  CGameScreen* screen = RenewGameScreen(kit, model);
  if (!screen) return;
  model->SetTournamentId(id);
  model->SetTournamentName(name);
  screen->BeginGame();
  g_appState.settingsFile.LoadCommonOptions();
  FlushInput();
  screen->Activate();
}

void AbandonGame() {
  if (CGameScreen* screen = GetCurrentGameScreen()) screen->SetGameActive(0);
}
