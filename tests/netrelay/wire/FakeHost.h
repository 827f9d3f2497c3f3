// A recording stand-in for the transport object: its fields, the events it
// would queue and the messages it would post straight to the window.
#pragma once

#include <atomic>
#include <cstdlib>
#include <filesystem>
#include <random>
#include <mutex>
#include <string>
#include <vector>

#include "netrelay/NetMessages.h"
#include "netrelay/wire/WireHost.h"
#include "platform/com.h"
#include "platform/device.h"
#include "platform/time.h"

struct HostEvent {
  int32_t code;
  int32_t wParam;
  std::string text;
};

struct PostedMessage {
  UINT message;
  WPARAM wParam;
  LPARAM lParam;
};

class CFakeHost : public CWireHost {
 public:
  CFakeHost() {
    fields.running = &running;
    fields.sockets = sockets;
    fields.addressRecord = &addressRecord;
    fields.addressReady = &addressReady;
    fields.socketReport = &socketReport;
    fields.serverAddress = serverAddress;
    fields.hostName = hostName;
    fields.port = &port;
    fields.game = &game;
    fields.connection = &connection;
  }
  ~CFakeHost() override {
    for (const PostedMessage& m : Posted()) {
      if (m.message == NET_DOWNLOAD && m.lParam != 0) SafeArrayDestroy(reinterpret_cast<SAFEARRAY*>(m.lParam));
    }
  }

  void Target(const char* address, uint16_t p) {
    std::snprintf(serverAddress, sizeof serverAddress, "%s", address);
    port = p;
    addressReady = 0;
  }

  void QueueWord(int32_t code, int32_t wParam) override {
    std::lock_guard<std::mutex> g(lock);
    events.push_back({code, wParam, {}});
  }
  void QueueText(int32_t code, const std::string& text) override {
    std::lock_guard<std::mutex> g(lock);
    events.push_back({code, 0, text});
  }
  void PostToWindow(UINT message, WPARAM wParam, LPARAM lParam) override {
    std::lock_guard<std::mutex> g(lock);
    posted.push_back({message, wParam, lParam});
  }
  HWND Window() override { return reinterpret_cast<HWND>(static_cast<uintptr_t>(7)); }
  // Each pass of a reply wait may move the virtual clock on, so that the
  // waits measured in ticks pass without real waiting.
  void PumpEvents() override {
    ++pumps;
    if (clockPerPump != 0) PlatformClockAdvance(clockPerPump);
  }
  void AddTraffic(int32_t bytes) override { traffic += bytes; }
  void StorePackage(const std::u16string& p) override {
    package = p;
    packageReady = 1;
  }
  void ClearPackageReady() override { packageReady = 0; }
  void SetInSendPackage(bool on) override { inSendPackage = on; }
  void DropNodeList() override { ++dropped; }

  std::vector<HostEvent> Events() {
    std::lock_guard<std::mutex> g(lock);
    return events;
  }
  std::vector<PostedMessage> Posted() {
    std::lock_guard<std::mutex> g(lock);
    return posted;
  }
  // The NET_ERROR codes queued, in order.
  std::vector<int32_t> Errors() {
    std::vector<int32_t> out;
    for (const HostEvent& e : Events())
      if (e.code == NET_ERROR) out.push_back(e.wParam);
    return out;
  }

  std::atomic<int32_t> running{1};
  SOCKET sockets[3] = {INVALID_SOCKET, INVALID_SOCKET, INVALID_SOCKET};
  sockaddr_in addressRecord = {};
  uint16_t addressReady = 0;
  int16_t socketReport = -1;
  char serverAddress[256] = {};
  char hostName[256] = {};
  uint16_t port = 0;
  int32_t game = 4;
  HANDLE connection = nullptr;

  std::mutex lock;
  std::vector<HostEvent> events;
  std::vector<PostedMessage> posted;
  std::atomic<int> pumps{0};
  DWORD clockPerPump = 0;
  std::atomic<int32_t> traffic{0};
  std::u16string package;
  int packageReady = 0;
  bool inSendPackage = false;
  int dropped = 0;
};

// A fresh device root (registry included) and the virtual clock for each
// test; the port of a service that is not running.
class WireFixture {
 public:
  WireFixture() {
    std::random_device seed;
    root_ = (std::filesystem::temp_directory_path() / ("kolva-wire-" + std::to_string(seed()))).string();
    std::filesystem::create_directories(root_);
    PlatformSetDeviceRoot(root_.c_str());
    PlatformClockUseVirtual(TRUE);
    WSADATA data;
    WSAStartup(MAKEWORD(1, 1), &data);
  }
  ~WireFixture() {
    WSACleanup();
    PlatformClockUseVirtual(FALSE);
    std::error_code ignored;
    std::filesystem::remove_all(root_, ignored);
  }
  const std::string& Root() const { return root_; }

 private:
  std::string root_;
};
