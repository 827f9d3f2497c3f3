// A client's world for tests: a fresh device root with the real transport
// registered, the test score service on loopback named in the registry, a
// window for the transport's messages, and a pump that hands every message
// to the client as an owning screen does.
#pragma once

#include <chrono>
#include <cstring>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "NetrelayServer.h"
#include "online/client/OnlineClient.h"
#include "platform/time.h"
#include "tests/scoreservice/ScoreService.h"

namespace online_test {

struct Seen {
  UINT message;
  WPARAM wParam;
};

class OnlineFixture : public netrelay_test::NetrelayTest {
 protected:
  void SetUp() override {
    NetrelayTest::SetUp();
    // As in the game: this thread drives the clock, the worker sleeps on it.
    PlatformClockUseVirtual(TRUE);
    ASSERT_EQ(Register(), S_OK);
    window_ = netrelay_test::MakeWindow();
    ASSERT_TRUE(service_.Start());
    SetServiceValue(u"URL", "127.0.0.1");
    DWORD port = service_.Port();
    HKEY key = OpenKolvaKey();
    RegSetValueExW(key, u"Port", 0, REG_DWORD, reinterpret_cast<const BYTE*>(&port), sizeof port);
    RegCloseKey(key);
  }
  void TearDown() override {
    service_.Stop();
    PlatformClockUseVirtual(FALSE);
    NetrelayTest::TearDown();
  }

  static HKEY OpenKolvaKey() {
    HKEY key = nullptr;
    RegCreateKeyExW(HKEY_LOCAL_MACHINE, u"SOFTWARE\\Tarvix\\NR\\Kolva", 0, nullptr, 0, KEY_ALL_ACCESS, nullptr,
                    &key, nullptr);
    return key;
  }
  static void SetServiceValue(const WCHAR* name, const char* text) {
    HKEY key = OpenKolvaKey();
    RegSetValueExW(key, name, 0, REG_BINARY, reinterpret_cast<const BYTE*>(text), DWORD(std::strlen(text) + 1));
    RegCloseKey(key);
  }

  // Hands the window's messages to the client until done() holds or the
  // real-time bound passes; false on the bound. Checks the handshake: never
  // more than one event awaits its acknowledgement.
  bool PumpUntil(COnlineClient& client, const std::function<bool()>& done, int boundMs = 10000) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(boundMs);
    while (!done()) {
      if (std::chrono::steady_clock::now() > end) return false;
      MSG m;
      if (!PeekMessageW(&m, window_, 0, 0, PM_REMOVE)) {
        // Idle, as the game's loop is: virtual time moves on, real time too.
        Sleep(1);
        std::this_thread::yield();
        continue;
      }
      if (m.message == NET_EVENT_POSTED) {
        EXPECT_EQ(++unacknowledged_, 1) << "a second event before EventDone";
      }
      if (m.message >= NET_MESSAGE_FIRST && m.message <= NET_MESSAGE_LAST) seen_.push_back({m.message, m.wParam});
      if (m.message == NET_EVENT_POSTED) --unacknowledged_;
      client.OnMessage(m.message, m.wParam, m.lParam);
    }
    return true;
  }
  bool PumpUntilMessage(COnlineClient& client, UINT message, int boundMs = 10000) {
    const size_t from = seen_.size();
    return PumpUntil(
        client,
        [&] {
          for (size_t i = from; i < seen_.size(); ++i) {
            if (seen_[i].message == message) return true;
          }
          return false;
        },
        boundMs);
  }
  // The errors seen so far, in order.
  std::vector<WPARAM> Errors() const {
    std::vector<WPARAM> out;
    for (const Seen& s : seen_) {
      if (s.message == NET_ERROR) out.push_back(s.wParam);
    }
    return out;
  }
  // The node text of the package requests, in order ("NNNNNN<...>").
  std::vector<std::string> PackageRequests() const {
    std::vector<std::string> out;
    for (const scoreservice::Request& r : service_.Requests()) {
      if (r.tag == 44) out.push_back(r.inner);
    }
    return out;
  }

  // Hands the client one received tag with this (stored) text.
  static void Feed(COnlineClient& client, long tag, const std::u16string& text);

  scoreservice::CScoreService service_;
  std::vector<Seen> seen_;
  int unacknowledged_ = 0;
};

// A received node with the given text (stored escaped, as the transport
// stores replies) for handlers fed without a transport.
struct FakeNode {
  explicit FakeNode(uint8_t id, const std::u16string& stored = u"") {
    node = NewPacketNode(id);
    node->text = MakeParam(stored);
    node->self = node;
    node->cell = &node->self;
  }
  ~FakeNode() { FreePacketNode(node); }
  static NodeParam* MakeParam(const std::u16string& stored) {
    if (stored.empty()) return nullptr;
    NodeParam* p = SafeArrayCreateVector(VT_UI1, 0, ULONG((stored.size() + 2) * 2));
    const int32_t n = int32_t(stored.size());
    std::memcpy(p->pvData, &n, 4);
    std::memcpy(static_cast<char*>(p->pvData) + 4, stored.data(), stored.size() * 2);
    return p;
  }
  LPARAM Cell() const { return reinterpret_cast<LPARAM>(node->cell); }
  PacketNode* node;
};

inline void OnlineFixture::Feed(COnlineClient& client, long tag, const std::u16string& text) {
  FakeNode n(uint8_t(tag), text);
  client.OnMessage(UINT(NET_TAG_BASE) + UINT(tag), 0, n.Cell());
}

}  // namespace online_test
