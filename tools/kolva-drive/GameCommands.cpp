// The driver's commands that need the game itself: `settle` waits on the
// online clients, `gameover SCORE [TOURNAMENT]` begins a championship
// game of the Beginner level (or a game of that tournament) and ends it at
// once with that score, so that scripts reach the score upload without the
// online screens, `endgame SCORE` ends the game on the board with that
// score, and `tournaments USER PASSWORD` opens the tournament
// screen as the tournament login leaves it: the kit installed, the login
// values kept.
#include "Script.h"

#include "game/app/AppState.h"
#include "game/board/PaintSources.h"
#include "game/kits/ChampionshipKit.h"
#include "game/kits/TournamentKit.h"
#include "game/model/GameModel.h"
#include "game/screens/GameScreen.h"
#include "online/client/OnlineClient.h"
#include "platform/strings.h"

namespace {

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
  model->SetScore(score);
  screen->EndGame();
  return true;
}

bool EndCurrentGame(int score) {
  CGameScreen* screen = GetCurrentGameScreen();
  CGameModel* model = GetGameModel();
  if (!screen || !model || !screen->IsGameActive()) return false;
  model->SetScore(score);
  screen->EndGame();
  return true;
}

void CopyLogin(WCHAR (&to)[LOGIN_TEXT_CHARS], const std::string& from) {
  const std::u16string wide = NarrowToWide(from.substr(0, LOGIN_TEXT_CHARS - 1));
  wide.copy(to, wide.size());
  to[wide.size()] = 0;
}

bool OpenTournaments(const std::string& user, const std::string& password) {
  CopyLogin(g_appState.szLastUserName, user);
  CopyLogin(g_appState.szLastPassword, password);
  g_appState.ReplaceKit(new CTournamentKit());
  CScreen* screen = g_appState.tournamentList.NewScreen();
  if (!screen) return false;
  screen->Activate();
  return true;
}

bool NetworkIdle() { return COnlineClient::BusyClients() == 0; }

}  // namespace

void InstallGameCommands(CScript* script) {
  script->SetNetworkIdle(NetworkIdle);
  script->SetEndOnlineGame(EndOnlineGame);
  script->SetOpenTournaments(OpenTournaments);
  script->SetEndCurrentGame(EndCurrentGame);
}
