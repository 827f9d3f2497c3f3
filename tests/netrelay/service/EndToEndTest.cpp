// The transport through COM, as the game drives it, against the test
// score service on loopback.
#include <atomic>
#include <chrono>
#include <cstring>
#include <fstream>
#include <functional>
#include <thread>
#include <vector>

#include "NetrelayServer.h"
#include "platform/time.h"
#include "tests/scoreservice/ScoreService.h"

namespace {

using netrelay_test::NetrelayTest;
using scoreservice::CScoreService;

// An event as Drain took it from the window. node is borrowed, and is null for codes that carry no
// node. The tests read it after the event was acknowledged, so they rely on posted events being
// kept for a while.
struct Received {
  UINT message;
  WPARAM wParam;
  const PacketNode* node;
};

// The data is a 4-byte count of UTF-16 units followed by the units, so "player" is a count of 6
// and 12 bytes. A missing parameter reads as an empty string.
std::string Text(const NodeParam* p) {
  if (p == nullptr) return "";
  int32_t n = 0;
  std::memcpy(&n, p->pvData, 4);
  std::u16string s(static_cast<size_t>(n), u'\0');
  std::memcpy(s.data(), static_cast<const char*>(p->pvData) + 4, s.size() * 2);
  return WideToNarrow(s);
}

class EndToEndTest : public NetrelayTest {
 protected:
  // The service has to be started before its port is written to the registry, and both come before
  // a test creates and connects the transport.
  void SetUp() override {
    NetrelayTest::SetUp();
    ASSERT_TRUE(service_.Start());
    SetDword(u"Port", service_.Port());
    SetText(u"URL", "127.0.0.1");
  }
  void TearDown() override {
    service_.Stop();
    NetrelayTest::TearDown();
  }

  static void SetText(const WCHAR* name, const char* text) {
    HKEY key = nullptr;
    RegCreateKeyExW(HKEY_LOCAL_MACHINE, u"SOFTWARE\\Tarvix\\NR\\Kolva", 0, nullptr, 0, KEY_ALL_ACCESS, nullptr,
                    &key, nullptr);
    RegSetValueExW(key, name, 0, REG_BINARY, reinterpret_cast<const BYTE*>(text), DWORD(std::strlen(text) + 1));
    RegCloseKey(key);
  }
  static void SetDword(const WCHAR* name, DWORD value, const WCHAR* path = u"SOFTWARE\\Tarvix\\NR\\Kolva") {
    HKEY key = nullptr;
    RegCreateKeyExW(HKEY_LOCAL_MACHINE, path, 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, &key, nullptr);
    RegSetValueExW(key, name, 0, REG_DWORD, reinterpret_cast<const BYTE*>(&value), sizeof value);
    RegCloseKey(key);
  }

  // Posts every queued event in polled mode, acknowledging each.
  std::vector<Received> Drain(ITransportControl* t) {
    std::vector<Received> out;
    // Each pass posts one event, empties the window and then acknowledges. The inner loop takes
    // whatever is waiting, so messages posted straight to the window end up here too unless
    // Straight was called before.
    while (t->PostNextEventNoWait() == S_OK) {
      MSG msg;
      while (netrelay_test::TakeMessage(window_, &msg)) {
        if (msg.message == NET_EVENT_POSTED) continue;
        const PacketNode* node = nullptr;
        // These three codes carry plain words or a blob in lParam, not the address of a node cell,
        // so it must not be dereferenced for them.
        if (msg.message != NET_ERROR && msg.message != NET_PROGRESS && msg.message != NET_DOWNLOAD)
          node = *reinterpret_cast<PacketNode**>(msg.lParam);
        out.push_back({msg.message, msg.wParam, node});
      }
      t->EventDone();
    }
    return out;
  }

  // Messages posted straight to the window (not through the queue).
  std::vector<MSG> Straight() {
    std::vector<MSG> out;
    MSG msg;
    while (netrelay_test::TakeMessage(window_, &msg)) out.push_back(msg);
    return out;
  }

  bool WaitFor(const std::function<bool()>& condition, int realMs = 10000) {
    // Two clocks are at work. The limit counts real time, while each failed try moves the platform
    // clock on by 100 ms and sleeps for only 1 ms, so long waits in the transport pass quickly.
    // The condition is tried once more after the limit and may have side effects, as the ones that
    // call Drain do.
    const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(realMs);
    while (std::chrono::steady_clock::now() < end) {
      if (condition()) return true;
      PlatformClockAdvance(100);
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return condition();
  }

  // The body of the first request of a kind (44 package, 45 poll). The
  // connect's probe is recorded too, empty, and its handler may record it
  // after the requests that follow it.
  std::string BodyOf(int tag) {
    for (const scoreservice::Request& r : service_.Requests())
      if (r.tag == tag) return r.body;
    return "";
  }

  CScoreService service_;
};

TEST_F(EndToEndTest, RequestReplyDownloadAndPoll) {
  PlatformClockUseVirtual(TRUE);
  ITransportControl* t = Create();
  ASSERT_NE(t, nullptr);
  t->SetPolledDispatch();
  LONG err = -1;
  t->ConnectGame(&err, 4, VARIANT_TRUE);
  ASSERT_EQ(err, 0);

  // A request of two fields, and a reply of three nodes, one unknown.
  service_.SetPackageHandler(
      [](const std::string&) { return std::string("<0>player/><2 0100/ 11/>Done/><99>x/>"); });
  t->Empty();
  BSTR zero = SysAllocString(u"0"), eight = SysAllocString(u"8"), pw = SysAllocString(u"a=b");
  t->AddToken(&err, 2, nullptr, &zero, &eight, nullptr);
  EXPECT_EQ(err, 0);
  t->AddToken(&err, 1, &pw, nullptr, nullptr, nullptr);
  EXPECT_EQ(err, 0);
  SysFreeString(zero);
  SysFreeString(eight);
  SysFreeString(pw);
  t->SendPackage(&err, 2, 5000, 5000);
  ASSERT_EQ(err, 0);
  EXPECT_EQ(t->IsPackageReady(), 1);
  ASSERT_TRUE(service_.WaitForRequests(2, 5000));
  EXPECT_EQ(BodyOf(44), "choice=<g444>000002<2 00 18/><1>a_61;b/></g444>");

  t->Empty();
  LONG found = -1;
  EXPECT_EQ(t->DoParsing(&found), S_OK);
  EXPECT_EQ(found, 1);
  const std::vector<Received> events = Drain(t);
  ASSERT_EQ(events.size(), 4u);
  EXPECT_EQ(events[0].message, UINT(NET_PROGRESS));
  EXPECT_EQ(events[0].wParam, WPARAM(NET_PROGRESS_SENT));
  EXPECT_EQ(events[1].wParam, WPARAM(NET_PROGRESS_WAITING));
  EXPECT_EQ(events[2].message, UINT(NET_TAG_BASE + 0));
  EXPECT_EQ(Text(events[2].node->text), "player");
  EXPECT_EQ(events[3].message, UINT(NET_TAG_BASE + 2));
  EXPECT_EQ(Text(events[3].node->attr1), "100");
  EXPECT_EQ(Text(events[3].node->attr2), "1");
  EXPECT_EQ(Text(events[3].node->text), "Done");

  // A logo download reaches the window straight.
  const std::string folder = (root_ / "logos").string();
  netrelay_test::fs::create_directories(folder);
  std::ofstream(folder + "/3.jpg", std::ios::binary) << std::string(100, 'j');
  service_.SetDownloadFolder(folder);
  BSTR command = SysAllocString(u"98,logos/3.jpg,0,10240"), first = SysAllocString(u"0000"),
       second = SysAllocString(u"0001");
  t->SendAsyncCommand(&err, command, first, second);
  EXPECT_EQ(err, 0);
  SysFreeString(command);
  std::vector<MSG> straight = Straight();
  ASSERT_EQ(straight.size(), 1u);
  EXPECT_EQ(straight[0].message, UINT(NET_DOWNLOAD));
  EXPECT_EQ(straight[0].wParam, 100u);
  SAFEARRAY* blob = reinterpret_cast<SAFEARRAY*>(straight[0].lParam);
  ASSERT_NE(blob, nullptr);
  EXPECT_EQ(blob->rgsabound[0].cElements, 140u);
  EXPECT_STREQ(static_cast<const char*>(blob->pvData) + 8, "logos/3.jpg");
  SafeArrayDestroy(blob);

  // The long poll: one text, then the end marker.
  t->SendHook(&err, first, second);
  EXPECT_EQ(err, 0);
  SysFreeString(first);
  SysFreeString(second);
  ASSERT_TRUE(WaitFor([&] { return service_.HeldPolls() == 1; }));
  service_.PushPollAnswer("hello");
  std::vector<Received> polled;
  ASSERT_TRUE(WaitFor([&] {
    for (const Received& r : Drain(t)) polled.push_back(r);
    return !polled.empty();
  }));
  EXPECT_EQ(polled[0].message, UINT(NET_ASYNC_TEXT));
  EXPECT_STREQ(polled[0].node->narrowText, "hello");
  ASSERT_TRUE(WaitFor([&] { return service_.HeldPolls() == 1; }));
  service_.PushPollAnswer("<g45>00");
  polled.clear();
  ASSERT_TRUE(WaitFor([&] {
    for (const Received& r : Drain(t)) polled.push_back(r);
    return !polled.empty();
  }));
  EXPECT_EQ(polled[0].message, UINT(NET_PROGRESS));
  EXPECT_EQ(polled[0].wParam, WPARAM(NET_PROGRESS_ASYNC_END));
  // The thread is started once per object, also after it has ended.
  const size_t requests = service_.RequestCount();
  first = SysAllocString(u"0000");
  t->SendHook(&err, first, first);
  SysFreeString(first);
  EXPECT_EQ(err, 0);
  for (int i = 0; i < 20; ++i) WaitFor([] { return false; }, 5);
  EXPECT_EQ(service_.RequestCount(), requests);

  t->Stop();
  t->Release();
  PlatformClockUseVirtual(FALSE);
}

// As the game runs it: the worker sends and posts with blocking dispatch,
// the window's thread handles each event and acknowledges it.
TEST_F(EndToEndTest, WorkerSendsAndPostsWhileTheWindowAcknowledges) {
  PlatformClockUseVirtual(TRUE);
  ITransportControl* t = Create();
  ASSERT_NE(t, nullptr);
  LONG err = -1;
  t->AddTraffic(&err, 10);
  EXPECT_EQ(err, NET_ERR_REGISTRY);  // no game yet: no key to count under
  // Reset to a value no successful call leaves behind, so a call that does not write its result is
  // noticed.
  err = -1;
  t->ConnectGame(&err, 4, VARIANT_FALSE);
  ASSERT_EQ(err, 0);
  service_.SetPackageHandler([](const std::string&) { return std::string("<0>name/><12 0404/>x/>"); });
  BSTR name = SysAllocString(u"me");
  t->AddToken(&err, 0, &name, nullptr, nullptr, nullptr);
  SysFreeString(name);

  // done is read while the worker runs and so is atomic. sendErr and found are plain, and are read
  // only after the join.
  std::atomic<bool> done{false};
  LONG sendErr = -1, found = -1;
  std::thread worker([&] {
    CoInitializeEx(nullptr, COINIT_MULTITHREADED);
    t->SendPackage(&sendErr, 1, 5000, 5000);
    t->Empty();
    if (t->IsPackageReady() == 1) t->DoParsing(&found);
    // Each call waits for the window's thread to call EventDone, so the loop body has nothing to
    // do. It ends when no event is left to post.
    while (t->PostNextEvent() == S_OK) {
    }
    CoUninitialize();
    done = true;
  });
  std::vector<std::pair<UINT, std::string>> seen;
  // Messages have to be handled while the worker runs. Joining it first would hang, because nobody
  // would acknowledge its events.
  ASSERT_TRUE(WaitFor([&] {
    MSG msg;
    while (netrelay_test::TakeMessage(window_, &msg)) {
      // The marker comes behind its event, so acknowledging on the marker means that the event and
      // its node have already been read.
      if (msg.message == NET_EVENT_POSTED) {
        t->EventDone();
      } else if (msg.message >= NET_TAG_BASE) {
        const PacketNode* node = *reinterpret_cast<PacketNode**>(msg.lParam);
        seen.push_back({msg.message, Text(node->text) + "|" + Text(node->attr1)});
      } else {
        seen.push_back({msg.message, std::to_string(msg.wParam)});
      }
    }
    return done.load();
  }));
  worker.join();
  EXPECT_EQ(sendErr, 0);
  EXPECT_EQ(found, 1);
  // The order counts: progress first, then the nodes as they stood in the reply. "name|" has no
  // attribute, and "0404" gives "404" once its index digit is removed.
  const std::vector<std::pair<UINT, std::string>> expected = {
      {NET_PROGRESS, "104"}, {NET_PROGRESS, "105"}, {NET_TAG_BASE + 0, "name|"}, {NET_TAG_BASE + 12, "x|404"}};
  EXPECT_EQ(seen, expected);
  t->Stop();
  t->Release();
  PlatformClockUseVirtual(FALSE);
}

TEST_F(EndToEndTest, StopDuringAHeldPoll) {
  PlatformClockUseVirtual(TRUE);
  ITransportControl* t = Create();
  ASSERT_NE(t, nullptr);
  LONG err = -1;
  t->ConnectGame(&err, 4, VARIANT_TRUE);
  ASSERT_EQ(err, 0);
  // Null fields are allowed and go out as "0000", as the body checked below shows.
  t->SendHook(&err, nullptr, nullptr);
  ASSERT_TRUE(WaitFor([&] { return service_.HeldPolls() == 1; }));
  // Measured on the real clock, since the platform clock is virtual here and says nothing about
  // how long Stop blocks.
  const auto start = std::chrono::steady_clock::now();
  t->Stop();
  EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(5));
  EXPECT_EQ(BodyOf(45), "choice=<g454>0000,0000,</g454>");
  t->Release();
  PlatformClockUseVirtual(FALSE);
}

struct ConnectCase {
  const char* what;
  DWORD result;  // Connection Manager: 0 connect, 1 fail, 2 time out
  DWORD status;
  bool serviceUp;
  LONG err;
};

TEST_F(EndToEndTest, ConnectFailuresArriveAsTheirCodes) {
  PlatformClockUseVirtual(TRUE);
  // The case without a service must stay last, because the loop stops the service and does not
  // start it again.
  const ConnectCase cases[] = {
      {"no data connection", 1, 0x10, true, NET_ERR_NO_CONNECTION},
      {"data connection timed out", 2, 0x10, true, NET_ERR_NO_CONNECTION},
      {"disconnected", 0, 0x20, true, NET_ERR_CONNECTION_LOST},
      {"connection failed", 0, 0x21, true, NET_ERR_NO_CONNECTION},
      {"service not there", 0, 0x10, false, NET_ERR_CONNECTION_LOST},
  };
  for (const ConnectCase& c : cases) {
    SetDword(u"Result", c.result, u"Platform\\ConnMgr");
    SetDword(u"Status", c.status, u"Platform\\ConnMgr");
    if (!c.serviceUp) service_.Stop();
    ITransportControl* t = Create();
    ASSERT_NE(t, nullptr);
    t->SetPolledDispatch();
    LONG err = -1;
    t->ConnectGame(&err, 4, VARIANT_FALSE);
    EXPECT_EQ(err, c.err) << c.what;
    // A failure is reported twice: its own code straight to the window, and NET_ERR_CONNECT_FAILED
    // through the queue. Take the straight messages first, or Drain would mix them with the queued
    // ones.
    const std::vector<MSG> straight = Straight();
    ASSERT_FALSE(straight.empty()) << c.what;
    EXPECT_EQ(straight.back().message, UINT(NET_ERROR)) << c.what;
    EXPECT_EQ(straight.back().wParam, WPARAM(c.err)) << c.what;
    const std::vector<Received> queued = Drain(t);
    ASSERT_FALSE(queued.empty()) << c.what;
    EXPECT_EQ(queued.back().wParam, WPARAM(NET_ERR_CONNECT_FAILED)) << c.what;
    t->Stop();
    t->Release();
    // Each round uses a new transport, and the window goes with the old one so that no message is
    // carried into the next case.
    DestroyWindow(window_);
    window_ = nullptr;
  }
  PlatformClockUseVirtual(FALSE);
}

}  // namespace
