// Winsock calls over the host's sockets. A non-blocking connect that the
// host refuses at once is reported as in progress, as the handheld does; the
// refusal then shows as a writable socket with SO_ERROR set.
#define KOLVA_SOCKET_IMPLEMENTATION
#include "platform/socket.h"

#include "socket/SocketErrors.h"

#include <fcntl.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/ioctl.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstring>
#include <map>
#include <mutex>

namespace kolva_ws {
namespace {

constexpr LONG kFionbio = static_cast<LONG>(0x8004667E);
constexpr LONG kFionread = static_cast<LONG>(0x4004667F);
// Flag values as callers pass them; HostFlags translates each one, so they need not equal the
// host's.
constexpr int kMsgOob = 0x1;
constexpr int kMsgPeek = 0x2;

// Counted so that WSACleanup can report an unbalanced call; sockets work
// without WSAStartup, as several owners in one process start and end it.
std::atomic<int> g_startups{0};

// Errors of connects that failed at once, handed out by SO_ERROR.
std::mutex g_pendingLock;
// Keyed by descriptor number, which the host reuses. socket, accept and closesocket therefore drop
// the entry, or a new socket would report an old one's error.
std::map<int, int> g_pendingErrors;

void SetPendingError(SOCKET s, int code) {
  std::lock_guard<std::mutex> lock(g_pendingLock);
  g_pendingErrors[s] = code;
}

// Reading removes the entry, so a saved error is handed out once; 0 means there was none.
int TakePendingError(SOCKET s) {
  std::lock_guard<std::mutex> lock(g_pendingLock);
  auto it = g_pendingErrors.find(s);
  if (it == g_pendingErrors.end()) return 0;
  int code = it->second;
  g_pendingErrors.erase(it);
  return code;
}

void ForgetPendingError(SOCKET s) {
  std::lock_guard<std::mutex> lock(g_pendingLock);
  g_pendingErrors.erase(s);
}

// Accepts only family 2 and a length that covers the whole structure. Port and address are copied
// unswapped, since both sides hold them in network byte order.
bool ToHostAddress(const struct sockaddr* name, int namelen, ::sockaddr_in* out) {
  if (name == nullptr || namelen < static_cast<int>(sizeof(sockaddr_in))) return false;
  sockaddr_in in;
  std::memcpy(&in, name, sizeof in);
  if (in.sin_family != 2) return false;
  std::memset(out, 0, sizeof *out);
  out->sin_family = AF_INET;
  out->sin_port = in.sin_port;
  out->sin_addr.s_addr = in.sin_addr.s_addr;
  return true;
}

// Copies at most *namelen bytes but sets *namelen to the full size, so a caller can tell from a
// larger value that its buffer was too short.
void FromHostAddress(const ::sockaddr_in& host, struct sockaddr* name, int* namelen) {
  sockaddr_in in{};
  in.sin_family = 2;
  in.sin_port = host.sin_port;
  in.sin_addr.s_addr = host.sin_addr.s_addr;
  int n = static_cast<int>(sizeof in);
  if (*namelen < n) n = *namelen;
  std::memcpy(name, &in, static_cast<size_t>(n));
  *namelen = static_cast<int>(sizeof in);
}

// A descriptor whose flags cannot be read counts as blocking, so connect then reports the host's
// own error.
bool IsNonBlocking(SOCKET s) {
  int flags = ::fcntl(s, F_GETFL);
  return flags >= 0 && (flags & O_NONBLOCK) != 0;
}

struct OptionMapping {
  int level;
  int name;
  int hostLevel;
  int hostName;
};

// Pairs the caller's level and option name with the host's. An option without a row fails with
// WSAENOPROTOOPT in both setsockopt and getsockopt. SO_LINGER has a row to pass that check, but
// its structure is converted separately.
constexpr OptionMapping kOptions[] = {
    {kSolSocket, kSoDebug, SOL_SOCKET, SO_DEBUG},         {kSolSocket, kSoAcceptConn, SOL_SOCKET, SO_ACCEPTCONN},
    {kSolSocket, kSoReuseAddr, SOL_SOCKET, SO_REUSEADDR}, {kSolSocket, kSoKeepAlive, SOL_SOCKET, SO_KEEPALIVE},
    {kSolSocket, kSoDontRoute, SOL_SOCKET, SO_DONTROUTE}, {kSolSocket, kSoBroadcast, SOL_SOCKET, SO_BROADCAST},
    {kSolSocket, kSoLinger, SOL_SOCKET, SO_LINGER},       {kSolSocket, kSoSndBuf, SOL_SOCKET, SO_SNDBUF},
    {kSolSocket, kSoRcvBuf, SOL_SOCKET, SO_RCVBUF},       {kSolSocket, kSoError, SOL_SOCKET, SO_ERROR},
    {kSolSocket, kSoType, SOL_SOCKET, SO_TYPE},           {kIpprotoTcp, kTcpNoDelay, IPPROTO_TCP, TCP_NODELAY},
};

const OptionMapping* FindOption(int level, int name) {
  for (const OptionMapping& m : kOptions) {
    if (m.level == level && m.name == name) return &m;
  }
  return nullptr;
}

int HostFlags(int flags) {
  // Without MSG_NOSIGNAL, sending to a peer that has closed would raise SIGPIPE, which ends the
  // process by default. Flags other than the two below are dropped.
  int host = MSG_NOSIGNAL;
  if (flags & kMsgOob) host |= MSG_OOB;
  if (flags & kMsgPeek) host |= MSG_PEEK;
  return host;
}

}  // namespace

// Accepts whatever version is asked for and echoes it. The count goes up only after the null
// check, so a failed call needs no WSACleanup.
int WSAStartup(WORD version, WSADATA* data) {
  if (data == nullptr) return WSAEFAULT;
  std::memset(data, 0, sizeof *data);
  data->wVersion = version;
  data->wHighVersion = 0x0202;
  std::strcpy(data->szDescription, "Kolva sockets");
  std::strcpy(data->szSystemStatus, "Running");
  data->iMaxSockets = 0x7fff;
  data->iMaxUdpDg = 0;
  g_startups.fetch_add(1);
  return 0;
}

int WSACleanup(void) {
  int n = g_startups.load();
  // A failed exchange reloads n, so the test for a positive count is made again. With a count of 1
  // and two threads, one brings it to 0 and the other gets WSANOTINITIALISED; the count does not
  // go negative.
  while (n > 0 && !g_startups.compare_exchange_weak(n, n - 1)) {
  }
  if (n <= 0) return FailWithCode(WSANOTINITIALISED);
  return 0;
}

// Only IPv4 stream sockets exist here: family 2, type 1, and protocol 0 or TCP.
SOCKET socket(int af, int type, int protocol) {
  if (af != 2) return FailWithCode(WSAEAFNOSUPPORT);
  if (type != 1) return FailWithCode(WSAESOCKTNOSUPPORT);
  if (protocol != 0 && protocol != kIpprotoTcp) return FailWithCode(WSAEPROTONOSUPPORT);
  int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, IPPROTO_TCP);
  if (fd < 0) return FailWithErrno(errno);
  ForgetPendingError(fd);
  return fd;
}

int connect(SOCKET s, const struct sockaddr* name, int namelen) {
  ::sockaddr_in host;
  if (!ToHostAddress(name, namelen, &host)) return FailWithCode(WSAEFAULT);
  // The handheld refuses the wildcard address and port 0 outright; the
  // broadcast address is what an unparsable address text becomes.
  if (host.sin_addr.s_addr == 0 || host.sin_addr.s_addr == 0xffffffffu || host.sin_port == 0) {
    // All zero bits or all one bits read the same in either byte order, so the tests above need no
    // conversion.
    return FailWithCode(WSAEADDRNOTAVAIL);
  }
  if (::connect(s, reinterpret_cast<::sockaddr*>(&host), sizeof host) == 0) return 0;
  // Saved at once, because the fcntl call in IsNonBlocking can overwrite errno.
  int err = errno;
  if (err == EINPROGRESS) return FailWithCode(WSAEWOULDBLOCK);
  // Only a non-blocking socket has its failure put off: the caller sees WSAEWOULDBLOCK now and
  // gets the saved code from getsockopt with SO_ERROR. A blocking socket gets the error directly.
  if (IsNonBlocking(s) && (err == ECONNREFUSED || err == ENETUNREACH || err == EHOSTUNREACH || err == ETIMEDOUT)) {
    SetPendingError(s, ErrnoToWsa(err));
    return FailWithCode(WSAEWOULDBLOCK);
  }
  return FailWithErrno(err);
}

// Unlike connect, this lets the wildcard address and port 0 through; the host then listens on all
// interfaces or picks a port.
int bind(SOCKET s, const struct sockaddr* name, int namelen) {
  ::sockaddr_in host;
  if (!ToHostAddress(name, namelen, &host)) return FailWithCode(WSAEFAULT);
  if (::bind(s, reinterpret_cast<::sockaddr*>(&host), sizeof host) != 0) return FailWithErrno(errno);
  return 0;
}

int listen(SOCKET s, int backlog) {
  if (::listen(s, backlog) != 0) return FailWithErrno(errno);
  return 0;
}

SOCKET accept(SOCKET s, struct sockaddr* addr, int* addrlen) {
  ::sockaddr_in host{};
  socklen_t len = sizeof host;
  int fd = ::accept4(s, reinterpret_cast<::sockaddr*>(&host), &len, SOCK_CLOEXEC);
  if (fd < 0) return FailWithErrno(errno);
  ForgetPendingError(fd);
  // The peer's address is optional; with either pointer null it is left out and the accept still
  // succeeds.
  if (addr != nullptr && addrlen != nullptr) FromHostAddress(host, addr, addrlen);
  return fd;
}

int getsockname(SOCKET s, struct sockaddr* name, int* namelen) {
  if (name == nullptr || namelen == nullptr) return FailWithCode(WSAEFAULT);
  ::sockaddr_in host{};
  socklen_t len = sizeof host;
  if (::getsockname(s, reinterpret_cast<::sockaddr*>(&host), &len) != 0) return FailWithErrno(errno);
  FromHostAddress(host, name, namelen);
  return 0;
}

// Restarts when a signal interrupts it before any byte went out. The result can be less than len,
// so the caller has to send the rest itself.
int send(SOCKET s, const char* buf, int len, int flags) {
  if (len < 0) return FailWithCode(WSAEINVAL);
  ssize_t n;
  do {
    n = ::send(s, buf, static_cast<size_t>(len), HostFlags(flags));
  } while (n < 0 && errno == EINTR);
  if (n < 0) return FailWithErrno(errno);
  return static_cast<int>(n);
}

int recv(SOCKET s, char* buf, int len, int flags) {
  if (len < 0) return FailWithCode(WSAEINVAL);
  ssize_t n;
  do {
    // MSG_NOSIGNAL concerns sending only, so it is masked out of the shared flags. A result of 0
    // for a non-zero len means that the peer has closed its side.
    n = ::recv(s, buf, static_cast<size_t>(len), HostFlags(flags) & ~MSG_NOSIGNAL);
  } while (n < 0 && errno == EINTR);
  if (n < 0) return FailWithErrno(errno);
  return static_cast<int>(n);
}

int ioctlsocket(SOCKET s, LONG cmd, unsigned long* argp) {
  if (argp == nullptr) return FailWithCode(WSAEFAULT);
  if (cmd == kFionbio) {
    int flags = ::fcntl(s, F_GETFL);
    if (flags < 0) return FailWithErrno(errno);
    // Changes just the O_NONBLOCK bit and keeps the other status flags. IsNonBlocking reads this
    // bit back when a connect fails.
    flags = *argp ? (flags | O_NONBLOCK) : (flags & ~O_NONBLOCK);
    if (::fcntl(s, F_SETFL, flags) != 0) return FailWithErrno(errno);
    return 0;
  }
  if (cmd == kFionread) {
    int avail = 0;
    if (::ioctl(s, FIONREAD, &avail) != 0) return FailWithErrno(errno);
    *argp = static_cast<unsigned long>(avail);
    return 0;
  }
  return FailWithCode(WSAEINVAL);
}

int setsockopt(SOCKET s, int level, int optname, const char* optval, int optlen) {
  const OptionMapping* m = FindOption(level, optname);
  if (m == nullptr) return FailWithCode(WSAENOPROTOOPT);
  if (optval == nullptr) return FailWithCode(WSAEFAULT);
  int rc;
  // The caller's linger structure is copied field by field into the host's, as the two layouts
  // differ; every other option travels as one int.
  if (optname == kSoLinger && level == kSolSocket) {
    if (optlen < static_cast<int>(sizeof(linger))) return FailWithCode(WSAEFAULT);
    linger l;
    std::memcpy(&l, optval, sizeof l);
    ::linger host{l.l_onoff != 0 ? 1 : 0, l.l_linger};
    rc = ::setsockopt(s, SOL_SOCKET, SO_LINGER, &host, sizeof host);
  } else {
    int v = 0;
    if (optlen >= 4) {
      std::memcpy(&v, optval, 4);
    } else if (optlen >= 1) {
      // With 1 to 3 bytes only the first counts, read as unsigned: a single byte 0xFF becomes 255,
      // not -1.
      v = static_cast<unsigned char>(optval[0]);
    } else {
      return FailWithCode(WSAEFAULT);
    }
    rc = ::setsockopt(s, m->hostLevel, m->hostName, &v, sizeof v);
  }
  if (rc != 0) return FailWithErrno(errno);
  return 0;
}

int getsockopt(SOCKET s, int level, int optname, char* optval, int* optlen) {
  const OptionMapping* m = FindOption(level, optname);
  if (m == nullptr) return FailWithCode(WSAENOPROTOOPT);
  if (optval == nullptr || optlen == nullptr) return FailWithCode(WSAEFAULT);
  if (level == kSolSocket && optname == kSoLinger) {
    if (*optlen < static_cast<int>(sizeof(linger))) return FailWithCode(WSAEFAULT);
    ::linger host{};
    socklen_t len = sizeof host;
    if (::getsockopt(s, SOL_SOCKET, SO_LINGER, &host, &len) != 0) return FailWithErrno(errno);
    linger l{static_cast<u_short>(host.l_onoff), static_cast<u_short>(host.l_linger)};
    std::memcpy(optval, &l, sizeof l);
    *optlen = static_cast<int>(sizeof l);
    return 0;
  }
  // Everything but SO_LINGER is returned as a four-byte int, so a smaller buffer is refused before
  // the host is asked.
  if (*optlen < 4) return FailWithCode(WSAEFAULT);
  int v = 0;
  socklen_t len = sizeof v;
  if (::getsockopt(s, m->hostLevel, m->hostName, &v, &len) != 0) return FailWithErrno(errno);
  if (level == kSolSocket && optname == kSoError) {
    // A code saved by connect comes before the host's own error. It is already a winsock code,
    // while the host's value is an errno and still needs ErrnoToWsa.
    int pending = TakePendingError(s);
    v = pending != 0 ? pending : (v != 0 ? ErrnoToWsa(v) : 0);
  } else if (level == kSolSocket && optname == kSoType) {
    // Gives back the same type number that socket() accepts.
    v = v == SOCK_STREAM ? 1 : v;
  }
  std::memcpy(optval, &v, 4);
  *optlen = 4;
  return 0;
}

int shutdown(SOCKET s, int how) {
  // 0 ends receiving, 1 sending and 2 both; -1 marks any other value, which is refused before the
  // host call.
  int hostHow = how == 0 ? SHUT_RD : how == 1 ? SHUT_WR : how == 2 ? SHUT_RDWR : -1;
  if (hostHow < 0) return FailWithCode(WSAEINVAL);
  if (::shutdown(s, hostHow) != 0) return FailWithErrno(errno);
  return 0;
}

int closesocket(SOCKET s) {
  if (s < 0) return FailWithCode(WSAENOTSOCK);
  // Has to come before the close: once the number is free, another thread may get it for a new
  // socket and save an error that a later erase would lose.
  ForgetPendingError(s);
  // Linux frees the descriptor even when close is interrupted, so EINTR counts as success; a
  // second close could hit another thread's socket.
  if (::close(s) != 0 && errno != EINTR) return FailWithErrno(errno);
  return 0;
}

u_long inet_addr(const char* cp) {
  if (cp == nullptr) return 0xffffffffu;
  u_long parts[4];
  int count = 0;
  const char* p = cp;
  while (count < 4) {
    if (*p < '0' || *p > '9') return 0xffffffffu;
    u_long v = 0;
    int digits = 0;
    while (*p >= '0' && *p <= '9') {
      v = v * 10 + static_cast<u_long>(*p - '0');
      // Checked after each digit, so v stays small: "256" fails on its value and "0001" on its
      // fourth digit.
      if (++digits > 3 || v > 255) return 0xffffffffu;
      ++p;
    }
    parts[count++] = v;
    if (count < 4) {
      if (*p != '.') return 0xffffffffu;
      ++p;
    }
  }
  if (*p != '\0') return 0xffffffffu;
  return htonl((parts[0] << 24) | (parts[1] << 16) | (parts[2] << 8) | parts[3]);
}

}  // namespace kolva_ws
