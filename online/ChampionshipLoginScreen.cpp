/*
 * Drives the championship login as a chain of replies. Connect starts it afresh, and each finished
 * reply brings OnReplyDone, which uses the client's nStep to choose between testing the login,
 * asking for the first list and storing a list. While nStep stays at 2, nListLevel tells which
 * level the arriving list belongs to.
 */
#include "online/ChampionshipLoginScreen.h"

#include <new>

#include "framework/app/Application.h"
#include "game/app/AppState.h"
#include "game/kits/GameKit.h"
#include "game/model/GameModel.h"
#include "online/client/TournamentClient.h"
#include "platform/strings.h"
#include "platform/time.h"
#include "platform/timer.h"

namespace {
constexpr int kLastListLevel = 2;
constexpr int kChampionshipScores = 3;
constexpr int kBudgetMs = 60000;
// Around the reconnect: the transport lets go of the old connection first.
constexpr DWORD kReconnectPauseMs = 1000;
}  // namespace

CChampionshipLoginScreen::CChampionshipLoginScreen() : CLoginScreen("loginBGChampionship") {}

CChampionshipLoginScreen::~CChampionshipLoginScreen() = default;

void CChampionshipLoginScreen::StartLogin() {
  KeepTypedValues();
  SetTimer(g_pApplication ? g_pApplication->GetWindow() : nullptr, kLoginTimer, kLoginTimerMs, nullptr);
  Connect();
}

// Step and level are both reset, so a repeated connect begins again with the login test and the
// first level.
void CChampionshipLoginScreen::Connect() {
  if (!pClient) return;
  pClient->nStep = 0;
  nListLevel = 0;
  pClient->SetTimeouts(kBudgetMs, kBudgetMs, 0);
  SleepAndDropInput(kReconnectPauseMs);
  EndConnection();
  SleepAndDropInput(kReconnectPauseMs);
  ConnectAndSendLogin();
}

void CChampionshipLoginScreen::OnReplyDone() {
  if (!pClient) return;
  switch (pClient->nStep) {
    case 0: {
      CGameKit* kit = GetCurrentKit();
      VerifyLogin(kit ? kit->GetLevel() : 0);
      break;
    }
    case 1:
      RequestFirstList();
      // The new model starts without the old one's contents, and pointers to the old model are
      // invalid from here on. The allocation may yield null, which is why step 2 tests the model
      // before storing a score.
      delete GetGameModel();
      SetGameModel(new (std::nothrow) CGameModel());
      pClient->nStep = 2;
      break;
    case 2: {
      // Starts at 0 for each list, so one level's score cannot carry over to the next.
      int clubScore = 0;
      ParseScoreList(pClient->bsListText, &clubScore);
      if (CGameModel* model = GetGameModel()) model->SetChampionshipBest(nListLevel, clubScore);
      // Replies for levels 0 and 1 each request the next list and stay in this step. The reply for
      // level 2 falls through to the save, so the bests are written once, after all three lists.
      if (nListLevel < kLastListLevel) {
        ++nListLevel;
        pClient->RequestTopScores(GAME_INDEX_ONLINE, pClient->szUserName, nListLevel, 0);
        pClient->nExpectedReply = REPLY_TOP_LIST;
        break;
      }
      nListLevel = 0;
      g_appState.settingsFile.SaveBestScores(kChampionshipScores);
      if (CScreen* levels = g_appState.levelChooser.NewScreen()) levels->Activate();
      EndConnection();
      break;
    }
    default:
      break;
  }
}
