// The ordered queue through which every event of one transport object
// reaches the client window, one posted event at a time. Posted entries are
// kept for a while so that a client can seek back to them.
#pragma once

#include "netrelay/PacketNode.h"
#include "platform/thread.h"
#include "platform/types.h"

struct EventEntry {
  int32_t sequence;     // 1 for the queue's first event, then +1 per append
  int32_t code;         // message number to post
  PacketNode* payload;  // owned
  EventEntry* next;     // next newer entry
};

class CEventQueue {
 public:
  CEventQueue();
  // Frees what is still held; the lock lives until here, so that late
  // appends from other threads always find it.
  virtual ~CEventQueue();

  // Takes ownership of payload. Once the queue is closed by Destroy the
  // payload is freed at once and the result is false.
  bool Append(int32_t code, PacketNode* payload);
  bool AppendWordEvent(int32_t code, uint8_t id, int32_t wParam, int32_t lParam);
  // An empty or NULL text gives a node without text.
  bool AppendTextEvent(int32_t code, uint8_t id, const char* text);

  // Posts the current entry to the window (then NET_EVENT_POSTED); true
  // when something was posted.
  bool PostNext(HWND window);
  // The current entry's payload, not posted and not advanced, with its self
  // field set; NULL when nothing waits.
  PacketNode* CurrentPayload();
  // The next post starts at the held entry with this sequence.
  void Seek(int32_t sequence);
  // Frees the oldest entry; false when the queue is empty.
  bool FreeOldest();
  // Frees every entry and closes the queue for good.
  void Destroy();

  int32_t Count();
  int32_t OldestSequence();  // 0 when empty
  int32_t NewestSequence();  // 0 when empty
  int32_t LastPosted();
  bool IsClosed();

 private:
  bool FreeOldestLocked();

  int32_t m_count = 0;
  CRITICAL_SECTION m_lock;
  EventEntry* m_current = nullptr;
  EventEntry* m_newest = nullptr;
  EventEntry* m_oldest = nullptr;
  int32_t m_lastPosted = 0;
  int32_t m_sought = -1;
  bool m_closed = false;
};
