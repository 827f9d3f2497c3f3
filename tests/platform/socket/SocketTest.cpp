#include "platform/socket.h"

#include <gtest/gtest.h>

#include <cstring>

namespace {

class SocketTest : public ::testing::Test {
 protected:
  void SetUp() override {
    WSADATA data;
    ASSERT_EQ(WSAStartup(MAKEWORD(1, 1), &data), 0);
  }
  void TearDown() override { WSACleanup(); }

  // Takes the port in host order and converts it; inet_addr already returns network order.
  static sockaddr_in Loopback(u_short port) {
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_port = htons(port);
    a.sin_addr.s_addr = inet_addr("127.0.0.1");
    return a;
  }

  // A listening socket on an ephemeral loopback port.
  static SOCKET Listen(u_short* port) {
    SOCKET s = socket(AF_INET, SOCK_STREAM, IPPROTO_TCP);
    sockaddr_in a = Loopback(0);
    // Port 0 lets the system pick a free port, which getsockname then reports.
    a.sin_port = 0;
    if (bind(s, reinterpret_cast<sockaddr*>(&a), sizeof a) != 0) return INVALID_SOCKET;
    if (listen(s, 4) != 0) return INVALID_SOCKET;
    int len = sizeof a;
    getsockname(s, reinterpret_cast<sockaddr*>(&a), &len);
    *port = ntohs(a.sin_port);
    return s;
  }

  // Returns 1 when the socket is ready and 0 on a timeout. The time is split into seconds and
  // microseconds: 1500 ms gives 1 and 500000. Winsock ignores the first argument of select.
  static int WaitWritable(SOCKET s, int ms) {
    fd_set w;
    FD_ZERO(&w);
    FD_SET(s, &w);
    timeval tv{ms / 1000, (ms % 1000) * 1000};
    return select(0, nullptr, &w, nullptr, &tv);
  }

  // ASSERT leaves only this helper; the calling test goes on after a failure.
  static void NonBlocking(SOCKET s) {
    u_long on = 1;
    ASSERT_EQ(ioctlsocket(s, FIONBIO, &on), 0);
  }
};

TEST_F(SocketTest, InetAddrParsesOnlyDottedQuads) {
  struct Case {
    const char* text;
    u_long expected;
  } cases[] = {
      {"127.0.0.1", htonl(0x7f000001)},
      {"192.168.1.20", htonl(0xc0a80114)},
      {"0.0.0.0", 0},
      {"256.1.1.1", INADDR_NONE},
      {"1.2.3", INADDR_NONE},
      {"1.2.3.4.5", INADDR_NONE},
      {"a.b.c.d", INADDR_NONE},
      {"", INADDR_NONE},
      {"1.2.3.4 ", INADDR_NONE},
  };
  for (const Case& c : cases) EXPECT_EQ(inet_addr(c.text), c.expected) << c.text;
  EXPECT_EQ(inet_addr(nullptr), INADDR_NONE);
}

TEST_F(SocketTest, NonBlockingConnectCompletesAndCarriesData) {
  u_short port = 0;
  SOCKET listener = Listen(&port);
  ASSERT_NE(listener, INVALID_SOCKET);
  SOCKET c = socket(AF_INET, SOCK_STREAM, IPPROTO_TCP);
  NonBlocking(c);
  sockaddr_in a = Loopback(port);
  int rc = connect(c, reinterpret_cast<sockaddr*>(&a), sizeof a);
  // A loopback connection may complete at once or still be pending; both are fine.
  EXPECT_TRUE(rc == 0 || WSAGetLastError() == WSAEWOULDBLOCK);
  // Writable means only that the attempt has ended; SO_ERROR then tells whether it succeeded.
  ASSERT_EQ(WaitWritable(c, 2000), 1);
  int err = -1, len = sizeof err;
  ASSERT_EQ(getsockopt(c, SOL_SOCKET, SO_ERROR, reinterpret_cast<char*>(&err), &len), 0);
  EXPECT_EQ(err, 0);

  SOCKET server = accept(listener, nullptr, nullptr);
  ASSERT_NE(server, INVALID_SOCKET);
  EXPECT_EQ(send(c, "hello", 5, 0), 5);
  // Zeroed and larger than the message, so the 5 received bytes end in a zero for the text
  // comparison.
  char buf[8] = {};
  fd_set r;
  FD_ZERO(&r);
  FD_SET(server, &r);
  timeval tv{2, 0};
  ASSERT_EQ(select(0, &r, nullptr, nullptr, &tv), 1);
  EXPECT_TRUE(FD_ISSET(server, &r));
  EXPECT_EQ(recv(server, buf, sizeof buf, 0), 5);
  EXPECT_STREQ(buf, "hello");

  // The peer's close reads as readable with 0 bytes; a send to it never raises SIGPIPE.
  closesocket(server);
  // select rewrites the set to the ready sockets, so it is rebuilt before each call.
  FD_ZERO(&r);
  FD_SET(c, &r);
  ASSERT_EQ(select(0, &r, nullptr, nullptr, &tv), 1);
  EXPECT_EQ(recv(c, buf, sizeof buf, 0), 0);
  // The first send may still succeed and draw a reset, so several are made. Their results do not
  // matter, only that the process survives.
  for (int i = 0; i < 3; ++i) send(c, "x", 1, 0);
  EXPECT_EQ(closesocket(c), 0);
  EXPECT_EQ(closesocket(listener), 0);
}

TEST_F(SocketTest, RefusedConnectShowsWritableWithSoError) {
  u_short port = 0;
  // Opening and closing a listener yields a port where nothing listens any more.
  SOCKET listener = Listen(&port);
  closesocket(listener);
  SOCKET c = socket(AF_INET, SOCK_STREAM, IPPROTO_TCP);
  NonBlocking(c);
  sockaddr_in a = Loopback(port);
  EXPECT_EQ(connect(c, reinterpret_cast<sockaddr*>(&a), sizeof a), SOCKET_ERROR);
  EXPECT_EQ(WSAGetLastError(), WSAEWOULDBLOCK);
  // A refused connection becomes writable too, so a caller must read SO_ERROR before it treats the
  // socket as connected.
  ASSERT_EQ(WaitWritable(c, 2000), 1);
  int err = 0, len = sizeof err;
  ASSERT_EQ(getsockopt(c, SOL_SOCKET, SO_ERROR, reinterpret_cast<char*>(&err), &len), 0);
  EXPECT_EQ(err, WSAECONNREFUSED);
  EXPECT_EQ(send(c, "x", 1, 0), SOCKET_ERROR);
  closesocket(c);
}

TEST_F(SocketTest, WildcardAddressOrPortZeroIsNotAvailable) {
  SOCKET c = socket(AF_INET, SOCK_STREAM, IPPROTO_TCP);
  NonBlocking(c);
  sockaddr_in a = Loopback(0);
  EXPECT_EQ(connect(c, reinterpret_cast<sockaddr*>(&a), sizeof a), SOCKET_ERROR);
  EXPECT_EQ(WSAGetLastError(), WSAEADDRNOTAVAIL);
  // A usable port, so that only the wildcard address can be the reason for the failure.
  a = Loopback(4321);
  a.sin_addr.s_addr = INADDR_ANY;
  EXPECT_EQ(connect(c, reinterpret_cast<sockaddr*>(&a), sizeof a), SOCKET_ERROR);
  EXPECT_EQ(WSAGetLastError(), WSAEADDRNOTAVAIL);
  closesocket(c);
}

TEST_F(SocketTest, SelectTimesOutAndRejectsEmptySetsAndClosedSockets) {
  u_short port = 0;
  SOCKET listener = Listen(&port);
  fd_set r;
  FD_ZERO(&r);
  FD_SET(listener, &r);
  FD_SET(listener, &r);
  // Adding the same socket twice keeps one entry.
  EXPECT_EQ(r.fd_count, 1u);
  timeval tv{0, 1000};
  EXPECT_EQ(select(0, &r, nullptr, nullptr, &tv), 0);
  // A timeout takes the idle socket out of the set.
  EXPECT_FALSE(FD_ISSET(listener, &r));

  fd_set none;
  FD_ZERO(&none);
  // With no socket to watch, the call fails at once and does not serve as a sleep.
  EXPECT_EQ(select(0, &none, nullptr, nullptr, &tv), SOCKET_ERROR);
  EXPECT_EQ(WSAGetLastError(), WSAEINVAL);

  closesocket(listener);
  EXPECT_EQ(closesocket(listener), SOCKET_ERROR);
  EXPECT_EQ(WSAGetLastError(), WSAENOTSOCK);
  FD_ZERO(&r);
  // The set accepts the closed handle; it is select that finds it invalid.
  FD_SET(listener, &r);
  EXPECT_EQ(select(0, &r, nullptr, nullptr, &tv), SOCKET_ERROR);
  EXPECT_EQ(WSAGetLastError(), WSAENOTSOCK);
}

TEST_F(SocketTest, OptionsUseTheHandheldNumbers) {
  SOCKET c = socket(AF_INET, SOCK_STREAM, IPPROTO_TCP);
  int on = 1, v = 0, len = sizeof v;
  EXPECT_EQ(setsockopt(c, SOL_SOCKET, SO_KEEPALIVE, reinterpret_cast<char*>(&on), sizeof on), 0);
  EXPECT_EQ(getsockopt(c, SOL_SOCKET, SO_KEEPALIVE, reinterpret_cast<char*>(&v), &len), 0);
  // Only zero or nonzero matters for a switch, so the exact value is not fixed.
  EXPECT_NE(v, 0);
  EXPECT_EQ(getsockopt(c, SOL_SOCKET, SO_TYPE, reinterpret_cast<char*>(&v), &len), 0);
  EXPECT_EQ(v, SOCK_STREAM);
  // On with a timeout of 0, which makes a close drop the connection at once.
  linger l{1, 0};
  EXPECT_EQ(setsockopt(c, SOL_SOCKET, SO_LINGER, reinterpret_cast<char*>(&l), sizeof l), 0);
  linger back{};
  // The length is the capacity on input, so it must match the larger structure.
  len = sizeof back;
  EXPECT_EQ(getsockopt(c, SOL_SOCKET, SO_LINGER, reinterpret_cast<char*>(&back), &len), 0);
  EXPECT_EQ(back.l_onoff, 1);
  // An unknown option must fail and not pass as an empty success.
  EXPECT_EQ(getsockopt(c, SOL_SOCKET, 0x7777, reinterpret_cast<char*>(&v), &len), SOCKET_ERROR);
  EXPECT_EQ(WSAGetLastError(), WSAENOPROTOOPT);
  closesocket(c);
}

}  // namespace
