// A socket wrapper that reads a known number of bytes, used to read the
// rest of a download. It owns the socket it is attached to and closes it
// once, when it is destroyed or closed.
#pragma once

#include <atomic>
#include <cstddef>

#include "platform/socket.h"

class CSocketChannel {
 public:
  CSocketChannel() = default;
  CSocketChannel(const CSocketChannel&) = delete;
  CSocketChannel& operator=(const CSocketChannel&) = delete;
  virtual ~CSocketChannel();
  // Starts WinSock 1.1 for this channel (ended again by the destructor).
  virtual int Startup();

  void Attach(SOCKET s);
  // Fills buffer with exactly size bytes. Waits in selects of waitMs; the
  // budget falls by waitMs for each silent wait and is renewed by every
  // arrival; 0 when it is used up or the socket fails. 1 also when the stop
  // flag falls to 0.
  int ReceiveExact(char* buffer, size_t size, int waitMs, int budgetMs);
  int Close();

  void SetStopFlag(const std::atomic<int32_t>* flag) { stop_ = flag; }
  bool TimedOut() const { return timedOut_ != 0; }
  int LastError() const { return lastError_; }
  SOCKET Socket() const { return socket_; }

 private:
  SOCKET socket_ = INVALID_SOCKET;
  bool attached_ = false;
  bool started_ = false;
  int lastError_ = 0;
  uint8_t timedOut_ = 0;
  const std::atomic<int32_t>* stop_ = nullptr;
};
