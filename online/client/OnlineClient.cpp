/*
 * Runs a connection to the online service through the transport control. Connect must succeed
 * first; a typical request then calls WaitWorkerIdle, adds its fields and ends in StartWorker,
 * which creates the worker thread or wakes it. The worker sends the package, has the reply parsed
 * and posts the queued events to the window, which acknowledges them through AckEvent. The Store
 * methods copy values out of the packet node they are handed, and later requests send some of them
 * back, such as bsSessionId. The two threads steer each other through bGo, bWorkerIdle,
 * bStopRequest and bKeepRunning.
 */
#include "online/client/OnlineClient.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>
#include <string>

#include "netrelay/ParamText.h"
#include "netrelay/TagIds.h"
#include "online/client/LoginStore.h"
#include "platform/debug.h"
#include "platform/registry.h"
#include "platform/strings.h"
#include "platform/time.h"
#include "platform/window.h"

namespace {

constexpr size_t kWorkerStack = 64000;
constexpr DWORD kIdlePollMs = 50;
// A worker told to stop leaves every transport wait at once; these steps
// only pace the join (and move a virtual clock on for its sleeps).
constexpr DWORD kJoinStepMs = 10;
constexpr size_t kReadChars = 499;
constexpr size_t kAsyncBodyChars = 500;
constexpr size_t kReplyNumberDigits = 9;

// Every live client, for BusyClients; made and destroyed on the UI thread.
std::vector<const COnlineClient*>& LiveClients() {
  static std::vector<const COnlineClient*> clients;
  return clients;
}

BSTR NewBstr(const std::u16string& text) { return SysAllocStringLen(text.data(), static_cast<UINT>(text.size())); }

void FreeBstr(BSTR* field) {
  SysFreeString(*field);
  *field = nullptr;
}

std::u16string Number(long value) { return NarrowToWide(std::to_string(value)); }

// Joins two numbers with an underscore: 3 and 12 give "3_12".
std::u16string LevelText(int a, int b) { return NarrowToWide(std::to_string(a) + "_" + std::to_string(b)); }

}  // namespace

// True when a space stands directly before a digit: "ab 1" is caught, "ab1" and "a b" are not.
// Null and texts of fewer than two characters pass.
bool InjectsField(const WCHAR* text) {
  if (!text) return false;
  for (const WCHAR* p = text; p[0] && p[1]; ++p) {
    if (p[0] == u' ' && p[1] >= u'0' && p[1] <= u'9') return true;
  }
  return false;
}

COnlineClient::COnlineClient(long, int) { LiveClients().push_back(this); }

int COnlineClient::BusyClients() {
  int busy = 0;
  for (const COnlineClient* c : LiveClients()) {
    // bReady is 0 from WaitWorkerIdle on, while a request is being made or is under way.
    // Disconnect leaves it at 0 too, so bConnected has to be tested as well.
    if (c->bConnected && (!c->bReady || c->IsFetchingFile())) ++busy;
  }
  return busy;
}

COnlineClient::~COnlineClient() {
  std::vector<const COnlineClient*>& live = LiveClients();
  live.erase(std::remove(live.begin(), live.end(), this), live.end());
  delete pTraceLog;
  for (BSTR* b : {&bsSessionId, &bsPasswordValue, &bsTarget, &bsAction, &bsAsyncHead, &bsAsyncBody, &bsGsScore,
                  &bsGsState, &bsGsLevel, &bsListText, &bsGsValue}) {
    FreeBstr(b);
  }
}

// ---- Connection ----------------------------------------------------------------

int COnlineClient::Connect(HWND window, long game, short mode) {
  // Connecting twice is harmless: the open connection stays and counts as success.
  if (bConnected) return 1;
  (void)game;  // always GAME_INDEX_ONLINE
  bKeepRunning = 1;
  delete pTraceLog;
  pTraceLog = new CTraceLog(u"nr_debug_u.txt");
  CoInitializeEx(nullptr, COINIT_MULTITHREADED);
  void* object = nullptr;
  if (FAILED(CoCreateInstance(CLSID_TransportControl, nullptr, CLSCTX_INPROC_SERVER, IID_ITransportControl,
                              &object)) ||
      !object) {
    // There is no transport yet to queue an event, so the error is posted straight to the window.
    PostMessageW(window, NET_ERROR, NET_ERR_CONNECT_FAILED, 0);
    CoUninitialize();
    return 0;
  }
  pTransport = static_cast<ITransportControl*>(object);
  hNotifyWnd = window;
  // Window handles have only 32 significant bits, so the narrowing to LONG loses nothing.
  pTransport->SetWindow(static_cast<LONG>(reinterpret_cast<intptr_t>(window)));
  // A mode of -1 is 0xFFFF as an unsigned 16-bit value and selects the asynchronous mode; other
  // values do not.
  bAsyncMode = (static_cast<uint16_t>(mode) == 0xFFFF) ? 1 : 0;
  pTransport->PushEvent(NET_PROGRESS, NET_PROGRESS_CONNECTING, 0);
  LONG err = 0;
  pTransport->ConnectGame(&err, nGameIndex, bAsyncMode ? VARIANT_TRUE : VARIANT_FALSE);
  // The failed connection is taken down in full, COM included, so that a later Connect starts from
  // the beginning.
  if (err != 0) {
    pTransport->Stop();
    pTransport->Release();
    pTransport = nullptr;
    CoUninitialize();
    return 0;
  }
  bConnected = 1;
  bReady = 1;
  return 1;
}

void COnlineClient::Disconnect() {
  if (!bConnected) return;
  bStopRequest = 1;
  // Abort comes before the waiting, so that a worker held in a transport call returns early.
  pTransport->Abort();
  bKeepRunning = 0;
  WaitWorkerIdle(1);
  // WaitWorkerIdle has cleared bStopRequest again, so bKeepRunning is what ends the worker's loops
  // now. The transport may be released only after the thread has ended, since Work uses it up to
  // its last steps.
  bKeepRunning = 0;
  if (hWorker) {
    while (WaitForSingleObject(hWorker, kJoinStepMs) == WAIT_TIMEOUT) {
    }
    CloseHandle(hWorker);
    hWorker = nullptr;
  }
  bKeepRunning = 1;
  pTransport->Stop();
  pTransport->Release();
  pTransport = nullptr;
  CoUninitialize();
  FreeBstr(&bsSessionId);
  FreeBstr(&bsPasswordValue);
  FreeBstr(&bsTarget);
  bConnected = 0;
  bReplyOpen = 0;
  bReplyFailed = 0;
  delete pTraceLog;
  pTraceLog = nullptr;
}

// The new limits are only noted here. The next WaitWorkerIdle copies them into the fields the
// worker reads.
void COnlineClient::SetTimeouts(int sendBudgetMs, int receiveBudgetMs, short retries) {
  nPendingSendBudget = sendBudgetMs;
  nPendingReceiveBudget = receiveBudgetMs;
  nPendingRetries = retries;
}

void COnlineClient::LoadTimeouts() {
  nSendBudget = nPendingSendBudget;
  nReceiveBudget = nPendingReceiveBudget;
  nRetries = nPendingRetries;
}

// Marks the client busy, waits for bWorkerIdle and takes over the pending limits. A stop of 1 also
// asks the worker to give up its current request; the flag is cleared again afterwards so that the
// next request is not stopped too. It must not be called on the worker itself, which would wait
// for its own flag.
void COnlineClient::WaitWorkerIdle(int stop) {
  bStopRequest = stop;
  bReady = 0;
  while (bWorkerIdle == 0) Sleep(1);
  bStopRequest = 0;
  LoadTimeouts();
}

int COnlineClient::StartWorker() {
  // The thread outlives a request. It sits in the idle loop of Work, and bGo sends it round again
  // with the fields added since.
  if (hWorker) {
    bGo = 1;
    return 1;
  }
  // Not idle until the first request has passed its send phase; set here,
  // before the thread exists, so that no WaitWorkerIdle can slip past it.
  bWorkerIdle = 0;
  hWorker = CreateThread(nullptr, kWorkerStack, &COnlineClient::RunWorker, this, 0, nullptr);
  if (!hWorker) {
    // Without a thread nobody else would set the flag, and the next WaitWorkerIdle would never
    // return.
    bWorkerIdle = 1;
    OutputDebugStringA("Connect... Can't create thread for receiving packet...\n");
    return 0;
  }
  return 1;
}

// ---- Worker ------------------------------------------------------------------------

DWORD WINAPI COnlineClient::RunWorker(LPVOID client) {
  static_cast<COnlineClient*>(client)->Work();
  return 0;
}

void COnlineClient::Work() {
  CoInitializeEx(nullptr, COINIT_MULTITHREADED);
  // bWorkerIdle is already 0: StartWorker cleared it before the thread began.
  bStopRequest = 0;
  // The first request needs no bGo, because a new thread goes straight to sending.
  bGo = 0;
  OutputDebugStringA("SPT_INP");
  const int16_t startRetries = nRetries;
  while (bKeepRunning && !bStopRequest) {
    if (SendWithRetries(startRetries)) {
      pTransport->Empty();
      if (pTransport->IsPackageReady() != 1 || bStopRequest) {
        OutputDebugStringA("SPT_OUTPUT_2");
        // No reply (none came, or it was too large): without an error the
        // owner would wait for a NET_REPLY_DONE that never comes.
        if (!bStopRequest) pTransport->PushEvent(NET_ERROR, NET_ERR_CONNECTION_LOST, 0);
      } else {
        LONG found = 0;
        pTransport->DoParsing(&found);
        if (!bStopRequest) {
          pTransport->PauseReceive();
          bGo = 0;
        }
      }
    }
    // Set before the events are posted. A post waits for the window's answer, and a window thread
    // sleeping in WaitWorkerIdle could not give it, so the other order would have the two threads
    // wait for each other.
    bWorkerIdle = 1;
    OutputDebugStringA("SPT_OUT");
    PostQueuedEvents();
    // While idle the worker keeps delivering events and looks at bGo about every 50 ms, so a new
    // request can start that much late.
    while (bKeepRunning && !bGo) {
      PostQueuedEvents();
      Sleep(kIdlePollMs);
    }
    OutputDebugStringA("SPT_GO");
    bGo = 0;
  }
  pTransport->Empty();
  // Ended before its first request (stopped at once): nobody may wait for it.
  bWorkerIdle = 1;
  CoUninitialize();
}

// nRetries counts the repeats after the first try: with 2, the package is sent up to three times.
// A failed try reports NET_ERR_RETRYING while repeats remain, and the last one
// NET_ERR_CONNECTION_LOST.
bool COnlineClient::SendWithRetries(int16_t startRetries) {
  for (int attempts = nRetries;; --attempts) {
    pTransport->PushEvent(NET_PROGRESS, NET_PROGRESS_SENDING, 0);
    LONG err = 0;
    pTransport->SendPackage(&err, nRequestKind, nSendBudget, nReceiveBudget);
    if (err == 0) return true;
    if (attempts <= 0) {
      pTransport->PushEvent(NET_ERROR, NET_ERR_CONNECTION_LOST, 0);
      bGo = 0;
      return false;
    }
    pTransport->PushEvent(NET_ERROR, NET_ERR_RETRYING, nRetries - startRetries);
  }
}

void COnlineClient::PostQueuedEvents() {
  // Each post waits for the window's EventDone (or the transport's bound).
  while (pTransport->PostNextEvent() == S_OK) {
  }
}

// ---- Requests ----------------------------------------------------------------------

void COnlineClient::AddField(long tag, const WCHAR* text, const WCHAR* a1, const WCHAR* a2, const WCHAR* a3) {
  const WCHAR* given[4] = {text, a1, a2, a3};
  BSTR made[4] = {};
  BSTR* params[4] = {};
  // Null and empty texts both go out as a null parameter, and the others keep their positions.
  // AddField(TAG_GS, nullptr, u"0", u"8") fills only the second and third of the four.
  for (int i = 0; i < 4; ++i) {
    if (!given[i] || !given[i][0]) continue;
    made[i] = SysAllocString(given[i]);
    params[i] = &made[i];
  }
  LONG err = 0;
  pTransport->AddToken(&err, tag, params[0], params[1], params[2], params[3]);
  for (BSTR b : made) SysFreeString(b);
}

// Expects WaitWorkerIdle to have run and no field to be refused later: on a bad text the package
// is emptied, the window gets an error and the caller must return without starting the worker.
bool COnlineClient::RefuseUnsafe(const WCHAR* const* attributes, size_t count) {
  for (size_t i = 0; i < count; ++i) {
    if (!InjectsField(attributes[i])) continue;
    pTransport->Empty();
    // WaitWorkerIdle set this to 0. No request follows, so without the reset BusyClients would go
    // on counting this client.
    bReady = 1;
    PostMessageW(hNotifyWnd, NET_ERROR, NET_ERR_UNSAFE_TEXT, 0);
    return true;
  }
  return false;
}

int COnlineClient::SendLogin(long game) {
  if (!bConnected) return 0;
  WaitWorkerIdle(1);
  pTransport->PushEvent(NET_PROGRESS, NET_PROGRESS_LOGIN, 0);
  nRequestKind = REQUEST_LOGIN;
  char login[kKeyValueBytes] = {}, password[kKeyValueBytes] = {};
  // Both values are needed: when either is missing or empty, the login goes out without a name.
  if (!GetKeyVal(nGameIndex, u"LOGIN", login) || !GetKeyVal(nGameIndex, u"PASSWORD", password)) {
    nRequestKind = REQUEST_ANONYMOUS;
    return SendAnonymousLogin(game);
  }
  const std::u16string wideLogin = NarrowToWide(std::string_view(login).substr(0, kLoginValueChars));
  const std::u16string widePassword = NarrowToWide(std::string_view(password).substr(0, kLoginValueChars));
  std::memset(password, 0, sizeof password);
  AddField(TAG_CATCH, nullptr);
  AddField(TAG_LGN, wideLogin.c_str());
  AddField(TAG_PW, widePassword.c_str());
  AddField(TAG_GS, nullptr, u"0", u"8");
  return StartWorker();
}

int COnlineClient::SendAnonymousLogin(long) {
  if (!bConnected) return 0;
  // SendLogin has already waited for the worker and set nRequestKind when it comes here. This
  // method does neither itself and only marks the client busy.
  bReady = 0;
  AddField(TAG_CATCH, nullptr);
  AddField(TAG_LGN, nullptr);
  AddField(TAG_PW, nullptr);
  AddField(TAG_GS, nullptr, u"0", u"8");
  return StartWorker();
}

int COnlineClient::RequestTopScores(long, const WCHAR* text, int a, int b) {
  if (!bConnected) return 0;
  WaitWorkerIdle(0);
  if (RefuseUnsafe(&text, 1)) return 0;
  AddField(TAG_CATCH, nullptr);
  AddField(TAG_FR, nullptr, bsSessionId);
  // For "ab", 3 and 12 the attributes are "ab", "1" and "3_12". The temporary level text lives
  // until the call ends, and AddField makes its own copy. RequestPlacement differs only in sending
  // "7" in place of "1".
  AddField(TAG_GS, nullptr, text, u"1", LevelText(a, b).c_str());
  return StartWorker();
}

int COnlineClient::RequestPlacement(long, const WCHAR* text, int a, int b) {
  if (!bConnected) return 0;
  WaitWorkerIdle(0);
  if (RefuseUnsafe(&text, 1)) return 0;
  AddField(TAG_CATCH, nullptr);
  AddField(TAG_FR, nullptr, bsSessionId);
  AddField(TAG_GS, nullptr, text, u"7", LevelText(a, b).c_str());
  return StartWorker();
}

int COnlineClient::SubmitScore(long, const WCHAR* nick, const WCHAR* password, int a, int score, int b) {
  if (!bConnected) return 0;
  WaitWorkerIdle(0);
  AddField(TAG_CATCH, nullptr);
  AddField(TAG_FR, nullptr, bsSessionId);
  AddField(TAG_PW, password);
  AddField(TAG_GS, nick, Number(score).c_str(), u"2", LevelText(a, b).c_str());
  AddField(TAG_T_NICK_ID, nick);
  return StartWorker();
}

// These tags go out without values. Both tournament requests add the same set after the fields
// that name the tournament.
void COnlineClient::AddTournamentFields() {
  for (long tag : {TAG_T_CNT, TAG_T_TITLE, TAG_T_BEGIN, TAG_T_PRIZE, TAG_T_SCORES, TAG_T_ENTRIES, TAG_T_QUOTA,
                   TAG_T_END, TAG_T_ADV, TAG_T_WPLAYED, TAG_P_SCORE}) {
    AddField(tag, nullptr);
  }
}

int COnlineClient::RequestTournament(int id) {
  if (!bConnected) return 0;
  WaitWorkerIdle(0);
  AddField(TAG_CATCH, nullptr);
  AddField(TAG_T_ID, nullptr, Number(id).c_str());
  AddTournamentFields();
  return StartWorker();
}

int COnlineClient::RequestPlayerTournament(int id, const WCHAR* nick, const WCHAR* password) {
  if (!bConnected) return 0;
  WaitWorkerIdle(0);
  AddField(TAG_CATCH, nullptr);
  AddField(TAG_PW, password);
  AddField(TAG_T_NICK_ID, nick);
  AddField(TAG_T_ID, nullptr, Number(id).c_str());
  AddTournamentFields();
  return StartWorker();
}

// Goes out directly on the caller's thread, without the worker. The last two parameters change
// places in the command: name "ab", second 2 and first 10240 give "98,ab,10240,2".
void COnlineClient::RequestFile(long, const WCHAR* name, unsigned short second, int first) {
  if (!bConnected) return;
  const std::u16string command =
      u"98," + std::u16string(name ? name : u"") + u"," + Number(first) + u"," + Number(second);
  BSTR c = NewBstr(command), f = SysAllocString(u"0000"), s = SysAllocString(u"0001");
  LONG err = 0;
  pTransport->SendAsyncCommand(&err, c, f, s);
  SysFreeString(c);
  SysFreeString(f);
  SysFreeString(s);
}

void COnlineClient::StartAsyncReceive() {
  if (!bConnected) return;
  if (!bAsyncMode) {
    pTransport->PushEvent(NET_ERROR, NET_ERR_ASYNC_LOST, 0);
    return;
  }
  LONG err = 0;
  // The hook uses the values kept by StoreLogin and StoreTarget, so those replies have to be
  // handled first.
  pTransport->SendHook(&err, bsSessionId, bsTarget);
}

void COnlineClient::AckEvent() {
  if (pTransport) pTransport->EventDone();
}

// ---- Reply values ------------------------------------------------------------------

int COnlineClient::GetReplyNumber() const {
  // An empty or absent value gives -1. Otherwise at most nine characters are converted, and
  // 999999999 still fits an int, so atoi cannot overflow. Text that does not start with a number
  // gives 0.
  if (SysStringLen(bsGsValue) == 0) return -1;
  const std::string narrow =
      WideToNarrow(std::u16string_view(bsGsValue, SysStringLen(bsGsValue)).substr(0, kReplyNumberDigits));
  return std::atoi(narrow.c_str());
}

int COnlineClient::IsGsValueOne() const { return bsGsValue && std::u16string_view(bsGsValue) == u"1" ? 1 : 0; }

int COnlineClient::IsGsValueTwo() const { return bsGsValue && std::u16string_view(bsGsValue) == u"2" ? 1 : 0; }

// The cell is the address of a node pointer, not the node itself. A null cell and a null pointer
// in it both give null.
PacketNode* COnlineClient::CellNode(LPARAM cell) {
  PacketNode** held = reinterpret_cast<PacketNode**>(cell);
  return held ? *held : nullptr;
}

// Error 1 means no node and leaves out untouched; error 2 means the node has no parameter at this
// index and gives an empty string. The old content of out is overwritten without being freed, so
// callers free it first.
void COnlineClient::ReadTagValue(long* error, int index, short unescape, BSTR* out, PacketNode* node) {
  if (!node) {
    *error = 1;
    return;
  }
  *error = 0;
  NodeParam** param = PacketNodeParam(node, index);
  if (!param) {
    *error = 2;
    *out = SysAllocString(u"");
    return;
  }
  std::u16string text = NodeParamText(*param);
  // The reading buffer holds 499 characters: a longer text is cut there.
  if (text.size() > kReadChars) text.resize(kReadChars);
  // Unescaping comes after the cut, so the 499 characters are counted in the escaped text.
  if (unescape) text = UnescapeParamText(text);
  *out = NewBstr(text);
}

int COnlineClient::CopyTagValue(long, LPARAM cell, WCHAR* destination, unsigned maximum) {
  long error = 0;
  BSTR text = nullptr;
  ReadTagValue(&error, 0, 1, &text, CellNode(cell));
  const UINT length = SysStringLen(text);
  // A text that is too long is refused, not cut: with a maximum of 20, one of 21 characters
  // returns 0 and leaves destination alone. The buffer needs maximum + 1 characters for the
  // terminator.
  const int copied = length > 0 && length <= maximum ? 1 : 0;
  if (copied) {
    std::memcpy(destination, text, length * sizeof(WCHAR));
    destination[length] = 0;
  }
  SysFreeString(text);
  return copied;
}

void COnlineClient::StoreLoginValue(BSTR* field, const WCHAR* valueName, LPARAM cell) {
  FreeBstr(field);
  long error = 0;
  ReadTagValue(&error, 0, 1, field, CellNode(cell));
  // On an error nothing is written, so the registry keeps its earlier value.
  if (error) return;
  const std::string narrow = WideToNarrow(std::u16string_view(*field, SysStringLen(*field)));
  // The size includes the terminator, which GetKeyVal looks for when it reads the value back.
  SetKeyVal(nGameIndex, valueName, narrow.c_str(), static_cast<DWORD>(narrow.size() + 1), REG_BINARY);
}

// The game argument of these handlers is not trusted: the subkey is always
// this client's own game's.
void COnlineClient::StoreLogin(long, LPARAM cell) { StoreLoginValue(&bsSessionId, u"LOGIN", cell); }

void COnlineClient::StorePassword(long, LPARAM cell) { StoreLoginValue(&bsPasswordValue, u"PASSWORD", cell); }

void COnlineClient::StoreTarget(LPARAM cell) {
  FreeBstr(&bsTarget);
  long error = 0;
  BSTR text = nullptr;
  ReadTagValue(&error, 0, 1, &text, CellNode(cell));
  if (error) return;
  const UINT length = SysStringLen(text);
  // The last character is dropped, so "abcd" is kept as "abc". The test for 0 stops the unsigned
  // length from wrapping round on an empty text.
  bsTarget = SysAllocStringLen(text, length > 0 ? length - 1 : 0);
  SysFreeString(text);
}

void COnlineClient::StoreAction(LPARAM cell) {
  FreeBstr(&bsAction);
  long error = 0;
  ReadTagValue(&error, 0, 1, &bsAction, CellNode(cell));
}

void COnlineClient::StoreGsReply(LPARAM cell) {
  BSTR* fields[4] = {&bsGsValue, &bsGsScore, &bsGsState, &bsGsLevel};
  PacketNode* node = CellNode(cell);
  // Parameters 0 to 3 are value, score, state and level. One that is absent becomes an empty
  // string; without a node all four stay null, so nothing of the previous reply is left.
  for (int i = 0; i < 4; ++i) {
    FreeBstr(fields[i]);
    long error = 0;
    ReadTagValue(&error, i, 1, fields[i], node);
  }
}

void COnlineClient::ReadAsyncMessage(long, LPARAM cell) {
  FreeBstr(&bsAsyncHead);
  FreeBstr(&bsAsyncBody);
  PacketNode* node = CellNode(cell);
  if (!node || !node->narrowText || !node->narrowText[0]) return;
  const std::u16string text = NarrowToWide(node->narrowText);
  // The first two characters are the head and the rest is the body: "07hello" gives "07" and
  // "hello". A text of two characters or fewer is all head.
  if (text.size() <= 2) {
    bsAsyncHead = NewBstr(text);
    bsAsyncBody = SysAllocString(u"");
    return;
  }
  // A body of exactly 500 characters is still taken. With a longer one both fields stay null, as
  // they do for an empty message.
  if (text.size() - 2 > kAsyncBodyChars) return;
  bsAsyncHead = NewBstr(text.substr(0, 2));
  bsAsyncBody = NewBstr(text.substr(2));
}
