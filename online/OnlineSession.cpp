#include "online/OnlineSession.h"

#include <new>

#include "framework/app/AppTimers.h"
#include "framework/app/Application.h"
#include "framework/gfx/DrawSurface.h"
#include "framework/ui/Messages.h"
#include "framework/ui/Screen.h"
#include "framework/ui/TextLabel.h"
#include "netrelay/NetMessages.h"
#include "online/client/NetStatus.h"
#include "online/client/TournamentClient.h"
#include "platform/com.h"
#include "platform/strings.h"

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

SessionEvent TakeSessionMessage(CScreen* screen, CApplication* app, CTournamentClient* client,
                                CRequestWatchdog* watchdog, UINT timer, UINT message, WPARAM wParam,
                                LRESULT replyFailed) {
  switch (message) {
    case UIM_HIDDEN:
      StopScreenTimer(app, screen, timer);
      return SessionEvent::kHandled;
    case WM_TIMER:
      if (wParam != timer || !client) return SessionEvent::kHandled;
      if (watchdog->Tick()) SetSessionStatus(client, kNoConnectionText);
      return SessionEvent::kTick;
    case NET_REPLY_DONE:
      return client && !replyFailed ? SessionEvent::kReplyDone : SessionEvent::kHandled;
    case NET_ERROR:
      if (client && IsSessionFatal(client, static_cast<int32_t>(wParam)))
        SetSessionStatus(client, kNoConnectionText);
      return SessionEvent::kHandled;
    default:
      return SessionEvent::kNone;
  }
}

CTournamentClient* RenewClient(CScreen* screen, CApplication* app, CTournamentClient* old,
                               CRequestWatchdog* watchdog, UINT timer, UINT periodMs) {
  if (old) EndSession(old);
  delete old;
  auto* client = new (std::nothrow) CTournamentClient(4, 0);
  if (!client) return nullptr;
  watchdog->Reset();
  StartScreenTimer(app, screen, timer, periodMs);
  return client;
}

bool DrawSessionStatus(CScreen* screen, CTournamentClient* client, int backgroundId, int labelId, UINT timer) {
  if (!client->szStatus[0]) SetSessionStatus(client, kAccessingText);
  CDrawSurface* surface = g_pApplication ? g_pApplication->GetSurface() : nullptr;
  auto* label = static_cast<CTextLabel*>(screen->FindWidget(labelId));
  WCHAR text[80];
  wsprintfW(text, u"%s      ", client->szStatus);
  if (label) label->SetText(text);
  if (surface && label) {
    surface->SetClip(*label->GetRect());
    surface->BeginDraw();
    if (CWidget* background = screen->FindWidget(backgroundId)) background->Draw(surface);
    label->Draw(surface);
    surface->EndDraw();
  }
  if (!IsSessionStatus(client, kNoConnectionText)) return false;
  StopScreenTimer(g_pApplication, screen, timer);
  EndSession(client);
  SetSessionStatus(client, u"");
  if (surface) surface->ResetClip();
  return true;
}
