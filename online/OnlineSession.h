// What the online screens do alike with their tournament client: the
// connection and login that start each download, its end, the status text,
// the errors that end it, and the watchdog that ends a request that never
// finishes.
#pragma once

#include "platform/types.h"

class CApplication;
class CScreen;
class CTournamentClient;

constexpr const WCHAR* kNoConnectionText = u"Connection not available";
constexpr const WCHAR* kAccessingText = u"Accessing Club Tarvix";
constexpr const WCHAR* kDownloadingText = u"Downloading top scores";

// Step 0, budgets of 60 s to send and to receive without retries, a fresh
// connection to the main window and the login. False when it failed; the
// connection is then ended and the status is kNoConnectionText.
bool ConnectAndSendLogin(CTournamentClient* client);
void EndSession(CTournamentClient* client);
// The client's status text, cut to its field.
void SetSessionStatus(CTournamentClient* client, const WCHAR* text);
bool IsSessionStatus(const CTournamentClient* client, const WCHAR* text);
// Whether a NET_ERROR code ends the download: the fatal codes, and the
// receive failures that the transport would retry but the screens allow no
// retry for.
bool IsSessionFatal(const CTournamentClient* client, int32_t code);

// Counts the status timer's ticks since the last reply; a request that
// outlives both budgets and a margin is taken as lost.
class CRequestWatchdog {
 public:
  explicit CRequestWatchdog(UINT tickMs) : m_limit(kBoundMs / (tickMs ? tickMs : 1) + 1), m_ticks(0) {}
  void Reset() { m_ticks = 0; }
  // True once, when the bound has passed.
  bool Tick() { return ++m_ticks == m_limit; }

 private:
  static constexpr UINT kBoundMs = 60000 + 60000 + 10000;
  UINT m_limit;
  UINT m_ticks;
};

// What a download's message asks of its screen.
enum class SessionEvent { kNone, kHandled, kTick, kReplyDone };

// The download's messages to a screen with its status timer `timer`:
// UIM_HIDDEN stops the timer; a tick counts for the watchdog, which ends a
// lost request; a fatal NET_ERROR ends the download; a NET_REPLY_DONE that
// did not fail (the client's answer, `replyFailed`) moves the steps on.
SessionEvent TakeSessionMessage(CScreen* screen, CApplication* app, CTournamentClient* client,
                                CRequestWatchdog* watchdog, UINT timer, UINT message, WPARAM wParam,
                                LRESULT replyFailed);

// A new client for a new download (the old one ended and deleted), the
// watchdog reset and the status timer started. Null when out of memory.
CTournamentClient* RenewClient(CScreen* screen, CApplication* app, CTournamentClient* old,
                               CRequestWatchdog* watchdog, UINT timer, UINT periodMs);
// The status line on a tick: an empty status becomes kAccessingText, the
// label (clipped to its rectangle, over the background widget) shows it
// with six spaces. On the final text the connection, the timer and the
// status end, the clip is reset and true comes back; otherwise the clip
// stays for the caller.
bool DrawSessionStatus(CScreen* screen, CTournamentClient* client, int backgroundId, int labelId, UINT timer);
