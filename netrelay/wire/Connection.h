// Bringing up the connection to the service and the socket operations that
// every exchange uses: open, connect, reopen, close, send and wait for the
// answer. Each socket has one owner and is closed once.
#pragma once

#include <atomic>

#include "netrelay/wire/WireHost.h"

class CConnection {
 public:
  explicit CConnection(CWireHost& host) : host_(host) {}
  virtual ~CConnection() = default;

  // OpenConnection up to the dictionary: WinSock, the server values, the
  // data connection and the server test. The err code (0, 1, 23, 24).
  LONG Open(LONG game);
  // CloseDisconnection: sockets 0, 1 and 2 closed, address record dropped,
  // the data connection released.
  void CloseAll();

  // The Connection Manager steps; a failure is posted to the client window.
  LONG ConnectNetwork(HANDLE* connection);
  int OpenSendSocket(int n);
  int ConnectSendSocket(int n);
  int ReOpenSocket(int n);
  void CloseSendSocket(int n);
  // Up to five tries, each on a fresh socket, of a connect that must finish
  // (the socket writable with no SO_ERROR); 1 when one succeeded.
  int TestServer();

  static void CloseSocketHandle(SOCKET s);
  static int ConnectAsyncSocket(SOCKET s, const char* address, int port);
  // Sends every byte, waiting for room while running; 1 sent, 0 not.
  static int SendAll(SOCKET s, const char* data, size_t length, const std::atomic<int32_t>* running);
  // Sends, then waits (while running) for the answer and drops its first
  // 9 bytes: their count, 0 when stopped (or closed at once), -1 on failure,
  // kAwaitTimedOut when a budget (ms, above 0) ran out first. *waitedMs
  // gets the time charged.
  static constexpr int kAwaitTimedOut = -2;
  static int SendAndAwaitReply(SOCKET s, const char* data, size_t length, const std::atomic<int32_t>* running,
                               LONG budgetMs = 0, LONG* waitedMs = nullptr);

 private:
  void BuildAddress();
  void ReportSocketOptions(SOCKET s);

  CWireHost& host_;
};
