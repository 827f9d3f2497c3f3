#include "online/OnlineScreens.h"

#include <new>

#include "game/app/AppState.h"
#include "online/ChampionshipScreen.h"
#include "online/OnlineModeScreen.h"
#include "online/ScoreboardScreen.h"
#include "online/TournamentInfoScreen.h"
#include "online/TournamentScreen.h"
#include "online/TournamentStandingsScreen.h"

namespace {

// The list screens that the game-over screen opens show the list it has
// just downloaded; the standings are those of the tournament being played,
// whose information the slot keeps.
CChampionshipScreen* MakeDownloadedChampionship() {
  return new (std::nothrow) CChampionshipScreen(g_appState.sDownloadedList.c_str(), g_appState.nDownloadedLevel);
}

CTournamentStandingsScreen* MakeDownloadedStandings() {
  CTournamentInfoScreen* info = g_appState.tournamentInfo.Get();
  return new (std::nothrow)
      CTournamentStandingsScreen(g_appState.sDownloadedList.c_str(), info ? info->GetTitle() : u"");
}

}  // namespace

void RegisterOnlineScreens() {
  g_appState.onlineMode.SetFactory(&MakeScreen<COnlineModeScreen>);
  g_appState.scoreboard.SetFactory(&MakeScreen<CScoreboardScreen>);
  g_appState.championshipLists.SetFactory(&MakeDownloadedChampionship);
  g_appState.tournamentStandings.SetFactory(&MakeDownloadedStandings);
  g_appState.tournamentList.SetFactory(&MakeScreen<CTournamentScreen>);
}
