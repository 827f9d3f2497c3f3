#include <gtest/gtest.h>

#include <cstring>

#include "NetrelayServer.h"
#include "netrelay/EventQueue.h"

namespace netrelay_test {
namespace {

class EventQueueTest : public ::testing::Test {
 protected:
  void SetUp() override {
    window_ = MakeWindow();
    ASSERT_NE(window_, nullptr);
  }
  void TearDown() override { DestroyWindow(window_); }

  // The posted event and its NET_EVENT_POSTED, or false.
  bool TakePosted(MSG* event) {
    // Both messages must be taken here. A marker left in the window would be read as the event by
    // the next call.
    MSG after;
    if (!TakeMessage(window_, event) || !TakeMessage(window_, &after)) return false;
    return after.message == NET_EVENT_POSTED && after.wParam == 0 && after.lParam == 0;
  }

  // lParam is the address of a cell that holds the node pointer, not the node pointer itself,
  // hence the extra dereference. Use it only for codes that carry a node.
  static PacketNode* NodeOf(const MSG& m) { return *reinterpret_cast<PacketNode**>(m.lParam); }

  HWND window_ = nullptr;
  // The fixture's members are destroyed after TearDown, so the queue outlives the window it posted
  // to.
  CEventQueue queue_;
};

TEST_F(EventQueueTest, SequencesAndRetention) {
  // Sequences start at 1 while i starts at 0, so the event with tag offset i has sequence i + 1.
  for (int i = 0; i < 20; ++i) ASSERT_TRUE(queue_.AppendWordEvent(NET_TAG_BASE + i, 255, i, 0));
  EXPECT_EQ(queue_.OldestSequence(), 1);
  EXPECT_EQ(queue_.NewestSequence(), 20);
  for (int i = 0; i < 20; ++i) {
    MSG m;
    ASSERT_TRUE(queue_.PostNext(window_));
    ASSERT_TRUE(TakePosted(&m));
    EXPECT_EQ(m.message, UINT(NET_TAG_BASE + i));
    EXPECT_EQ(m.wParam, 0u);
    PacketNode* node = NodeOf(m);
    EXPECT_EQ(node->self, node);
    EXPECT_EQ(reinterpret_cast<LPARAM>(node->cell), m.lParam);
    EXPECT_EQ(node->wParam, i);
    EXPECT_EQ(queue_.LastPosted(), i + 1);
  }
  EXPECT_FALSE(queue_.PostNext(window_));
  // Posted events are kept for a while so that Seek can return to them. With 20 as the newest, the
  // 11 events left are 10 to 20, a difference of 10.
  EXPECT_EQ(queue_.Count(), 11);
  EXPECT_EQ(queue_.NewestSequence() - queue_.OldestSequence(), 10);
}

TEST_F(EventQueueTest, WordParametersOnlyForErrorAndProgress) {
  struct {
    int32_t code;
    int32_t wParam, lParam;
    bool direct;
  } cases[] = {
      {NET_ERROR, 18, 2, true},      {NET_PROGRESS, NET_PROGRESS_SENT, 0, true},
      {NET_REPLY_DONE, 5, 6, false}, {NET_RECEIVE_ENABLED, 1, 1, false},
      {4000, 9, 9, false},  // a client's own code
  };
  for (const auto& c : cases) {
    ASSERT_TRUE(queue_.AppendWordEvent(c.code, 255, c.wParam, c.lParam));
    ASSERT_TRUE(queue_.PostNext(window_));
    MSG m;
    if (UINT(c.code) < NET_MESSAGE_FIRST || UINT(c.code) > NET_MESSAGE_LAST) {
      ASSERT_TRUE(PeekMessageW(&m, window_, UINT(c.code), UINT(c.code), PM_REMOVE));
      MSG after;
      ASSERT_TRUE(TakeMessage(window_, &after));
      EXPECT_EQ(after.message, UINT(NET_EVENT_POSTED));
    } else {
      ASSERT_TRUE(TakePosted(&m));
    }
    EXPECT_EQ(m.message, UINT(c.code));
    if (c.direct) {
      EXPECT_EQ(m.wParam, WPARAM(c.wParam));
      EXPECT_EQ(m.lParam, LPARAM(c.lParam));
    } else {
      EXPECT_EQ(m.wParam, 0u);
      PacketNode* node = NodeOf(m);
      EXPECT_EQ(node->id, 255);
      EXPECT_EQ(node->wParam, c.wParam);
      EXPECT_EQ(node->lParam, c.lParam);
    }
  }
}

TEST_F(EventQueueTest, TextEvents) {
  // Empty and null texts still queue an event each, and both arrive with a null narrowText, so a
  // reader has to check the pointer first.
  queue_.AppendTextEvent(NET_ASYNC_TEXT, 255, "");
  queue_.AppendTextEvent(NET_ASYNC_TEXT, 255, nullptr);
  char text[] = "hello";
  queue_.AppendTextEvent(NET_ASYNC_TEXT, 255, text);
  text[0] = 'j';  // the queue keeps its own copy
  const char* expected[] = {nullptr, nullptr, "hello"};
  for (const char* e : expected) {
    MSG m;
    ASSERT_TRUE(queue_.PostNext(window_));
    ASSERT_TRUE(TakePosted(&m));
    PacketNode* node = NodeOf(m);
    if (!e) {
      EXPECT_EQ(node->narrowText, nullptr);
    } else {
      EXPECT_STREQ(node->narrowText, e);
    }
  }
}

TEST_F(EventQueueTest, SeekBackAndToAFreedEvent) {
  for (int i = 0; i < 15; ++i) queue_.AppendWordEvent(NET_TAG_BASE + i, 255, 0, 0);
  MSG m;
  for (int i = 0; i < 15; ++i) {
    queue_.PostNext(window_);
    TakePosted(&m);
  }
  // An oldest sequence above 3 proves that event 2 has been freed, which the second Seek below
  // depends on.
  ASSERT_GT(queue_.OldestSequence(), 3);
  queue_.Seek(12);
  ASSERT_TRUE(queue_.PostNext(window_));
  ASSERT_TRUE(TakePosted(&m));
  // Seek(12) makes event 12 the next one to post, and its tag offset is 11 because the offsets
  // start at 0.
  EXPECT_EQ(m.message, UINT(NET_TAG_BASE + 11));
  EXPECT_EQ(queue_.LastPosted(), 12);
  // Event 2 is gone: nothing is posted, and posting resumes with the next
  // event appended.
  queue_.Seek(2);
  EXPECT_FALSE(queue_.PostNext(window_));
  EXPECT_FALSE(TakeMessage(window_, &m));
  // This event gets posted next, not events 13 to 15, although those are still in the queue.
  queue_.AppendWordEvent(NET_REPLY_DONE, 255, 0, 0);
  ASSERT_TRUE(queue_.PostNext(window_));
  ASSERT_TRUE(TakePosted(&m));
  EXPECT_EQ(m.message, UINT(NET_REPLY_DONE));
}

TEST_F(EventQueueTest, CurrentPayloadDoesNotAdvance) {
  EXPECT_EQ(queue_.CurrentPayload(), nullptr);
  queue_.AppendWordEvent(NET_ERROR, 255, 3, 0);
  // Peeking hands out the queue's own node without posting it, so a second call returns the same
  // pointer until PostNext moves on.
  PacketNode* node = queue_.CurrentPayload();
  ASSERT_NE(node, nullptr);
  EXPECT_EQ(node->self, node);
  EXPECT_EQ(queue_.CurrentPayload(), node);
  EXPECT_TRUE(queue_.PostNext(window_));
  EXPECT_EQ(queue_.CurrentPayload(), nullptr);
}

TEST_F(EventQueueTest, AppendAfterDestroyFreesThePayload) {
  queue_.AppendWordEvent(NET_ERROR, 255, 1, 0);
  queue_.Destroy();
  EXPECT_EQ(queue_.Count(), 0);
  EXPECT_TRUE(queue_.IsClosed());
  // The node is freed at once (the sanitizer build sees a leak otherwise).
  PacketNode* node = NewPacketNode(255);
  // Append takes over the node and its text even when it returns false, so the test must not free
  // either of them.
  node->narrowText = new char[4]{'a', 'b', 'c', 0};
  EXPECT_FALSE(queue_.Append(NET_ASYNC_TEXT, node));
  EXPECT_FALSE(queue_.AppendTextEvent(NET_ASYNC_TEXT, 255, "late"));
  EXPECT_FALSE(queue_.PostNext(window_));
  EXPECT_EQ(queue_.Count(), 0);
  EXPECT_FALSE(queue_.FreeOldest());
}

}  // namespace
}  // namespace netrelay_test
