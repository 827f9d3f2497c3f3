/*
 * Drives one connection from request to window message. AddToken builds a node list that
 * SendPackage passes to the exchange helper; a reply stored by put_bsSinglePackage is split by
 * DoParsing, which queues the nodes that have a message code. PostNextEvent or
 * PostNextEventNoWait, depending on the dispatch mode, then posts them, with m_busy holding back
 * the next post until EventDone. Connecting comes first, because the tag table loaded there
 * decides which ids are accepted. Stop and the destructor both end in ShutDown, whose steps depend
 * on their order.
 */
#include "netrelay/TransportControl.h"

#include "netrelay/Module.h"
#include "netrelay/TagDictionary.h"
#include "netrelay/NodeParam.h"
#include "netrelay/wire/AsyncCommand.h"
#include "netrelay/wire/Connection.h"
#include "netrelay/wire/PackageExchange.h"
#include "netrelay/wire/PackageParser.h"
#include "netrelay/wire/PollThread.h"
#include "netrelay/wire/TransportHost.h"
#include "netrelay/wire/TransportRegistry.h"
#include "platform/strings.h"
#include "platform/window.h"

#include <cstring>

namespace {

// Atomic because the last Release, and with it the destructor, may run on the poll thread.
std::atomic<LONG> g_liveObjects{0};

// How long PostNextEvent waits for the EventDone of an earlier event.
constexpr DWORD kBusyWaitMs = 50;

}  // namespace

CTransportControl::CTransportControl() {
  ++g_liveObjects;
  // Auto-reset and initially unset: one SetEvent releases one waiter, so a waiter that takes a
  // wake-up meant for another must pass it on.
  m_flagsChanged = CreateEventW(nullptr, FALSE, FALSE, nullptr);
  m_traceLog.WriteProgress("Constructor of CTransportControl... ");
}

CTransportControl::~CTransportControl() {
  ShutDown();
  // The tag table outlives Stop: a DoParsing still running on the worker
  // may be looking ids up in it, and the worker holds a reference.
  SafeArrayDestroy(m_tagTable);
  m_tagTable = nullptr;
  Empty();
  SysFreeString(m_package);
  m_package = nullptr;
  if (m_flagsChanged) CloseHandle(m_flagsChanged);
  --g_liveObjects;
}

LONG CTransportControl::LiveObjects() { return g_liveObjects.load(); }

// ---- IUnknown ---------------------------------------------------------------

HRESULT CTransportControl::QueryInterface(REFIID riid, void** ppv) {
  if (!ppv) return E_POINTER;
  if (riid == IID_IUnknown || riid == IID_ITransportControl) {
    *ppv = static_cast<ITransportControl*>(this);
    AddRef();
    return S_OK;
  }
  *ppv = nullptr;
  return E_NOINTERFACE;
}

ULONG CTransportControl::AddRef() { return ULONG(++m_refs); }

// The count starts at 0, so the creator must take the first reference. The result comes from a
// local copy because the object may be gone after the delete.
ULONG CTransportControl::Release() {
  LONG left = --m_refs;
  if (left == 0) delete this;
  return ULONG(left);
}

// ---- Connection (the wire side fills these in) -------------------------------

HRESULT CTransportControl::OpenConnection(LONG* err, LONG game, BSTR, LONG) {
  // The address and port arguments are ignored; the game index alone selects the connection and
  // the dictionary. Success needs both, so an open connection without a dictionary reports
  // NET_ERR_TAG_FILE.
  CTransportHost host(*this);
  LONG e = CConnection(host).Open(game);
  if (e == 0 && !LoadGT(game)) e = NET_ERR_TAG_FILE;
  // The index is kept even when the dictionary failed to load; SendHook and AddTraffic use it
  // later.
  if (e != NET_ERR_SYSTEM) m_game = game;
  if (err) *err = e;
  return S_OK;
}

HRESULT CTransportControl::Reserved() { return S_OK; }

// Turns the stored reply into queued events. *found becomes 1 when at least one node's id is in
// the dictionary, even if that id has no message. Without a window it is NET_ERR_NO_WINDOW, and
// the package stays ready for a later call.
HRESULT CTransportControl::DoParsing(LONG* found) {
  LONG result = 0;
  if (!m_window) {
    if (found) *found = NET_ERR_NO_WINDOW;
    return S_OK;
  }
  if (!m_packageReady) {
    Empty();
    if (found) *found = 0;
    return S_OK;
  }
  BSTR package = nullptr;
  // Fetching the copy also clears the ready flag, so the same package is not parsed twice.
  get_bsSinglePackage(0, &package);
  // The request's nodes are not part of the reply.
  Empty();
  if (SysStringLen(package) == 0) {
    SysFreeString(package);
    if (found) *found = 0;
    return S_FALSE;
  }
  m_nodeList = ParsePackage(WideToNarrow(std::u16string_view(package, SysStringLen(package))));
  SysFreeString(package);
  // Detaches the reply from the members, so that a later AddToken starts a new request instead of
  // appending to reply nodes.
  PacketNode* node = m_nodeList;
  m_nodeList = nullptr;
  m_currentNode = nullptr;
  if (m_discard == -1) {
    FreePacketNodeList(node);
    node = nullptr;
  }
  // With base 2024, an entry for id 5 gives 2029 and its node is queued. An entry with message 0
  // is counted in the result but freed, and an unknown id (-1) is freed without counting. The
  // flags are read again for each node, so a stop or discard from another thread takes effect
  // midway.
  while (node) {
    PacketNode* next = node->next;
    // Unlinked first, since the queued node must not lead to nodes this loop still handles or
    // frees.
    node->next = nullptr;
    const int message = TagMessage(node->id);
    if (message >= 0) result = 1;
    if (message > 0 && m_running && m_discard != -1) {
      delete[] node->narrowText;
      node->narrowText = nullptr;
      m_queue.Append(message, node);
    } else {
      FreePacketNode(node);
      if (message > 0) {
        // Stopped: the rest is not wanted either.
        FreePacketNodeList(next);
        next = nullptr;
      }
    }
    node = next;
  }
  if (found) *found = result;
  return S_OK;
}

HRESULT CTransportControl::CloseDisconnection() {
  CTransportHost host(*this);
  CConnection(host).CloseAll();
  return S_OK;
}

HRESULT CTransportControl::ReadAsyncPackage(LONG* out) {
  if (out) *out = 0;
  return S_OK;
}

HRESULT CTransportControl::ConnectGame(LONG* err, LONG game, VARIANT_BOOL async) {
  LONG e = 0;
  OpenConnection(&e, game, nullptr, 80);
  if (e == 0 && async == VARIANT_TRUE) ReadAsyncPackage(&e);
  if (err) *err = e;
  // Opens the posting gate again, so an event still unanswered from before does not hold back the
  // error queued below.
  m_busy = 0;
  m_inSendPackage = 0;
  // The window gets NET_ERR_CONNECT_FAILED whatever the cause, while *err carries the precise
  // code, such as 6 for a missing dictionary.
  if (e != 0) m_queue.AppendWordEvent(NET_ERROR, NET_EVENT_NODE_ID, NET_ERR_CONNECT_FAILED, 0);
  return S_OK;
}

HRESULT CTransportControl::SendAsyncCommand(LONG* err, BSTR command, BSTR first, BSTR second) {
  CTransportHost host(*this);
  LONG e = NET_ERR_ASYNC_PENDING;
  CAsyncCommand(host).Send(&e, WideToNarrow(std::u16string_view(command, SysStringLen(command))),
                           WideToNarrow(std::u16string_view(first, SysStringLen(first))),
                           WideToNarrow(std::u16string_view(second, SysStringLen(second))));
  if (err) *err = e;
  return S_OK;
}

HRESULT CTransportControl::SendHook(LONG* err, BSTR first, BSTR second) {
  if (err) *err = 0;
  // One poll thread per object: a repeated call reports success and ignores its new texts.
  if (m_pollThread) return S_OK;
  HookParams params;
  const std::string narrowFirst = WideToNarrow(std::u16string_view(first, SysStringLen(first)));
  const std::string narrowSecond = WideToNarrow(std::u16string_view(second, SysStringLen(second)));
  // The texts count only as a pair; if either is null, neither is passed on.
  const bool given = first != nullptr && second != nullptr;
  // Only a connected object (its dictionary loaded) has a service to poll.
  bool started = m_tagTable != nullptr &&
                 FillHookParams(&params, this, m_window.load(), given ? &narrowFirst : nullptr,
                                given ? &narrowSecond : nullptr, m_serverAddress, m_port, m_game) != 0;
  if (started) {
    // Replaces a record left by an earlier start that failed. The parameters move into a member
    // array because the local record ends with this call, while the thread is handed the member's
    // address.
    SafeArrayDestroy(m_pollParams);
    m_pollParams = SafeArrayCreateVector(VT_UI1, 0, sizeof params);
    started = m_pollParams != nullptr;
  }
  if (started) {
    std::memcpy(m_pollParams->pvData, &params, sizeof params);
    started = StartPollThread(AsyncReceiveThread, &m_pollParams) != FALSE;
  }
  if (!started) {
    m_queue.AppendWordEvent(NET_ERROR, NET_EVENT_NODE_ID, NET_ERR_CONNECT_FAILED, 0);
    if (err) *err = NET_ERR_CONNECT_FAILED;
  }
  return S_OK;
}

HRESULT CTransportControl::ReceivePackage(LONG* err, LONG budget) {
  CTransportHost host(*this);
  LONG e = 0;
  CPackageExchange(host).ReceivePackage(&e, budget);
  if (err) *err = e;
  return S_OK;
}

HRESULT CTransportControl::AddTraffic(LONG* err, LONG bytes) {
  // *err is written on failure only, so the caller must set it to 0 beforehand.
  if (!AddTrafficValue(m_game, bytes) && err) *err = NET_ERR_REGISTRY;
  return S_OK;
}

HRESULT CTransportControl::SendPackage(LONG* err, LONG number, LONG sendBudget, LONG receiveBudget) {
  CTransportHost host(*this);
  LONG e = NET_ERR_RESENDING;
  CPackageExchange(host).SendPackage(&e, m_nodeList, number, sendBudget, receiveBudget);
  if (err) *err = e;
  return S_OK;
}

// ---- Request nodes -----------------------------------------------------------

HRESULT CTransportControl::Empty() {
  while (m_nodeList) {
    PacketNode* next = m_nodeList->next;
    FreePacketNode(m_nodeList);
    m_nodeList = next;
  }
  // AddToken appends behind this node, so it must not keep pointing at a freed one.
  m_currentNode = nullptr;
  return S_OK;
}

HRESULT CTransportControl::AddToken(LONG* err, LONG tag, BSTR* text, BSTR* attr1, BSTR* attr2, BSTR* attr3) {
  // Starting a request withdraws an unread reply: DoParsing finds nothing until a new package is
  // stored.
  m_packageReady = 0;
  // Just the low byte counts: tag 0x105 is looked up as id 5. The lookup precedes the allocation,
  // so an unknown tag leaves the list unchanged.
  uint8_t id = uint8_t(tag & 0xFF);
  if (TagMessage(id) < 0) {
    if (err) *err = NET_ERR_TAG_UNKNOWN;
    return S_OK;
  }
  PacketNode* node = NewPacketNode(id);
  if (m_currentNode)
    m_currentNode->next = node;
  else
    m_nodeList = node;
  // Must be set before the loop, because SaveNodeParam writes to the current node.
  m_currentNode = node;
  BSTR* params[4] = {text, attr1, attr2, attr3};
  for (LONG i = 0; i < 4; ++i) {
    if (!params[i]) continue;
    LONG e = 0;
    SaveNodeParam(&e, i, *params[i]);
  }
  if (err) *err = 0;
  return S_OK;
}

HRESULT CTransportControl::SaveNodeParam(LONG* err, LONG index, BSTR text) {
  // 1 means there is no current node, 2 an index outside 0 to 3.
  if (err) *err = !m_currentNode ? 1 : (index < 0 || index > 3) ? 2 : 0;
  if (m_currentNode && index >= 0 && index <= 3) {
    StoreNodeParam(m_currentNode, index, std::u16string_view(text, SysStringLen(text)));
  }
  return S_OK;
}

// Without a current node *out is left unwritten; with a bad index it receives an empty string
// along with error 2.
HRESULT CTransportControl::GetNodeParam(LONG* err, LONG index, SHORT unescape, BSTR* out) {
  if (!m_currentNode) {
    if (err) *err = 1;
    return S_OK;
  }
  if (err) *err = (index < 0 || index > 3) ? 2 : 0;
  std::u16string text;
  if (index >= 0 && index <= 3) {
    text = NodeParamText(*PacketNodeParam(m_currentNode, index));
    // The limit applies to the escaped text, before unescaping.
    if (text.size() > kNodeParamReadMax) text.resize(kNodeParamReadMax);
    if (unescape) text = UnescapeParamText(text);
  }
  if (out) *out = SysAllocStringLen(text.data(), static_cast<UINT>(text.size()));
  return S_OK;
}

// ---- Package -------------------------------------------------------------------

HRESULT CTransportControl::get_bsSinglePackage(LONG, BSTR* out) {
  // The caller owns the returned copy and must free it. The stored text remains, but the ready
  // flag falls even if only the text was wanted.
  if (out) *out = m_package ? SysAllocStringLen(m_package, SysStringLen(m_package)) : nullptr;
  m_packageReady = 0;
  return S_OK;
}

HRESULT CTransportControl::put_bsSinglePackage(BSTR package) {
  SysFreeString(m_package);
  m_package = package ? SysAllocStringLen(package, SysStringLen(package)) : nullptr;
  // Raised last, so the new text is in place when the flag is seen. A null package counts as ready
  // too; DoParsing then returns S_FALSE.
  m_packageReady = 1;
  return S_OK;
}

// Both values are success codes, so callers must compare the number; SUCCEEDED cannot tell them
// apart.
HRESULT CTransportControl::IsPackageReady() { return m_packageReady ? 1 : 2; }

HRESULT CTransportControl::TakeCounter(LONG* out) {
  if (out) *out = m_counter;
  // Reading resets the count, even when out is null.
  m_counter = 0;
  return S_OK;
}

// ---- Events --------------------------------------------------------------------

HRESULT CTransportControl::EnableReceive() {
  m_receive = 1;
  m_queue.AppendWordEvent(NET_RECEIVE_ENABLED, NET_EVENT_NODE_ID, 0, 0);
  return S_OK;
}

HRESULT CTransportControl::PauseReceive() {
  m_receive = 0;
  m_queue.AppendWordEvent(NET_REPLY_DONE, NET_EVENT_NODE_ID, 0, 0);
  return S_OK;
}

HRESULT CTransportControl::SetWindow(LONG window) {
  // A window handle is a small id, so it survives the 32-bit long.
  m_window = reinterpret_cast<HWND>(intptr_t(window));
  if (m_receive) m_queue.AppendWordEvent(NET_REPLY_DONE, NET_EVENT_NODE_ID, 0, 0);
  return S_OK;
}

HRESULT CTransportControl::EventDone() {
  // The flag falls before the wake-up; the other way round, a waiter could recheck the old value
  // and sleep on.
  m_busy = 0;
  WakeWaiters();
  return S_OK;
}

HRESULT CTransportControl::Abort() {
  m_running = 0;
  WakeWaiters();
  return S_OK;
}

// Works in blocking mode only. S_FALSE tells a looping caller to stop: wrong mode, not running, or
// nothing posted. S_OK means it may call again, though this call may have posted nothing because
// an earlier event was pending.
HRESULT CTransportControl::PostNextEvent() {
  if (m_dispatchMode == 0 || m_running == 0) return S_FALSE;
  int16_t idle = 0;
  // Testing and claiming in one atomic step keeps two threads from both posting.
  if (!m_busy.compare_exchange_strong(idle, -1)) {
    // One still awaits EventDone. Give the window a while to handle it, so
    // that a caller looping until the queue is empty does not spin while the
    // window is busy (inside SendPackage the receive passes pace the calls).
    // The wake-up is shared: pass it on to the caller blocked after its post.
    if (!m_inSendPackage && m_running && WaitForSingleObject(m_flagsChanged, kBusyWaitMs) == WAIT_OBJECT_0) {
      WakeWaiters();
    }
    return S_OK;
  }
  if (!m_queue.PostNext(m_window)) {
    // Nothing went out, so no EventDone will come to release the claim.
    m_busy = 0;
    return S_FALSE;
  }
  // Inside SendPackage the reply is being read: the events flow while it
  // waits, one per receive pass.
  if (m_inSendPackage) return S_OK;
  while (m_busy == -1 && m_running) WaitForSingleObject(m_flagsChanged, INFINITE);
  return S_OK;
}

// The polled-mode counterpart: it never waits, and returns S_FALSE while an event is pending.
HRESULT CTransportControl::PostNextEventNoWait() {
  if (m_dispatchMode == -1) return S_FALSE;
  int16_t idle = 0;
  if (!m_busy.compare_exchange_strong(idle, -1)) return S_FALSE;
  if (m_queue.PostNext(m_window)) return S_OK;
  m_busy = 0;
  return S_FALSE;
}

HRESULT CTransportControl::GetEventNode(PacketNode** out) {
  if (!out) return E_POINTER;
  // A node is handed out only in polled mode and while no posted event awaits EventDone.
  if (m_dispatchMode == -1 || m_busy == -1) return S_FALSE;
  PacketNode* node = m_queue.CurrentPayload();
  if (!node) return S_FALSE;
  *out = node;
  return S_OK;
}

HRESULT CTransportControl::SeekEvent(LONG sequence) {
  m_queue.Seek(sequence);
  return S_OK;
}

HRESULT CTransportControl::PushEvent(LONG code, LONG wParam, LONG lParam) {
  m_queue.AppendWordEvent(code, NET_EVENT_NODE_ID, wParam, lParam);
  return S_OK;
}

HRESULT CTransportControl::EnableDiscard() {
  m_discard = -1;
  return S_OK;
}

HRESULT CTransportControl::DisableDiscard() {
  m_discard = 0;
  return S_OK;
}

HRESULT CTransportControl::SetBlockingDispatch() {
  m_dispatchMode = -1;
  return S_OK;
}

HRESULT CTransportControl::SetPolledDispatch() {
  m_dispatchMode = 0;
  return S_OK;
}

// ---- Shutdown ------------------------------------------------------------------

HRESULT CTransportControl::Stop() {
  ShutDown();
  return S_OK;
}

void CTransportControl::ShutDown() {
  if (m_shutDown) return;
  m_shutDown = true;
  m_running = 0;
  // Must come before the join, since the poll thread may itself be blocked in PostNextEvent.
  WakeWaiters();
  // The thread holds a reference of its own, so waiting in vain only delays
  // the rest; the object stays valid for it.
  // A DoParsing still running on the worker frees its nodes from now on.
  EnableDiscard();
  JoinPollThread(20000);
  CloseDisconnection();
  // Freed after the join, because the poll thread was given the address of this member.
  SafeArrayDestroy(m_pollParams);
  m_pollParams = nullptr;
  // Goes before the queue is destroyed: posted messages carry cells inside queued nodes, and one
  // handled later would point to freed memory.
  DrainWindowQueue();
  m_queue.Destroy();
}

void CTransportControl::JoinPollThread(DWORD timeoutMs) {
  if (!m_pollThread) return;
  // The thread's last Release may end the object on the thread itself.
  // Short steps: on a virtual clock each timed-out wait moves the clock on,
  // which wakes a poll thread sleeping between its tries.
  constexpr DWORD kStepMs = 100;
  // Waiting for itself, the poll thread would only use up the whole timeout. From other threads,
  // 20000 ms means up to 200 steps.
  if (GetCurrentThreadId() != m_pollThreadId) {
    for (DWORD waited = 0; waited < timeoutMs; waited += kStepMs) {
      if (WaitForSingleObject(m_pollThread, kStepMs) != WAIT_TIMEOUT) break;
    }
  }
  // Closing the handle does not end the thread; one that outlasted the wait runs on.
  CloseHandle(m_pollThread);
  m_pollThread = nullptr;
}

void CTransportControl::DrainWindowQueue() {
  HWND window = m_window;
  if (!window) return;
  MSG msg;
  // The range runs from 1974 to 2024 + 255 = 2279, which covers the message of every possible tag
  // id.
  while (PeekMessageW(&msg, window, NET_MESSAGE_FIRST, NET_MESSAGE_LAST, PM_REMOVE)) {
    // A download's array belongs to whoever takes the message: here, us.
    if (msg.message == NET_DOWNLOAD && msg.lParam) SafeArrayDestroy(reinterpret_cast<SAFEARRAY*>(msg.lParam));
  }
}

void CTransportControl::WakeWaiters() {
  if (m_flagsChanged) SetEvent(m_flagsChanged);
}

BOOL CTransportControl::StartPollThread(LPTHREAD_START_ROUTINE entry, LPVOID arg) {
  if (m_pollThread) return TRUE;
  // Taken before the thread exists, because it may run and call Release before CreateThread
  // returns.
  AddRef();
  DWORD id = 0;
  HANDLE thread = CreateThread(nullptr, 0, entry, arg, 0, &id);
  if (!thread) {
    Release();
    return FALSE;
  }
  m_pollThreadId = id;
  m_pollThread = thread;
  return TRUE;
}

// ---- Tag dictionary --------------------------------------------------------------

int CTransportControl::LoadGT(LONG game) {
  LONG queued = 0;
  int ok = CTagDictionary::Load(NetrelayModule(), game, &m_tagTable, &m_tagCount, &queued);
  if (queued) m_queue.AppendWordEvent(NET_ERROR, NET_EVENT_NODE_ID, queued, 0);
  return ok;
}

int CTransportControl::TagMessage(uint8_t id) {
  TagEntry entry;
  // With no table loaded the lookup fails as well, so AddToken rejects every tag until a
  // dictionary is there.
  if (!CTagDictionary::Find(m_tagTable, m_tagCount, id, &entry)) return -1;
  return entry.message;
}
