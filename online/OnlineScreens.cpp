#include "online/OnlineScreens.h"

#include "game/app/AppState.h"
#include "online/OnlineModeScreen.h"
#include "online/ScoreboardScreen.h"

void RegisterOnlineScreens() {
  g_appState.onlineMode.SetFactory(&MakeScreen<COnlineModeScreen>);
  g_appState.scoreboard.SetFactory(&MakeScreen<CScoreboardScreen>);
}
