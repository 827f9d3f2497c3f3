#include "online/OnlineSession.h"

#include "framework/app/Application.h"
#include "netrelay/NetMessages.h"
#include "online/client/NetStatus.h"
#include "online/client/TournamentClient.h"
#include "platform/com.h"

namespace {
constexpr int kBudgetMs = 60000;
}  // namespace

void SetSessionStatus(CTournamentClient* client, const WCHAR* text) {
  const size_t room = sizeof client->szStatus / sizeof client->szStatus[0] - 1;
  size_t n = 0;
  for (; text && text[n] && n < room; ++n) client->szStatus[n] = text[n];
  client->szStatus[n] = 0;
}

bool IsSessionStatus(const CTournamentClient* client, const WCHAR* text) {
  return std::char_traits<WCHAR>::length(text) == std::char_traits<WCHAR>::length(client->szStatus) &&
         std::char_traits<WCHAR>::compare(client->szStatus, text, std::char_traits<WCHAR>::length(text)) == 0;
}

void EndSession(CTournamentClient* client) {
  client->bReady = 0;
  client->Disconnect();
}

bool ConnectAndSendLogin(CTournamentClient* client) {
  client->nStep = 0;
  client->SetTimeouts(kBudgetMs, kBudgetMs, 0);
  EndSession(client);
  HWND window = g_pApplication ? g_pApplication->GetWindow() : nullptr;
  if (!client->Connect(window, 4, 0)) {
    EndSession(client);
    SetSessionStatus(client, kNoConnectionText);
    return false;
  }
  client->bReady = 0;
  SysFreeString(client->bsTarget);
  client->bsTarget = nullptr;
  if (!client->SendLogin(4)) {
    EndSession(client);
    SetSessionStatus(client, kNoConnectionText);
    return false;
  }
  return true;
}

bool IsSessionFatal(const CTournamentClient* client, int32_t code) {
  if (CNetStatus(client->hNotifyWnd, code).nSeverity == STATUS_FATAL) return true;
  return (code == NET_ERR_RECEIVE || code == NET_ERR_RECEIVE_TIMEOUT) && client->nRetries <= 0;
}
