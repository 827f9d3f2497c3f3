// The driver's commands that need the game itself: `settle` waits on the
// online clients, and `gameover SCORE` begins a championship game of the
// Beginner level and ends it at once with that score, so that scripts reach
// the score upload without the online screens.
#include "Script.h"

#include "game/app/AppState.h"
#include "game/board/PaintSources.h"
#include "game/kits/ChampionshipKit.h"
#include "game/model/GameModel.h"
#include "game/screens/GameScreen.h"
#include "online/client/OnlineClient.h"

namespace {

bool EndChampionshipGame(int score) {
  SetSkinInUse(g_appState.classicSkin.Get());
  g_appState.boardGeometry.SetBoardRectOf(0);
  CGameKit* kit = g_appState.ReplaceKit(new CChampionshipKit());
  delete GetGameModel();
  SetGameModel(kit->CreateModel());
  CGameModel* model = GetGameModel();
  if (!model) return false;
  g_appState.gameScreen.Delete();
  CGameScreen* screen = kit->CreateScreen();
  g_appState.gameScreen.Replace(screen);
  if (!screen) return false;
  model->SetGameScreen(screen->GetView());
  screen->BeginGame();
  model->SetScore(score);
  screen->EndGame();
  return true;
}

bool NetworkIdle() { return COnlineClient::BusyClients() == 0; }

}  // namespace

void InstallGameCommands(CScript* script) {
  script->SetNetworkIdle(NetworkIdle);
  script->SetEndChampionship(EndChampionshipGame);
}
