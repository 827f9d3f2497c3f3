// The transport object: one per connection, created only by the class
// factory and driven through ITransportControl from the game's interface
// thread and its worker thread, with a poll thread of its own.
#pragma once

#include <atomic>

#include "netrelay/EventQueue.h"
#include "netrelay/ITransportControl.h"
#include "netrelay/TraceLog.h"
#include "platform/socket.h"
#include "platform/thread.h"

class CTransportControl : public ITransportControl {
 public:
  CTransportControl();
  // Shuts down as Stop does when the client did not (idempotent).
  virtual ~CTransportControl();

  // Objects alive in this process (for DllCanUnloadNow).
  static LONG LiveObjects();

  // IUnknown
  STDMETHOD(QueryInterface)(REFIID riid, void** ppv) override;
  STDMETHOD_(ULONG, AddRef)() override;
  STDMETHOD_(ULONG, Release)() override;

  // ITransportControl, in slot order.
  STDMETHOD(OpenConnection)(LONG* err, LONG game, BSTR address, LONG port) override;
  STDMETHOD(Reserved)() override;
  STDMETHOD(DoParsing)(LONG* found) override;
  STDMETHOD(CloseDisconnection)() override;
  STDMETHOD(EnableReceive)() override;
  STDMETHOD(PauseReceive)() override;
  STDMETHOD(ReadAsyncPackage)(LONG* out) override;
  STDMETHOD(Empty)() override;
  STDMETHOD(SetWindow)(LONG window) override;
  STDMETHOD(AddToken)(LONG* err, LONG tag, BSTR* text, BSTR* attr1, BSTR* attr2, BSTR* attr3) override;
  STDMETHOD(get_bsSinglePackage)(LONG unused, BSTR* out) override;
  STDMETHOD(put_bsSinglePackage)(BSTR package) override;
  STDMETHOD(IsPackageReady)() override;
  STDMETHOD(ConnectGame)(LONG* err, LONG game, VARIANT_BOOL async) override;
  STDMETHOD(Stop)() override;
  STDMETHOD(SaveNodeParam)(LONG* err, LONG index, BSTR text) override;
  STDMETHOD(GetNodeParam)(LONG* err, LONG index, SHORT unescape, BSTR* out) override;
  STDMETHOD(SendAsyncCommand)(LONG* err, BSTR command, BSTR first, BSTR second) override;
  STDMETHOD(SendHook)(LONG* err, BSTR first, BSTR second) override;
  STDMETHOD(ReceivePackage)(LONG* err, LONG budget) override;
  STDMETHOD(TakeCounter)(LONG* out) override;
  STDMETHOD(AddTraffic)(LONG* err, LONG bytes) override;
  STDMETHOD(SendPackage)(LONG* err, LONG number, LONG sendBudget, LONG receiveBudget) override;
  STDMETHOD(EventDone)() override;
  STDMETHOD(Abort)() override;
  STDMETHOD(PostNextEvent)() override;
  STDMETHOD(EnableDiscard)() override;
  STDMETHOD(DisableDiscard)() override;
  STDMETHOD(SetBlockingDispatch)() override;
  STDMETHOD(SetPolledDispatch)() override;
  STDMETHOD(SeekEvent)(LONG sequence) override;
  STDMETHOD(PushEvent)(LONG code, LONG wParam, LONG lParam) override;
  STDMETHOD(GetEventNode)(PacketNode** out) override;
  STDMETHOD(PostNextEventNoWait)() override;

  // Loads the tag dictionary of the game index into the tag table; 1 or 0.
  int LoadGT(LONG game);
  // The first dictionary entry with this id: its message code, or -1 when
  // the dictionary has none (0 is a known id without a message).
  int TagMessage(uint8_t id);

  // Starts the poll thread once, holding a reference to the object for the
  // thread: the thread's last act must be Release. FALSE when the thread
  // could not be created (the reference is then given back).
  BOOL StartPollThread(LPTHREAD_START_ROUTINE entry, LPVOID arg);

  // ---- State, in the object's order. The wire-side helpers of the object
  // work on it directly.
  int16_t m_discard = 0;        // -1: DoParsing frees nodes instead of queueing
  int16_t m_dispatchMode = -1;  // -1 blocking, 0 polled
  BSTR m_package = nullptr;     // owned: the last reply package
  CTraceLog m_traceLog;
  int32_t m_game = -1;
  char m_serverAddress[256] = {};
  char m_hostName[256] = {};
  uint16_t m_port = 0;
  int32_t m_counter = 0;
  SAFEARRAY* m_tagTable = nullptr;    // TagEntry records
  SAFEARRAY* m_pollParams = nullptr;  // one HookParams record
  std::atomic<int32_t> m_receive{0};
  std::atomic<int32_t> m_packageReady{0};
  PacketNode* m_currentNode = nullptr;
  PacketNode* m_nodeList = nullptr;
  uint8_t m_tagCount = 14;
  std::atomic<HWND> m_window{nullptr};
  HANDLE m_pollThread = nullptr;
  SOCKET m_sockets[3] = {-1, -1, -1};  // 0 request, 1 unused slot, 2 command
  sockaddr_in m_serverAddressRecord = {};
  uint16_t m_addressReady = 0;
  int16_t m_socketReport = -1;
  std::atomic<int16_t> m_busy{0};           // -1 while a posted event awaits EventDone
  std::atomic<int16_t> m_inSendPackage{0};  // -1 while SendPackage reads the reply
  std::atomic<int32_t> m_running{1};        // 0 after Abort or Stop
  CEventQueue m_queue;
  std::atomic<LONG> m_refs{0};
  HANDLE m_connection = nullptr;  // Connection Manager connection

 private:
  void ShutDown();
  void JoinPollThread(DWORD timeoutMs);
  void DrainWindowQueue();
  void WakeWaiters();

  // Set whenever the busy or running flag falls, so that a blocked
  // PostNextEvent rechecks them.
  HANDLE m_flagsChanged = nullptr;
  DWORD m_pollThreadId = 0;
  bool m_shutDown = false;
};
