/*
 * Holds events in a linked list from oldest to newest, with m_current marking the next one to
 * post. PostNext moves m_current on without freeing the entry, so posted entries stay behind it
 * for Seek until they are trimmed. The queue owns a payload from Append onwards and frees it with
 * its entry. The list is touched only under m_lock, which FreeOldestLocked expects its caller to
 * hold.
 */
#include "netrelay/EventQueue.h"

#include <cstring>

#include "netrelay/NetMessages.h"
#include "platform/window.h"

namespace {

// Posted entries are freed once the held span exceeds this many sequences.
const int32_t kRetainedSpan = 10;

// Releases the lock on every return path of the method that declares it.
class CLockHolder {
 public:
  explicit CLockHolder(CRITICAL_SECTION* cs) : m_cs(cs) { EnterCriticalSection(m_cs); }
  ~CLockHolder() { LeaveCriticalSection(m_cs); }

 private:
  CRITICAL_SECTION* m_cs;
};

}  // namespace

CEventQueue::CEventQueue() { InitializeCriticalSection(&m_lock); }

CEventQueue::~CEventQueue() {
  Destroy();
  DeleteCriticalSection(&m_lock);
}

bool CEventQueue::Append(int32_t code, PacketNode* payload) {
  CLockHolder hold(&m_lock);
  // A current entry without an oldest one cannot arise; drop rather than
  // link into a broken list.
  if (m_closed || (m_current && !m_oldest)) {
    FreePacketNode(payload);
    return false;
  }
  EventEntry* entry = new EventEntry{m_newest ? m_newest->sequence + 1 : 1, code, payload, nullptr};
  if (m_newest) m_newest->next = entry;
  m_newest = entry;
  // A null m_current means everything has been posted, so the new entry is next.
  if (!m_current) m_current = entry;
  if (!m_oldest) m_oldest = entry;
  ++m_count;
  return true;
}

bool CEventQueue::AppendWordEvent(int32_t code, uint8_t id, int32_t wParam, int32_t lParam) {
  PacketNode* node = NewPacketNode(id);
  node->wParam = wParam;
  node->lParam = lParam;
  return Append(code, node);
}

bool CEventQueue::AppendTextEvent(int32_t code, uint8_t id, const char* text) {
  PacketNode* node = NewPacketNode(id);
  if (text && text[0]) {
    size_t n = std::strlen(text);
    // The node gets its own copy, terminator included, so the caller's text need not outlive the
    // call.
    node->narrowText = new char[n + 1];
    std::memcpy(node->narrowText, text, n + 1);
  }
  return Append(code, node);
}

bool CEventQueue::PostNext(HWND window) {
  CLockHolder hold(&m_lock);
  // A seek applies also when everything has been posted: the contract is
  // that the next post starts at the sought event.
  if (m_sought != -1) {
    // If the sequence is no longer held, the search ends at null and this call posts nothing.
    EventEntry* e = m_oldest;
    while (e && e->sequence != m_sought) e = e->next;
    m_current = e;
    m_sought = -1;
  }
  if (!m_current) return false;
  EventEntry* posted = m_current;
  PacketNode* node = posted->payload;
  // The client receives the address of node->self, which lies inside the node and is valid only
  // until the entry is freed.
  node->self = node;
  node->cell = &node->self;
  // These two codes carry plain numbers instead of a node address.
  if (posted->code == NET_ERROR || posted->code == NET_PROGRESS)
    PostMessageW(window, UINT(posted->code), WPARAM(uint32_t(node->wParam)), LPARAM(node->lParam));
  else
    PostMessageW(window, UINT(posted->code), 0, reinterpret_cast<LPARAM>(node->cell));
  PostMessageW(window, NET_EVENT_POSTED, 0, 0);
  m_lastPosted = posted->sequence;
  m_current = posted->next;
  // Oldest 1 and newest 11 span 10 and are kept; newest 12 frees entry 1. The entry just posted is
  // spared because the client has yet to read it.
  if (m_newest->sequence - m_oldest->sequence > kRetainedSpan && m_oldest != posted) FreeOldestLocked();
  return true;
}

PacketNode* CEventQueue::CurrentPayload() {
  CLockHolder hold(&m_lock);
  if (!m_current || m_count == 0) return nullptr;
  PacketNode* node = m_current->payload;
  node->self = node;
  node->cell = &node->self;
  return node;
}

void CEventQueue::Seek(int32_t sequence) {
  CLockHolder hold(&m_lock);
  m_sought = sequence;
}

bool CEventQueue::FreeOldest() {
  CLockHolder hold(&m_lock);
  return FreeOldestLocked();
}

bool CEventQueue::FreeOldestLocked() {
  EventEntry* e = m_oldest;
  if (!e) return false;
  m_oldest = e->next;
  // Keeps m_current from pointing at the freed entry.
  if (m_current == e) m_current = e->next;
  if (m_newest == e) m_newest = nullptr;
  FreePacketNode(e->payload);
  delete e;
  --m_count;
  return true;
}

void CEventQueue::Destroy() {
  CLockHolder hold(&m_lock);
  while (FreeOldestLocked()) {
  }
  m_current = nullptr;
  // Set under the same lock as the freeing, so a late Append finds the queue closed and frees its
  // payload.
  m_closed = true;
}

int32_t CEventQueue::Count() {
  CLockHolder hold(&m_lock);
  return m_count;
}

int32_t CEventQueue::OldestSequence() {
  CLockHolder hold(&m_lock);
  return m_oldest ? m_oldest->sequence : 0;
}

int32_t CEventQueue::NewestSequence() {
  CLockHolder hold(&m_lock);
  return m_newest ? m_newest->sequence : 0;
}

int32_t CEventQueue::LastPosted() {
  CLockHolder hold(&m_lock);
  return m_lastPosted;
}

bool CEventQueue::IsClosed() {
  CLockHolder hold(&m_lock);
  return m_closed;
}
