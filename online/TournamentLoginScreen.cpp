/*
 * Runs the tournament login as steps kept in the client's nStep. StartLogin makes the tournament
 * kit and its model, then Connect resets the step and sends the login, and each finished reply
 * brings OnReplyDone to act on the current step. The last step activates a new tournament screen.
 */
#include "online/TournamentLoginScreen.h"

#include <new>

#include "framework/app/Application.h"
#include "game/app/AppState.h"
#include "game/board/PaintSources.h"
#include "game/kits/TournamentKit.h"
#include "game/model/GameModel.h"
#include "game/screens/GameScreen.h"
#include "online/client/TournamentClient.h"
#include "platform/strings.h"
#include "platform/timer.h"

namespace {
constexpr int kBudgetMs = 60000;
}  // namespace

CTournamentLoginScreen::CTournamentLoginScreen() : CLoginScreen("loginBGTournament") {}

CTournamentLoginScreen::~CTournamentLoginScreen() = default;

void CTournamentLoginScreen::StartLogin() {
  // The tournament game is made now; the tournament screen starts it.
  CGameKit* kit = g_appState.ReplaceKit(new (std::nothrow) CTournamentKit());
  // The old model is deleted before the new kit's model takes its place. Without a kit the model
  // becomes null, hence the test below.
  delete GetGameModel();
  SetGameModel(kit ? kit->CreateModel() : nullptr);
  KeepTypedValues();
  if (CGameModel* model = GetGameModel()) {
    model->SetShowNextBalls(true);
    model->SetShowNextPositions(false);
  }
  // An existing game screen is kept; the kit makes one only when there is none.
  if (!g_appState.gameScreen.Get() && kit) {
    SetSkinInUse(g_appState.classicSkin.Get());
    g_appState.gameScreen.Replace(kit->CreateScreen());
  }
  if (CGameScreen* screen = GetCurrentGameScreen()) screen->SetGameActive(0);
  Connect();
}

void CTournamentLoginScreen::Connect() {
  if (!pClient) return;
  pClient->nStep = 0;
  pClient->SetTimeouts(kBudgetMs, kBudgetMs, 0);
  // The previous connection is ended before a new login goes out, and the timer starts only if
  // that was sent.
  EndConnection();
  if (ConnectAndSendLogin())
    SetTimer(g_pApplication ? g_pApplication->GetWindow() : nullptr, kLoginTimer, kLoginTimerMs, nullptr);
}

void CTournamentLoginScreen::OnReplyDone() {
  if (!pClient) return;
  switch (pClient->nStep) {
    case 0:
      VerifyLogin(0);
      break;
    case 1:
      RequestFirstList();
      pClient->nStep = 2;
      break;
    case 2:
      wcsncpy(pClient->szStatus, kStatusDownloading, 55);
      UpdateStatus();
      if (CScreen* tournaments = g_appState.tournamentList.NewScreen()) tournaments->Activate();
      break;
    default:
      break;
  }
}
