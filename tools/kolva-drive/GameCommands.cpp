// The driver's commands that need the game itself: `settle` waits on the
// online clients, `gameover SCORE [TOURNAMENT]` begins a championship
// game of the Beginner level (or a game of that tournament) and ends it at
// once with that score, so that scripts reach the score upload without the
// online screens, and `endgame SCORE` ends the game on the board with that
// score.
#include "Script.h"

#include "game/app/AppState.h"
#include "game/board/PaintSources.h"
#include "game/kits/ChampionshipKit.h"
#include "game/kits/TournamentKit.h"
#include "game/model/GameModel.h"
#include "game/screens/GameScreen.h"
#include "online/client/OnlineClient.h"

namespace {

bool EndCurrentGame(int score) {
  CGameScreen* screen = GetCurrentGameScreen();
  CGameModel* model = GetGameModel();
  if (!screen || !model || !screen->IsGameActive()) return false;
  model->SetScore(score);
  screen->EndGame();
  return true;
}

bool EndOnlineGame(int score, int tournament) {
  SetSkinInUse(g_appState.classicSkin.Get());
  g_appState.boardGeometry.SetBoardRectOf(0);
  CGameKit* made = tournament ? static_cast<CGameKit*>(new CTournamentKit()) : new CChampionshipKit();
  CGameKit* kit = g_appState.ReplaceKit(made);
  delete GetGameModel();
  SetGameModel(kit->CreateModel());
  CGameModel* model = GetGameModel();
  if (!model) return false;
  if (tournament) model->SetTournamentId(tournament);
  g_appState.gameScreen.Delete();
  CGameScreen* screen = kit->CreateScreen();
  g_appState.gameScreen.Replace(screen);
  if (!screen) return false;
  model->SetGameScreen(screen->GetView());
  screen->BeginGame();
  return EndCurrentGame(score);
}

bool NetworkIdle() { return COnlineClient::BusyClients() == 0; }

}  // namespace

void InstallGameCommands(CScript* script) {
  script->SetNetworkIdle(NetworkIdle);
  script->SetEndOnlineGame(EndOnlineGame);
  script->SetEndCurrentGame(EndCurrentGame);
}
