// Dispatch through the transport object: one posted event at a time,
// blocking and polled modes, and Stop's drain of the window's queue.
#include <atomic>
#include <thread>

#include "NetrelayServer.h"

namespace netrelay_test {
namespace {

class DispatchTest : public NetrelayTest {
 protected:
  void SetUp() override {
    NetrelayTest::SetUp();
    t_ = Create();
    ASSERT_NE(t_, nullptr);
  }
  void TearDown() override {
    if (t_) {
      t_->Stop();
      t_->Release();
    }
    NetrelayTest::TearDown();
  }

  // Waits (without a clock) for the next message of the range.
  MSG Await() {
    MSG m;
    while (!TakeMessage(window_, &m)) std::this_thread::yield();
    return m;
  }

  ITransportControl* t_ = nullptr;
};

TEST_F(DispatchTest, PushedEventsReachTheWindowInOrder) {
  t_->PushEvent(NET_ERROR, 18, 2);
  t_->PushEvent(NET_REPLY_DONE, 5, 6);
  t_->PauseReceive();
  t_->SetPolledDispatch();

  ASSERT_EQ(t_->PostNextEventNoWait(), S_OK);
  MSG m = Await();
  EXPECT_EQ(m.message, UINT(NET_ERROR));
  EXPECT_EQ(m.wParam, 18u);
  EXPECT_EQ(m.lParam, 2);
  EXPECT_EQ(Await().message, UINT(NET_EVENT_POSTED));
  EXPECT_EQ(t_->PostNextEventNoWait(), S_FALSE);  // awaiting EventDone
  t_->EventDone();

  ASSERT_EQ(t_->PostNextEventNoWait(), S_OK);
  m = Await();
  EXPECT_EQ(m.message, UINT(NET_REPLY_DONE));
  EXPECT_EQ(m.wParam, 0u);
  PacketNode* node = *reinterpret_cast<PacketNode**>(m.lParam);
  EXPECT_EQ(node->wParam, 5);
  EXPECT_EQ(node->lParam, 6);
  Await();
  t_->EventDone();

  ASSERT_EQ(t_->PostNextEventNoWait(), S_OK);
  EXPECT_EQ(Await().message, UINT(NET_REPLY_DONE));  // PauseReceive's
  Await();
  t_->EventDone();
  EXPECT_EQ(t_->PostNextEventNoWait(), S_FALSE);  // empty; not left busy
  t_->PushEvent(NET_PROGRESS, 101, 0);
  EXPECT_EQ(t_->PostNextEventNoWait(), S_OK);
}

TEST_F(DispatchTest, ModesRefuseTheOtherDispatch) {
  t_->PushEvent(NET_ERROR, 1, 0);
  PacketNode* node = nullptr;
  // Blocking mode (the default): no polled calls.
  EXPECT_EQ(t_->PostNextEventNoWait(), S_FALSE);
  EXPECT_EQ(t_->GetEventNode(&node), S_FALSE);
  t_->SetPolledDispatch();
  EXPECT_EQ(t_->PostNextEvent(), S_FALSE);
  MSG m;
  EXPECT_FALSE(TakeMessage(window_, &m));
  ASSERT_EQ(t_->GetEventNode(&node), S_OK);
  EXPECT_EQ(node->wParam, 1);
  EXPECT_EQ(t_->GetEventNode(&node), S_OK);  // not advanced
  EXPECT_EQ(t_->PostNextEventNoWait(), S_OK);
  EXPECT_EQ(t_->GetEventNode(&node), S_FALSE);  // busy
}

TEST_F(DispatchTest, EmptyQueueLeavesTheObjectIdle) {
  EXPECT_EQ(t_->PostNextEvent(), S_FALSE);
  // Had the busy flag stayed set, this post would be refused.
  t_->PushEvent(NET_ERROR, 4, 0);
  std::thread worker([&] { EXPECT_EQ(t_->PostNextEvent(), S_OK); });
  EXPECT_EQ(Await().message, UINT(NET_ERROR));
  t_->EventDone();
  worker.join();
}

TEST_F(DispatchTest, OneOutstandingEventAtATime) {
  for (int i = 0; i < 3; ++i) t_->PushEvent(NET_ERROR, 10 + i, 0);
  std::atomic<int> returned{0};
  std::thread worker([&] {
    for (int i = 0; i < 3; ++i) {
      EXPECT_EQ(t_->PostNextEvent(), S_OK);
      ++returned;
    }
  });
  for (int i = 0; i < 3; ++i) {
    MSG m = Await();
    EXPECT_EQ(m.message, UINT(NET_ERROR));
    EXPECT_EQ(m.wParam, WPARAM(10 + i));
    EXPECT_EQ(Await().message, UINT(NET_EVENT_POSTED));
    // While the event awaits EventDone nobody posts another: a second
    // caller is told one is out, and the worker is still waiting.
    EXPECT_EQ(t_->PostNextEvent(), S_OK);
    EXPECT_FALSE(TakeMessage(window_, &m));
    EXPECT_EQ(returned.load(), i);
    t_->EventDone();
  }
  worker.join();
  EXPECT_EQ(returned.load(), 3);
}

TEST_F(DispatchTest, APostWhileOneIsOutWaitsForItsEventDoneInsteadOfSpinning) {
  t_->PushEvent(NET_ERROR, 1, 0);
  t_->PushEvent(NET_ERROR, 2, 0);
  std::thread first([&] { EXPECT_EQ(t_->PostNextEvent(), S_OK); });
  Await();
  Await();
  // The first post waits for its EventDone; on the virtual clock a second
  // caller must block on the clock too, not return at once.
  PlatformClockUseVirtual(TRUE);
  std::atomic<int> calls{0};
  std::thread second([&] {
    EXPECT_EQ(t_->PostNextEvent(), S_OK);
    ++calls;
  });
  while (PlatformClockWaiters() == 0) std::this_thread::yield();
  EXPECT_EQ(calls.load(), 0);
  // Bounded: without EventDone it returns once the clock moves on.
  PlatformClockAdvance(50);
  second.join();
  EXPECT_EQ(calls.load(), 1);
  MSG m;
  EXPECT_FALSE(TakeMessage(window_, &m));
  PlatformClockUseVirtual(FALSE);
  t_->EventDone();
  first.join();
}

TEST_F(DispatchTest, AbortReleasesAWaitingPost) {
  t_->PushEvent(NET_ERROR, 1, 0);
  std::thread worker([&] { EXPECT_EQ(t_->PostNextEvent(), S_OK); });
  Await();
  t_->Abort();  // no EventDone: the wait ends on the running flag
  worker.join();
  t_->EventDone();
  t_->PushEvent(NET_ERROR, 2, 0);
  EXPECT_EQ(t_->PostNextEvent(), S_FALSE);
}

TEST_F(DispatchTest, ReceiveFlagAndWindowEvents) {
  t_->SetPolledDispatch();
  t_->EnableReceive();
  t_->SetWindow(LONG(reinterpret_cast<intptr_t>(window_)));  // receiving: queues NET_REPLY_DONE
  t_->PauseReceive();
  t_->SetWindow(LONG(reinterpret_cast<intptr_t>(window_)));  // not receiving: nothing
  const UINT expected[] = {NET_RECEIVE_ENABLED, NET_REPLY_DONE, NET_REPLY_DONE};
  for (UINT code : expected) {
    ASSERT_EQ(t_->PostNextEventNoWait(), S_OK);
    EXPECT_EQ(Await().message, code);
    Await();
    t_->EventDone();
  }
  EXPECT_EQ(t_->PostNextEventNoWait(), S_FALSE);
}

TEST_F(DispatchTest, StopDrainsTheWindowQueue) {
  t_->SetPolledDispatch();
  t_->PushEvent(NET_REPLY_DONE, 0, 0);
  t_->PushEvent(NET_ERROR, 3, 0);
  ASSERT_EQ(t_->PostNextEventNoWait(), S_OK);  // NET_REPLY_DONE and NET_EVENT_POSTED wait
  // A download posted straight to the window; its array goes with the drain.
  SAFEARRAY* blob = SafeArrayCreateVector(VT_UI1, 0, 50);
  PostMessageW(window_, NET_DOWNLOAD, 10, reinterpret_cast<LPARAM>(blob));
  PostMessageW(window_, NET_TAG_BASE + 255, 0, 0);
  PostMessageW(window_, WM_USER + 1, 0, 0);  // not ours: stays
  EXPECT_EQ(t_->Stop(), S_OK);
  MSG m;
  EXPECT_FALSE(TakeMessage(window_, &m));
  ASSERT_TRUE(PeekMessageW(&m, window_, 0, 0, PM_REMOVE));
  EXPECT_EQ(m.message, UINT(WM_USER + 1));
  // Stopped: events are no longer queued or posted.
  t_->PushEvent(NET_ERROR, 1, 0);
  t_->EventDone();
  EXPECT_EQ(t_->PostNextEventNoWait(), S_FALSE);
  EXPECT_EQ(t_->Stop(), S_OK);  // twice is harmless
}

}  // namespace
}  // namespace netrelay_test
