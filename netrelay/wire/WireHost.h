// What the wire side needs of the object it works for: the connection's
// fields (sockets, address, port, flags) and the ways to tell the client
// (queued events, messages straight to the window). The transport object
// provides one for each call; tests provide their own.
#pragma once

#include <atomic>
#include <string>
#include <string_view>

#include "platform/socket.h"
#include "platform/types.h"

struct WireFields {
  std::atomic<int32_t>* running = nullptr;  // 0 ends every wait
  SOCKET* sockets = nullptr;                // the three sockets, -1 closed
  sockaddr_in* addressRecord = nullptr;
  uint16_t* addressReady = nullptr;
  int16_t* socketReport = nullptr;
  char* serverAddress = nullptr;  // 256 bytes
  char* hostName = nullptr;       // 256 bytes
  uint16_t* port = nullptr;
  int32_t* game = nullptr;
  HANDLE* connection = nullptr;  // Connection Manager connection, or null
};

inline constexpr size_t kAddressBytes = 256;

class CWireHost {
 public:
  virtual ~CWireHost() = default;

  WireFields fields;

  bool Running() const { return fields.running->load() != 0; }

  // Word events (NET_ERROR, NET_PROGRESS) and text events through the queue.
  virtual void QueueWord(int32_t code, int32_t wParam) = 0;
  virtual void QueueText(int32_t code, const std::string& text) = 0;
  // Straight to the client window, past the queue.
  virtual void PostToWindow(UINT message, WPARAM wParam, LPARAM lParam) = 0;
  virtual HWND Window() = 0;
  // Lets one queued event reach the window while a reply is awaited.
  virtual void PumpEvents() = 0;
  virtual void AddTraffic(int32_t bytes) = 0;
  // Stores a reply package (the package-ready flag becomes 1).
  virtual void StorePackage(const std::u16string& package) = 0;
  virtual void ClearPackageReady() = 0;
  virtual void SetInSendPackage(bool on) = 0;
  // The request's nodes are no longer wanted (the object was stopped).
  virtual void DropNodeList() = 0;
};
