// The window socket's wire format (both ends are this library, on one host):
// one request and one reply per connection.
#pragma once

#include <cstdint>
#include <string>

#include "instance/WindowSocket.h"

namespace kolva {

// Longest class or window name that crosses.
constexpr uint32_t kRemoteNameMax = 256;

struct RemoteRequest {
  uint32_t op;
  uint32_t window;    // the serving process's own window id
  uint32_t message;   // ShowWindow command or window message
  uint32_t hasNames;  // bit 0: class name given, bit 1: title given
  uint32_t classLength;
  uint32_t titleLength;
  uint64_t wParam;
  int64_t lParam;
};

struct RemoteReply {
  int64_t result;
};

// Reads or writes exactly n bytes; false on error, end or time-out.
bool ReadAll(int fd, void* data, size_t n);
bool WriteAll(int fd, const void* data, size_t n);
// Whether the other end of a connected socket runs under our user id.
bool PeerIsSameUser(int fd);
// Gives up on a peer that stops answering.
void SetSocketTimeouts(int fd, int seconds);

}  // namespace kolva
