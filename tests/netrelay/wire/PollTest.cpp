// The long poll against the test service.
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <thread>

#include "FakeHost.h"
#include "netrelay/wire/PollThread.h"
#include "netrelay/wire/RequestBuilder.h"
#include "netrelay/wire/WireTimings.h"
#include "tests/scoreservice/ScoreService.h"

namespace {

using scoreservice::CScoreService;

// Each test runs CPollLoop on a thread of its own against a live local service. The loop's sleeps
// use the virtual clock, so a test has to wait through WaitFor, which moves that clock on.
class PollTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The timings are shared state: resetting them to the defaults first drops whatever an earlier
    // test changed, then one value is shortened.
    Timings() = WireTimings();
    Timings().selectMs = 50;
    ASSERT_TRUE(service_.Start());
    host_.Target("127.0.0.1", service_.Port());
  }
  void TearDown() override {
    // Clearing the flag asks the loop to end. The service is stopped after the join, so the loop
    // does not lose its peer while it is still running.
    host_.running = 0;
    if (thread_.joinable()) {
      // A loop that has not ended by now may sleep on a clock nobody moves:
      // real time wakes it, so the join fails the test instead of hanging.
      if (!WaitFor([&] { return done_.load(); })) {
        ADD_FAILURE() << "the poll loop did not end";
        PlatformClockUseVirtual(FALSE);
      }
      thread_.join();
    }
    service_.Stop();
  }

  // params is captured by value, because the local is gone once this method returns. A failed
  // ASSERT leaves this helper but not the calling test, and no thread is started then. done_ is
  // cleared before the thread exists and set after Run returns, so true means that the loop has
  // ended.
  void StartPoll(const std::string* first, const std::string* second, uint16_t port) {
    HookParams params;
    ASSERT_EQ(FillHookParams(&params, nullptr, host_.Window(), first, second, "127.0.0.1", port, 4), 1);
    done_ = false;
    thread_ = std::thread([this, params] {
      CPollLoop(host_, params).Run();
      done_ = true;
    });
  }

  // Waits while moving the virtual clock on, so that the loop's sleeps pass.
  bool WaitFor(const std::function<bool()>& condition, int realMs = 10000) {
    // The deadline is in real time while the loop's sleeps are in virtual time. Each round moves
    // the clock 100 ms for at least 1 ms of real waiting, so the default 10000 ms allows at most
    // 10000 rounds, or 1000 virtual seconds.
    const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(realMs);
    while (std::chrono::steady_clock::now() < end) {
      if (condition()) return true;
      PlatformClockAdvance(100);
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    // One last look, for a condition that came true during the final sleep.
    return condition();
  }

  // Works on the copy that Events() takes under the host's lock, so it can be called while the
  // loop thread is still adding events.
  size_t Texts() {
    size_t n = 0;
    for (const HostEvent& e : host_.Events()) n += e.code == NET_ASYNC_TEXT;
    return n;
  }

  // Declared first and so destroyed last: the sockets library and the virtual clock outlive the
  // service and the host.
  WireFixture fixture_;
  CScoreService service_;
  CFakeHost host_;
  std::thread thread_;
  std::atomic<bool> done_{false};
};

TEST_F(PollTest, TextsArriveInOrderUntilTheEndMarker) {
  const std::string first = "abc", second = "de";
  StartPoll(&first, &second, service_.Port());
  ASSERT_TRUE(WaitFor([&] { return service_.HeldPolls() == 1; }));
  service_.PushPollAnswer("hello");
  // Waiting for the text and for the next held poll together makes sure that the following answer
  // finds an open request.
  ASSERT_TRUE(WaitFor([&] { return Texts() == 1 && service_.HeldPolls() == 1; }));
  service_.PushPollAnswer("second text");
  ASSERT_TRUE(WaitFor([&] { return Texts() == 2 && service_.HeldPolls() == 1; }));
  service_.PushPollAnswer("<g45>00");
  ASSERT_TRUE(WaitFor([&] { return done_.load(); }));

  const auto events = host_.Events();
  ASSERT_EQ(events.size(), 3u);
  EXPECT_EQ(events[0].text, "hello");
  EXPECT_EQ(events[1].text, "second text");
  EXPECT_EQ(events[2].code, static_cast<int32_t>(NET_PROGRESS));
  EXPECT_EQ(events[2].wParam, NET_PROGRESS_ASYNC_END);
  const auto requests = service_.Requests();
  // One request for each of the three answers: the end marker is not followed by another poll.
  ASSERT_EQ(requests.size(), 3u);
  EXPECT_EQ(requests[0].raw, BuildPollRequest("abc", "de", "127.0.0.1", service_.Port(), 4));
  EXPECT_EQ(requests[0].body, "choice=<g454>abc,de,</g454>");
  // The length counts the body: 7 for "choice=", 6 for the opening tag, 4 for "abc,", 3 for "de,"
  // and 7 for the closing tag make 27.
  EXPECT_NE(requests[0].raw.find("Content-Length: 27\r\n"), std::string::npos);
  EXPECT_NE(requests[0].raw.find("Content-Type: audio/wave\r\n"), std::string::npos);
  EXPECT_GT(host_.traffic.load(), 0);
}

// A null field is accepted and sent as four zeros, so the body keeps its two-field shape.
TEST_F(PollTest, MissingFieldsAreSentAsZeros) {
  StartPoll(nullptr, nullptr, service_.Port());
  ASSERT_TRUE(WaitFor([&] { return service_.HeldPolls() == 1; }));
  EXPECT_EQ(service_.Requests()[0].body, "choice=<g454>0000,0000,</g454>");
}

TEST_F(PollTest, UnsafeFieldsOrNoAddressAreRefused) {
  HookParams params;
  // The accepted case comes first: each refusal below then comes from the one argument that
  // differs. A null window is no reason to refuse.
  EXPECT_EQ(FillHookParams(&params, nullptr, nullptr, nullptr, nullptr, "127.0.0.1", 1, 4), 1);
  EXPECT_EQ(FillHookParams(&params, nullptr, nullptr, nullptr, nullptr, "", 1, 4), 0);
  EXPECT_EQ(FillHookParams(&params, nullptr, nullptr, nullptr, nullptr, "127.0.0.1", 0, 4), 0);
  // The comma separates the fields in the body, so "a,b" would be read as two of them. In the same
  // way the closing tag in the next value would end the list early.
  const std::string bad = "a,b", good = "0000";
  EXPECT_EQ(FillHookParams(&params, nullptr, nullptr, &bad, &good, "127.0.0.1", 1, 4), 0);
  const std::string tag = "x</g454>";
  EXPECT_EQ(FillHookParams(&params, nullptr, nullptr, &good, &tag, "127.0.0.1", 1, 4), 0);
}

TEST_F(PollTest, ServiceClosingWithoutAnswerPollsAgain) {
  service_.SetBehaviour(scoreservice::Behaviour::kCloseWithoutReply);
  StartPoll(nullptr, nullptr, service_.Port());
  // Twelve is more than the ten failures that end the thread in the reset test, so getting here
  // shows that these closes are not counted.
  ASSERT_TRUE(WaitFor([&] { return service_.RequestCount() >= 12; }));
  // The budget is not charged for an orderly close: the thread still runs.
  EXPECT_FALSE(done_.load());
  service_.SetBehaviour(scoreservice::Behaviour::kNormal);
  ASSERT_TRUE(WaitFor([&] { return service_.HeldPolls() == 1; }));
  service_.PushPollAnswer("after");
  ASSERT_TRUE(WaitFor([&] { return Texts() == 1; }));
}

TEST_F(PollTest, TenFailuresInARowEndTheThreadSilently) {
  service_.SetBehaviour(scoreservice::Behaviour::kReset);
  StartPoll(nullptr, nullptr, service_.Port());
  ASSERT_TRUE(WaitFor([&] { return done_.load(); }, 20000));
  EXPECT_TRUE(host_.Events().empty());
  // Each failed attempt reached the service once, so the count is the failure budget itself.
  EXPECT_EQ(service_.RequestCount(), 10u);
}

// The reset comes while the answer is being read, after part of it arrived.
TEST_F(PollTest, TenResetsMidAnswerEndTheThread) {
  service_.SetBehaviour(scoreservice::Behaviour::kResetAfterHead);
  StartPoll(nullptr, nullptr, service_.Port());
  ASSERT_TRUE(WaitFor([&] { return done_.load(); }, 20000));
  EXPECT_TRUE(host_.Events().empty());
  EXPECT_EQ(service_.RequestCount(), 10u);
}

TEST_F(PollTest, StopDuringAHeldPollEndsTheThread) {
  StartPoll(nullptr, nullptr, service_.Port());
  ASSERT_TRUE(WaitFor([&] { return service_.HeldPolls() == 1; }));
  host_.running = 0;
  // No answer is pushed, so the loop has to notice the cleared flag while its request is still
  // open.
  ASSERT_TRUE(WaitFor([&] { return done_.load(); }, 3000));
  EXPECT_TRUE(host_.Events().empty());
}

}  // namespace
