// The game's side of one transport object. On the UI thread it connects,
// builds each request field by field and hands the reply's window messages
// to OnMessage; a worker thread of its own sends the request, has the reply
// parsed and releases the transport's queued events one at a time, each
// acknowledged by the UI thread before the next.
#pragma once

#include <atomic>

#include "netrelay/ITransportControl.h"
#include "netrelay/TraceLog.h"
#include "platform/com.h"
#include "platform/thread.h"

enum : int32_t {
  REQUEST_ANONYMOUS = 1,
  REQUEST_LOGIN = 2,
};

// Every client talks to the service as this game.
constexpr long GAME_INDEX_ONLINE = 4;
// The login sends at most this many characters of each stored value.
constexpr size_t kLoginValueChars = 29;

// The field separator inside a node is a blank and a digit; in an attribute
// it would start another attribute, so a typed text holding one cannot travel.
bool InjectsField(const WCHAR* text);

class COnlineClient {
 public:
  // Both arguments are accepted as the owners pass them and not used: the
  // game index is always GAME_INDEX_ONLINE.
  COnlineClient(long game, int unused);
  virtual ~COnlineClient();
  virtual LRESULT OnMessage(UINT message, WPARAM wParam, LPARAM lParam) = 0;

  // 1 when connected (also when already connected), 0 on failure. mode -1
  // is asynchronous: it allows StartAsyncReceive.
  int Connect(HWND window, long game, short mode);
  // Ends the worker, stops and releases the transport. Returns also when
  // the service is silent: Abort ends every wait inside the transport.
  void Disconnect();

  // Budgets and retries for the next request.
  void SetTimeouts(int sendBudgetMs, int receiveBudgetMs, short retries);
  void LoadTimeouts();
  // Waits until the worker's first request has passed its send phase.
  void WaitWorkerIdle(int stop);
  int StartWorker();

  // The request builders; each returns StartWorker's result, or 0 with
  // NET_ERROR NET_ERR_UNSAFE_TEXT posted when a text cannot travel safely.
  int SendLogin(long game);
  int SendAnonymousLogin(long game);
  int RequestTopScores(long game, const WCHAR* text, int a, int b);
  int RequestPlacement(long game, const WCHAR* text, int a, int b);
  int SubmitScore(long game, const WCHAR* nick, const WCHAR* password, int a, int score, int b);
  int RequestTournament(int id);
  int RequestPlayerTournament(int id, const WCHAR* nick, const WCHAR* password);
  // Asks for bytes [first, first + second) of a file; they arrive as
  // NET_DOWNLOAD.
  void RequestFile(long game, const WCHAR* name, unsigned short second, int first);
  void StartAsyncReceive();

  void AckEvent();
  int GetReplyNumber() const;
  int IsGsValueOne() const;
  int IsGsValueTwo() const;

  // One parameter (0 text, 1 to 3 attributes) of a received node.
  static void ReadTagValue(long* error, int index, short unescape, BSTR* out, PacketNode* node);
  // The node's unescaped text into destination (maximum + 1 characters);
  // 1 when copied, 0 when empty or longer than maximum.
  static int CopyTagValue(long game, LPARAM cell, WCHAR* destination, unsigned maximum);

  void StoreLogin(long game, LPARAM cell);
  void StorePassword(long game, LPARAM cell);
  void StoreTarget(LPARAM cell);
  void StoreAction(LPARAM cell);
  void StoreGsReply(LPARAM cell);
  void ReadAsyncMessage(long game, LPARAM cell);

  // How many clients of this process have a request under way (connected,
  // reply not yet done, or a file still coming): 0 when the network has
  // settled. UI thread only.
  static int BusyClients();
  // A requested file has not arrived yet.
  virtual bool IsFetchingFile() const { return false; }

  // The node a cell (a message's lParam) holds, or null.
  static PacketNode* CellNode(LPARAM cell);

  // ---- State, shared with the owning screens and the worker.
  ITransportControl* pTransport = nullptr;
  HWND hNotifyWnd = nullptr;
  int32_t nRequestKind = 0;
  CTraceLog* pTraceLog = nullptr;
  BSTR bsSessionId = nullptr;
  BSTR bsPasswordValue = nullptr;
  BSTR bsTarget = nullptr;
  BSTR bsAction = nullptr;
  BSTR bsAsyncHead = nullptr;
  BSTR bsAsyncBody = nullptr;
  BSTR bsGsScore = nullptr;
  BSTR bsGsState = nullptr;
  BSTR bsGsLevel = nullptr;
  BSTR bsListText = nullptr;
  HANDLE hWorker = nullptr;
  std::atomic<int32_t> bStopRequest{0};
  std::atomic<int32_t> bWorkerIdle{1};
  std::atomic<int32_t> bKeepRunning{1};
  std::atomic<int32_t> bGo{0};
  int32_t bConnected = 0;
  int32_t bAsyncMode = 0;
  int32_t nSendBudget = 0;
  int32_t nReceiveBudget = 0;
  int16_t nRetries = 0;
  int32_t nPendingSendBudget = 0;
  int32_t nPendingReceiveBudget = 0;
  int16_t nPendingRetries = 0;
  BSTR bsGsValue = nullptr;
  int32_t bReplyOpen = 0;
  int32_t bReady = 0;
  // Set by an error tag until the reply's NET_REPLY_DONE, which must not
  // move the owner's steps on as if the request had worked.
  int32_t bReplyFailed = 0;

 protected:
  // The registry subkey's game: fixed per client, never shared.
  const long nGameIndex = GAME_INDEX_ONLINE;

 private:
  static DWORD WINAPI RunWorker(LPVOID client);
  void Work();
  // One request's send, retried as the budget allows; true when it went.
  bool SendWithRetries(int16_t startRetries);
  void PostQueuedEvents();
  // AddToken with BSTRs made for the call; null or empty leaves it out.
  void AddField(long tag, const WCHAR* text, const WCHAR* a1 = nullptr, const WCHAR* a2 = nullptr,
                const WCHAR* a3 = nullptr);
  // Refuses a request whose attribute texts would inject a field.
  bool RefuseUnsafe(const WCHAR* const* attributes, size_t count);
  void AddTournamentFields();
  void StoreLoginValue(BSTR* field, const WCHAR* valueName, LPARAM cell);

  COnlineClient(const COnlineClient&) = delete;
  COnlineClient& operator=(const COnlineClient&) = delete;
};
