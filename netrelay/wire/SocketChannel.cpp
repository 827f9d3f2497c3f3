/*
 * Reads blocks of known length from a socket it owns. Attach closes an earlier socket before it
 * takes a new one, and ReceiveExact alternates between WaitSocket and recv until the buffer is
 * full. The destructor closes the socket before it gives up WinSock.
 */
#include "netrelay/wire/SocketChannel.h"

#include <cstring>

#include "netrelay/wire/SocketWait.h"

CSocketChannel::~CSocketChannel() {
  Close();
  if (started_) WSACleanup();
}

int CSocketChannel::Startup() {
  if (started_) return 1;
  WSADATA data;
  if (WSAStartup(MAKEWORD(1, 1), &data) != 0) return 0;
  started_ = true;
  return 1;
}

void CSocketChannel::Attach(SOCKET s) {
  if (attached_) Close();
  socket_ = s;
  attached_ = s != INVALID_SOCKET;
}

int CSocketChannel::ReceiveExact(char* buffer, size_t size, int waitMs, int budgetMs) {
  timedOut_ = 0;
  std::memset(buffer, 0, size);
  size_t filled = 0;
  int remaining = budgetMs;
  while (filled < size) {
    WaitResult w = WaitSocket(socket_, false, waitMs);
    if (stop_ != nullptr && stop_->load() == 0) return 1;
    if (w == WaitResult::kFailed) {
      lastError_ = WSAGetLastError();
      return 0;
    }
    if (w == WaitResult::kTimeout) {
      // With waits of 500 ms and a budget of 2000, the fourth silent wait in a row gives up.
      remaining -= waitMs;
      if (remaining <= 0) {
        timedOut_ = 1;
        return 0;
      }
      continue;
    }
    const size_t want = size - filled > 0x10000 ? 0x10000 : size - filled;
    int n = recv(socket_, buffer + filled, static_cast<int>(want), 0);
    if (n <= 0) {
      // An orderly close sets no error code, so one is supplied.
      lastError_ = n == 0 ? WSAECONNRESET : WSAGetLastError();
      return 0;
    }
    filled += static_cast<size_t>(n);
    remaining = budgetMs;
  }
  return 1;
}

int CSocketChannel::Close() {
  if (socket_ == INVALID_SOCKET) return 1;
  SOCKET s = socket_;
  // Cleared first, so that a second Close finds nothing to do.
  socket_ = INVALID_SOCKET;
  attached_ = false;
  shutdown(s, SD_BOTH);
  if (closesocket(s) != 0 && WSAGetLastError() != WSAENOTSOCK) {
    lastError_ = WSAGetLastError();
    return 0;
  }
  return 1;
}
