#include "online/OnlineScreens.h"

#include "game/app/AppState.h"
#include "online/ChampionshipScreen.h"
#include "online/OnlineModeScreen.h"
#include "online/ScoreboardScreen.h"
#include "online/TournamentScreen.h"
#include "online/TournamentStandingsScreen.h"

void RegisterOnlineScreens() {
  g_appState.onlineMode.SetFactory(&MakeScreen<COnlineModeScreen>);
  g_appState.scoreboard.SetFactory(&MakeScreen<CScoreboardScreen>);
  g_appState.championshipLists.SetFactory(&MakeScreen<CChampionshipScreen>);
  g_appState.tournamentStandings.SetFactory(&MakeScreen<CTournamentStandingsScreen>);
  g_appState.tournamentList.SetFactory(&MakeScreen<CTournamentScreen>);
}
