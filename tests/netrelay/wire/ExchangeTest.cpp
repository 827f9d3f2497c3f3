// Requests and replies on socket 0 against the test service.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <thread>

#include "FakeHost.h"
#include "netrelay/NodeParam.h"
#include "netrelay/wire/Connection.h"
#include "netrelay/wire/PackageExchange.h"
#include "netrelay/wire/RequestBuilder.h"
#include "netrelay/wire/WireTimings.h"
#include "platform/connmgr.h"
#include "platform/registry.h"
#include "platform/strings.h"
#include "tests/scoreservice/ScoreService.h"

namespace {

using scoreservice::Behaviour;
using scoreservice::CScoreService;

// Sends one prepared node through CPackageExchange and checks the result code, the queued errors
// and the stored reply. All sockets of the host must be closed at the end of each test.
class ExchangeTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Timings() = WireTimings();
    Timings().selectMs = 50;
    ASSERT_TRUE(service_.Start());
    host_.Target("127.0.0.1", service_.Port());
    // One node with id 2 and attributes "0" and "8", which goes out as "<2 00 18/>": each
    // attribute value is preceded by its index, 0 or 1.
    nodes_ = NewPacketNode(2);
    StoreNodeParam(nodes_, 1, u"0");
    StoreNodeParam(nodes_, 2, u"8");
  }
  void TearDown() override {
    service_.Stop();
    // The fixture owns the nodes. A send only reads them, which is why one list can serve several
    // sends in a test.
    FreePacketNodeList(nodes_);
    for (SOCKET s : host_.sockets) EXPECT_EQ(s, INVALID_SOCKET);
  }

  LONG Send(LONG sendBudget, LONG receiveBudget) {
    LONG err = -1;
    CPackageExchange(host_).SendPackage(&err, nodes_, 7, sendBudget, receiveBudget);
    return err;
  }

  WireFixture fixture_;
  CScoreService service_;
  CFakeHost host_;
  PacketNode* nodes_ = nullptr;
};

TEST_F(ExchangeTest, RequestArrivesExactlyAndReplyIsStored) {
  service_.SetPackageHandler([](const std::string&) { return std::string("<0>abc/><1>def/>"); });
  EXPECT_EQ(Send(5000, 5000), 0);
  EXPECT_EQ(host_.package, u"<0>abc/><1>def/>");
  EXPECT_EQ(host_.packageReady, 1);
  ASSERT_TRUE(service_.WaitForRequests(1, 5000));
  const auto requests = service_.Requests();
  ASSERT_EQ(requests.size(), 1u);
  const std::string port = std::to_string(service_.Port());
  EXPECT_EQ(requests[0].raw, BuildPackageRequest("<2 00 18/>", "127.0.0.1", service_.Port(), 4, 7));
  EXPECT_EQ(requests[0].body, "choice=<g444>000007<2 00 18/></g444>");
  EXPECT_NE(requests[0].raw.find("Host: 127.0.0.1:" + port + "\r\n"), std::string::npos);
  // Progress, then no error; traffic counts the request without its zero bytes.
  const auto events = host_.Events();
  ASSERT_EQ(events.size(), 2u);
  EXPECT_EQ(events[0].wParam, NET_PROGRESS_SENT);
  EXPECT_EQ(events[1].wParam, NET_PROGRESS_WAITING);
  // The raw request is 50 bytes longer than the traffic counted for it.
  EXPECT_EQ(host_.traffic.load(), static_cast<int32_t>(requests[0].raw.size() - 50));
  // The exchange has to keep calling the host's pump while it waits.
  EXPECT_GT(host_.pumps.load(), 0);
}

TEST_F(ExchangeTest, ReplyInOneBytePiecesAndAcrossTheOldChunkLimit) {
  // 3005 bytes in all. Pieces of 7 cut the markup at shifting places, and 4096 is larger than the
  // whole package.
  const std::string big = "<4>" + std::string(3000, 'm') + "/>";
  struct Case {
    size_t piece;
    std::string package;
  } cases[] = {{1, "<0>abc/><2 0100/ 11/>x/>"}, {7, big}, {4096, big}};
  for (const Case& c : cases) {
    service_.SetBehaviour(Behaviour::kSplit);
    service_.SetPieceSize(c.piece);
    service_.SetPackageHandler([&](const std::string&) { return c.package; });
    // Cleared so that the reply of the previous case cannot pass for this one.
    host_.package.clear();
    EXPECT_EQ(Send(5000, 5000), 0) << c.piece;
    EXPECT_EQ(WideToNarrow(host_.package), c.package) << c.piece;
  }
  EXPECT_TRUE(host_.Errors().empty());
}

// The send budget is given in steps of selectMs: 100 steps of 50 are 5000, and 3 are 150. err is
// what the caller gets and queued is the last error in the event queue, and the two can differ.
struct FailureCase {
  Behaviour behaviour;
  LONG sendSteps;
  LONG receiveBudget;
  LONG err;
  int32_t queued;
};

TEST_F(ExchangeTest, EveryReceiveFailureArrivesAsItsCode) {
  const FailureCase cases[] = {
      {Behaviour::kCloseWithoutReply, 100, 5000, NET_ERR_RECEIVE, NET_ERR_RECEIVE},
      {Behaviour::kHuge, 100, 5000, NET_ERR_RECEIVE, NET_ERR_RECEIVE},
      {Behaviour::kStall, 100, 200, NET_ERR_RECEIVE_TIMEOUT, NET_ERR_RECEIVE_TIMEOUT},
      {Behaviour::kStallMidway, 100, 200, NET_ERR_RECEIVE_TIMEOUT, NET_ERR_RECEIVE_TIMEOUT},
      // A budget that is no multiple of the step still runs out.
      {Behaviour::kStall, 100, 130, NET_ERR_RECEIVE_TIMEOUT, NET_ERR_RECEIVE_TIMEOUT},
      // A reset before the answer fails the send: sent again until the send
      // budget is gone.
      {Behaviour::kReset, 3, 5000, NET_ERR_RETRYING, NET_ERR_RESENDING},
  };
  for (const FailureCase& c : cases) {
    // A new host for each case, so that neither errors nor a ready package are left over from the
    // one before.
    CFakeHost host;
    host.Target("127.0.0.1", service_.Port());
    service_.SetBehaviour(c.behaviour);
    LONG err = -1;
    const auto start = std::chrono::steady_clock::now();
    CPackageExchange(host).SendPackage(&err, nodes_, 1, c.sendSteps * Timings().selectMs, c.receiveBudget);
    // A generous real-time limit that only catches an exchange that does not end by itself.
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(10));
    EXPECT_EQ(err, c.err) << static_cast<int>(c.behaviour);
    ASSERT_FALSE(host.Errors().empty()) << static_cast<int>(c.behaviour);
    EXPECT_EQ(host.Errors().back(), c.queued) << static_cast<int>(c.behaviour);
    EXPECT_EQ(host.packageReady, 0);
    EXPECT_EQ(host.sockets[0], INVALID_SOCKET);
  }
  service_.SetBehaviour(Behaviour::kNormal);
}

TEST_F(ExchangeTest, SendBudgetIsChargedForEveryResend) {
  // Nothing listens: each connection fails when the request is sent.
  service_.Stop();
  // The budget is 150, and each failure costs one step of 50. It falls to 100 and then 50, with a
  // resend after each, and is used up at the third failure.
  EXPECT_EQ(Send(3 * Timings().selectMs, 1000), NET_ERR_RETRYING);
  const auto errors = host_.Errors();
  // Two resends fit in the budget before it runs out on the third failure.
  EXPECT_EQ(std::count(errors.begin(), errors.end(), NET_ERR_RESENDING), 2);
  EXPECT_EQ(host_.sockets[0], INVALID_SOCKET);
}

TEST_F(ExchangeTest, StopWhileWaitingForTheReplyDropsTheRequest) {
  service_.SetBehaviour(Behaviour::kStall);
  // The stop is given only after the service has the request, so it meets the wait for the reply
  // and not the send.
  std::thread stopper([&] {
    service_.WaitForRequests(1, 5000);
    host_.running = 0;
  });
  // A receive budget of 0 does not time out at once; the wait lasts until something else ends it.
  // A stop is no error, so the result is 0, and only dropped and packageReady show that no reply
  // came.
  EXPECT_EQ(Send(5000, 0), 0);
  stopper.join();
  EXPECT_EQ(host_.dropped, 1);
  EXPECT_EQ(host_.packageReady, 0);
}

TEST_F(ExchangeTest, ConnectionManagerReportingTheLinkDownEndsTheWait) {
  CONNMGR_CONNECTIONINFO info = {};
  DWORD status = 0;
  // The connection has to be established before the status is changed, so that the link goes down
  // under a connection that was up.
  ASSERT_EQ(ConnMgrEstablishConnectionSync(&info, &host_.connection, 15000, &status), S_OK);
  HKEY key = nullptr;
  RegCreateKeyExW(HKEY_LOCAL_MACHINE, u"Platform\\ConnMgr", 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, &key, nullptr);
  const DWORD down = CONNMGR_STATUS_DISCONNECTED;
  RegSetValueExW(key, u"Status", 0, REG_DWORD, reinterpret_cast<const BYTE*>(&down), sizeof down);
  RegCloseKey(key);
  service_.SetBehaviour(Behaviour::kStallAfterHead);
  Timings().receiveStepMs = 1;
  host_.clockPerPump = 25;
  EXPECT_EQ(Send(5000, 0), NET_ERR_CONNECTION_LOST);
  EXPECT_EQ(host_.Errors().back(), NET_ERR_CONNECTION_LOST);
  // The test opened this connection, so it releases it and clears the handle in the host.
  ConnMgrReleaseConnection(host_.connection, 0);
  host_.connection = nullptr;
}

TEST_F(ExchangeTest, ServerTestNeedsAFinishedConnect) {
  CConnection connection(host_);
  EXPECT_EQ(connection.TestServer(), 1);
  service_.Stop();
  EXPECT_EQ(connection.TestServer(), 0);
  // The successful test before must have queued nothing, so the single error belongs to the failed
  // one.
  ASSERT_EQ(host_.Errors().size(), 1u);
  EXPECT_EQ(host_.Errors()[0], NET_ERR_SEND_SOCKET);
}

TEST_F(ExchangeTest, PortZeroIsNotAvailable) {
  host_.Target("127.0.0.1", 0);
  CConnection connection(host_);
  EXPECT_EQ(connection.OpenSendSocket(0), 0);
  const auto posted = host_.Posted();
  ASSERT_FALSE(posted.empty());
  // The failure is reported both straight to the window and through the queue. In the queue the
  // specific code comes first and the general NET_ERR_SEND_SOCKET last.
  EXPECT_EQ(posted[0].wParam, static_cast<WPARAM>(NET_ERR_SERVER_UNAVAILABLE));
  const auto errors = host_.Errors();
  EXPECT_EQ(errors.front(), NET_ERR_SERVER_UNAVAILABLE);
  EXPECT_EQ(errors.back(), NET_ERR_SEND_SOCKET);
}

}  // namespace
