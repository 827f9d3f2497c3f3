/*
 * Starts WinSock and the data connection, tests the server, and opens, connects, closes and uses
 * the sockets of the transport. Open comes first, because it fills in the address and port from
 * which BuildAddress makes the one record that the slot connects and TestServer share.
 * OpenSendSocket or ReOpenSocket then puts a socket into one of three slots in the host's fields,
 * and CloseAll undoes it all. The sockets opened here are non-blocking, so a connect may still be
 * pending when it is reported as started, and waiting is left to WaitSocket.
 */
#include "netrelay/wire/Connection.h"

#include <cstring>

#include "netrelay/NetMessages.h"
#include "netrelay/wire/SocketWait.h"
#include "netrelay/wire/TransportRegistry.h"
#include "netrelay/wire/WireTimings.h"
#include "platform/connmgr.h"
#include "platform/debug.h"
#include "platform/execute.h"
#include "platform/strings.h"
#include "platform/thread.h"
#include "platform/time.h"

namespace {

constexpr int kConnectTries = 5;
constexpr int kDroppedAnswerBytes = 9;
constexpr DWORD kReadyWaitMs = 3000;
constexpr DWORD kEstablishTimeoutMs = 15000;
constexpr DWORD kDisconnectedBit = 0x20;
// Only used to pick the destination network; nothing is fetched from it.
constexpr const WCHAR* kNetworkProbeUrl = u"http://www.example.com/";

void SetOption(SOCKET s, int name, int value) {
  setsockopt(s, SOL_SOCKET, name, reinterpret_cast<const char*>(&value), sizeof value);
}

}  // namespace

// Returns at the first step that fails. After WSAStartup has succeeded, a failure leaves WinSock
// started and perhaps a connection handle stored; CloseAll gives back both. Clearing addressReady
// before TestServer makes the record be built from the new values.
LONG CConnection::Open(LONG game) {
  WSADATA data;
  if (WSAStartup(MAKEWORD(1, 1), &data) != 0) {
    host_.QueueWord(NET_ERROR, NET_ERR_SYSTEM);
    return NET_ERR_SYSTEM;
  }
  OutputDebugStringW(u"Client connect entering...\n");
  const ServerValues values = ReadServerValues(game);
  // strncpy writes no terminator when the text fills the buffer, hence the explicit zero after
  // each copy. Longer texts are cut to kAddressBytes - 1 characters.
  std::strncpy(host_.fields.serverAddress, values.address.c_str(), kAddressBytes - 1);
  host_.fields.serverAddress[kAddressBytes - 1] = 0;
  std::strncpy(host_.fields.hostName, values.hostName.c_str(), kAddressBytes - 1);
  host_.fields.hostName[kAddressBytes - 1] = 0;
  *host_.fields.port = values.port;
  *host_.fields.addressReady = 0;

  // A local network needs no data connection.
  if (std::strncmp(host_.fields.serverAddress, "192", 3) != 0) {
    LONG err = ConnectNetwork(host_.fields.connection);
    if (err != 0) return err;
  }
  if (!TestServer()) {
    // This goes straight to the window, in addition to whatever TestServer has queued.
    host_.PostToWindow(NET_ERROR, NET_ERR_CONNECTION_LOST, 0);
    return NET_ERR_CONNECTION_LOST;
  }
  return 0;
}

void CConnection::CloseAll() {
  // Empty slots are skipped, so this also works after an Open that failed halfway.
  for (int n = 0; n < 3; ++n) CloseSendSocket(n);
  *host_.fields.addressReady = 0;
  // The data connection is given back with the sockets, so no handle
  // outlives the object.
  if (*host_.fields.connection != nullptr) {
    ConnMgrReleaseConnection(*host_.fields.connection, 0);
    *host_.fields.connection = nullptr;
  }
  // Balances the one successful WSAStartup in Open, and comes last because the socket calls above
  // still need WinSock.
  WSACleanup();
}

LONG CConnection::ConnectNetwork(HANDLE* connection) {
  *connection = nullptr;
  GUID network = GUID_NULL;
  ConnMgrMapURL(kNetworkProbeUrl, &network, nullptr);
  HANDLE ready = ConnMgrApiReadyEvent();
  if (ready != nullptr) {
    // The result is not looked at: after three seconds without the event the connection is
    // attempted all the same. The event handle belongs to the caller and must be closed.
    WaitForSingleObject(ready, kReadyWaitMs);
    CloseHandle(ready);
  }
  CONNMGR_CONNECTIONINFO info = {};
  info.cbSize = sizeof info;
  info.dwParams = CONNMGR_PARAM_GUIDDESTNET;
  info.dwPriority = CONNMGR_PRIORITY_USERINTERACTIVE;
  info.guidDestNet = network;
  DWORD status = 0;
  LONG result = 0;
  // Blocks the calling thread for up to 15 seconds. On failure the handle is set to null, so
  // CloseAll has nothing to release.
  if (FAILED(ConnMgrEstablishConnectionSync(&info, connection, kEstablishTimeoutMs, &status))) {
    *connection = nullptr;
    const std::u16string parameters = FormatW(u"-CMERROR 0x%x -report", NET_ERR_NO_CONNECTION);
    SHELLEXECUTEINFOW shell = {};
    shell.cbSize = sizeof shell;
    shell.lpFile = u":MSREMNET";
    shell.lpParameters = parameters.c_str();
    shell.nShow = SW_SHOWNORMAL;
    ShellExecuteExW(&shell);
    result = NET_ERR_NO_CONNECTION;
  } else if (status & kDisconnectedBit) {
    // The call succeeded but the link is down. A status of exactly 0x20 gives
    // NET_ERR_CONNECTION_LOST, while 0x21, with a further bit set, gives NET_ERR_NO_CONNECTION.
    // The handle is kept in both cases and released by CloseAll.
    result = status == kDisconnectedBit ? NET_ERR_CONNECTION_LOST : NET_ERR_NO_CONNECTION;
  }
  if (result != 0) host_.PostToWindow(NET_ERROR, static_cast<WPARAM>(result), 0);
  return result;
}

void CConnection::BuildAddress() {
  // The record is built once and reused. A changed address or port has no effect until
  // addressReady is cleared, as Open and CloseAll do.
  if (*host_.fields.addressReady != 0) return;
  sockaddr_in& a = *host_.fields.addressRecord;
  std::memset(&a, 0, sizeof a);
  a.sin_family = AF_INET;
  a.sin_port = htons(*host_.fields.port);
  // inet_addr reads dotted numbers only; no host name is looked up here.
  a.sin_addr.s_addr = inet_addr(host_.fields.serverAddress);
  *host_.fields.addressReady = 0xffff;
}

// Replaces whatever socket the slot held and tries the connect several times on the same new
// socket. The result 1 means that the connect was accepted or is under way, so callers still wait
// for the socket to become writable before sending.
int CConnection::OpenSendSocket(int n) {
  BuildAddress();
  SOCKET& slot = host_.fields.sockets[n];
  CloseSendSocket(n);
  SOCKET s = socket(AF_INET, SOCK_STREAM, IPPROTO_TCP);
  if (s == INVALID_SOCKET) {
    host_.QueueWord(NET_ERROR, NET_ERR_SEND_SOCKET);
    return 0;
  }
  slot = s;
  unsigned long on = 1;
  // Without this, connect, send and recv could block past the wait steps, and a stop would go
  // unnoticed meanwhile.
  ioctlsocket(s, FIONBIO, &on);
  bool connected = false;
  for (int i = 0; i < kConnectTries && !connected; ++i) {
    connected = ConnectSendSocket(n) != 0;
    if (!connected) Sleep(static_cast<DWORD>(Timings().connectPauseMs));
  }
  if (!connected) {
    host_.QueueWord(NET_ERROR, NET_ERR_SEND_SOCKET);
    CloseSendSocket(n);
    return 0;
  }
  // A one-time request: the first successful open after it was set reports and clears it.
  if (*host_.fields.socketReport != 0) {
    ReportSocketOptions(s);
    *host_.fields.socketReport = 0;
  }
  return 1;
}

// Diagnostics only: the options are read as the device's trace did.
void CConnection::ReportSocketOptions(SOCKET s) {
  static const int kOptions[] = {SO_DEBUG,     SO_ACCEPTCONN, SO_REUSEADDR, SO_KEEPALIVE, SO_DONTROUTE,
                                 SO_BROADCAST, SO_SNDBUF,     SO_RCVBUF,    SO_TYPE};
  for (int option : kOptions) {
    // getsockopt reads and overwrites the length, so it is set anew for each option.
    int value = 0, length = sizeof value;
    getsockopt(s, SOL_SOCKET, option, reinterpret_cast<char*>(&value), &length);
  }
  linger l = {};
  int length = sizeof l;
  getsockopt(s, SOL_SOCKET, SO_LINGER, reinterpret_cast<char*>(&l), &length);
  int value = 0;
  length = sizeof value;
  getsockopt(s, IPPROTO_TCP, TCP_NODELAY, reinterpret_cast<char*>(&value), &length);
}

int CConnection::ConnectSendSocket(int n) {
  SOCKET s = host_.fields.sockets[n];
  if (s == INVALID_SOCKET) return 0;
  SetOption(s, SO_REUSEADDR, 0);
  SetOption(s, SO_KEEPALIVE, 1);
  // Only a failed wait ends the attempt. A timeout is let through, because a socket that is not
  // yet connected need not be writable.
  if (WaitSocket(s, true, Timings().selectMs) == WaitResult::kFailed) return 0;
  BuildAddress();
  const sockaddr_in& a = *host_.fields.addressRecord;
  if (connect(s, reinterpret_cast<const sockaddr*>(&a), sizeof a) == 0) return 1;
  const int error = WSAGetLastError();
  // The usual outcome on a non-blocking socket: the connect goes on in the background.
  if (error == WSAEWOULDBLOCK) return 1;
  if (error == WSAEADDRNOTAVAIL) {
    host_.PostToWindow(NET_ERROR, NET_ERR_SERVER_UNAVAILABLE, 0);
    host_.QueueWord(NET_ERROR, NET_ERR_SERVER_UNAVAILABLE);
  }
  return 0;
}

// Unlike OpenSendSocket, this makes a single attempt without a pause and leaves repeating to the
// caller. It queues the error itself, with a code that depends on the slot, so callers need not
// report it again.
int CConnection::ReOpenSocket(int n) {
  CloseSendSocket(n);
  SOCKET s = socket(AF_INET, SOCK_STREAM, IPPROTO_TCP);
  bool ok = false;
  if (s != INVALID_SOCKET) {
    host_.fields.sockets[n] = s;
    unsigned long on = 1;
    ioctlsocket(s, FIONBIO, &on);
    ok = ConnectSendSocket(n) != 0;
    if (!ok) CloseSendSocket(n);
  }
  if (ok) return 1;
  host_.QueueWord(NET_ERROR, n == 0 ? NET_ERR_HOST_UNREACHABLE : NET_ERR_ASYNC_LOST);
  return 0;
}

void CConnection::CloseSendSocket(int n) {
  SOCKET& slot = host_.fields.sockets[n];
  if (slot == INVALID_SOCKET) return;
  SOCKET s = slot;
  // The slot is emptied before the handle is closed, so a second call finds nothing to close.
  slot = INVALID_SOCKET;
  CloseSocketHandle(s);
}

void CConnection::CloseSocketHandle(SOCKET s) {
  if (s == INVALID_SOCKET) return;
  shutdown(s, SD_BOTH);  // fails harmlessly on a socket that never connected
  closesocket(s);
}

// Uses sockets of its own and leaves the slots alone. A pending connect is not enough here: it
// must complete within one wait step for the try to count.
int CConnection::TestServer() {
  BuildAddress();
  const sockaddr_in& a = *host_.fields.addressRecord;
  for (int i = 0; i < kConnectTries; ++i) {
    SOCKET s = socket(AF_INET, SOCK_STREAM, IPPROTO_TCP);
    if (s == INVALID_SOCKET) {
      host_.QueueWord(NET_ERROR, NET_ERR_SEND_SOCKET);
      return 0;
    }
    unsigned long on = 1;
    ioctlsocket(s, FIONBIO, &on);
    bool ok = false;
    int rc = connect(s, reinterpret_cast<const sockaddr*>(&a), sizeof a);
    if (rc == 0 || WSAGetLastError() == WSAEWOULDBLOCK) {
      if (WaitSocket(s, true, Timings().selectMs) == WaitResult::kReady) {
        // The error starts at -1, so only a zero really delivered by getsockopt counts as success.
        // It is asked for because a finished connect may also have failed.
        int error = -1, length = sizeof error;
        ok = getsockopt(s, SOL_SOCKET, SO_ERROR, reinterpret_cast<char*>(&error), &length) == 0 && error == 0;
      }
    } else if (WSAGetLastError() == WSAEADDRNOTAVAIL) {
      host_.PostToWindow(NET_ERROR, NET_ERR_SERVER_UNAVAILABLE, 0);
      host_.QueueWord(NET_ERROR, NET_ERR_SERVER_UNAVAILABLE);
    }
    CloseSocketHandle(s);
    if (ok) return 1;
    Sleep(static_cast<DWORD>(Timings().connectPauseMs));
  }
  host_.QueueWord(NET_ERROR, NET_ERR_SEND_SOCKET);
  return 0;
}

// Works on the caller's socket and address, without the shared record. It neither reports an error
// nor closes the socket on failure, and a pending connect counts as 1.
int CConnection::ConnectAsyncSocket(SOCKET s, const char* address, int port) {
  if (WaitSocket(s, true, Timings().selectMs) == WaitResult::kFailed) return 0;
  sockaddr_in a = {};
  a.sin_family = AF_INET;
  a.sin_port = htons(static_cast<uint16_t>(port));
  a.sin_addr.s_addr = inet_addr(address);
  if (connect(s, reinterpret_cast<const sockaddr*>(&a), sizeof a) == 0) return 1;
  return WSAGetLastError() == WSAEWOULDBLOCK ? 1 : 0;
}

// A result of 0 can mean that part of the data has already gone out. The callers therefore repeat
// a request only on a new connection.
int CConnection::SendAll(SOCKET s, const char* data, size_t length, const std::atomic<int32_t>* running) {
  size_t sent = 0;
  while (sent < length) {
    // Offers at most 65536 bytes at a time: 150000 bytes go as 65536, 65536 and 18928 if each call
    // takes all it is given. If send takes fewer, the next call starts at the first byte not
    // taken.
    const int chunk = length - sent > 0x10000 ? 0x10000 : static_cast<int>(length - sent);
    int n = send(s, data + sent, chunk, 0);
    if (n > 0) {
      sent += static_cast<size_t>(n);
      continue;
    }
    if (n == 0 || WSAGetLastError() != WSAEWOULDBLOCK) return 0;
    // The send buffer is full: wait for room.
    for (;;) {
      // Tested before each wait, so a stop is noticed after about one step. A null flag means that
      // the wait cannot be stopped.
      if (running != nullptr && running->load() == 0) return 0;
      WaitResult w = WaitSocket(s, true, Timings().selectMs);
      if (w == WaitResult::kFailed) return 0;
      if (w == WaitResult::kReady) break;
    }
  }
  return 1;
}

int CConnection::SendAndAwaitReply(SOCKET s, const char* data, size_t length, const std::atomic<int32_t>* running,
                                   LONG budgetMs, LONG* waitedMs) {
  if (waitedMs != nullptr) *waitedMs = 0;
  if (!SendAll(s, data, length, running)) return -1;
  LONG waited = 0;
  for (;;) {
    // The last step is cut to what is left: a budget of 2500 with steps of 1000 waits 1000, 1000
    // and 500, then gives kAwaitTimedOut. Without a budget the steps go on until data, a failure
    // or a stop.
    const int step =
        budgetMs > 0 && budgetMs - waited < Timings().selectMs ? budgetMs - waited : Timings().selectMs;
    WaitResult w = WaitSocket(s, false, step);
    if (running != nullptr && running->load() == 0) return 0;
    if (w == WaitResult::kFailed) return -1;
    if (w == WaitResult::kTimeout) {
      // Only waits that ran out are charged; the one that ends with data adds nothing to
      // *waitedMs.
      waited += step;
      if (waitedMs != nullptr) *waitedMs = waited;
      if (budgetMs > 0 && waited >= budgetMs) return kAwaitTimedOut;
      continue;
    }
    char dropped[kDroppedAnswerBytes] = {};
    // These bytes are gone for any later reader of the socket. A recv error is -1 as well and so
    // matches the failure result.
    return recv(s, dropped, kDroppedAnswerBytes, 0);
  }
}
