// Sockets under the winsock names: TCP over IPv4 with the handheld's
// constants, structure layouts and error codes. Sends never raise SIGPIPE,
// select waits on poll, and a failed non-blocking connect shows as a
// writable socket whose SO_ERROR holds the reason.
#pragma once

#include "platform/types.h"

// The C library declares its own select, fd_set, timeval and the BSD
// u_char to u_long with any standard header; have all of them seen first
// (also those of sys/time.h, which a later header may bring) so that the
// names below replace the first three, and its u_long (wider than the
// handheld's) is what ioctlsocket takes.
#include <sys/select.h>
#include <sys/time.h>

#include <cstdlib>

// Tables below are laid out by hand.
// clang-format off

namespace kolva_ws {

typedef int32_t SOCKET;
typedef uint8_t u_char;
typedef uint16_t u_short;
typedef uint32_t u_int;
typedef uint32_t u_long;

constexpr SOCKET kInvalidSocket = -1;
constexpr int kFdSetSize = 64;

struct WSADATA {
  WORD wVersion;
  WORD wHighVersion;
  char szDescription[257];
  char szSystemStatus[129];
  unsigned short iMaxSockets;
  unsigned short iMaxUdpDg;
  char* lpVendorInfo;
};

struct in_addr {
  u_long s_addr;
};

struct sockaddr {
  u_short sa_family;
  char sa_data[14];
};

struct sockaddr_in {
  short sin_family;
  u_short sin_port;
  struct in_addr sin_addr;
  char sin_zero[8];
};

struct timeval {
  LONG tv_sec;
  LONG tv_usec;
};

struct fd_set {
  u_int fd_count;
  SOCKET fd_array[kFdSetSize];
};

struct linger {
  u_short l_onoff;
  u_short l_linger;
};

// Option levels and names as the handheld numbers them.
enum : int {
  kSolSocket = 0xffff,
  kIpprotoTcp = 6,
  kSoDebug = 0x0001,
  kSoAcceptConn = 0x0002,
  kSoReuseAddr = 0x0004,
  kSoKeepAlive = 0x0008,
  kSoDontRoute = 0x0010,
  kSoBroadcast = 0x0020,
  kSoLinger = 0x0080,
  kSoSndBuf = 0x1001,
  kSoRcvBuf = 0x1002,
  kSoError = 0x1007,
  kSoType = 0x1008,
  kTcpNoDelay = 0x0001,
};

int WSAStartup(WORD version, WSADATA* data);
int WSACleanup(void);
int WSAGetLastError(void);
void WSASetLastError(int error);

SOCKET socket(int af, int type, int protocol);
int connect(SOCKET s, const struct sockaddr* name, int namelen);
int bind(SOCKET s, const struct sockaddr* name, int namelen);
int listen(SOCKET s, int backlog);
SOCKET accept(SOCKET s, struct sockaddr* addr, int* addrlen);
int getsockname(SOCKET s, struct sockaddr* name, int* namelen);
int send(SOCKET s, const char* buf, int len, int flags);
int recv(SOCKET s, char* buf, int len, int flags);
int select(int nfds, fd_set* readfds, fd_set* writefds, fd_set* exceptfds, const struct timeval* timeout);
int ioctlsocket(SOCKET s, LONG cmd, unsigned long* argp);
int setsockopt(SOCKET s, int level, int optname, const char* optval, int optlen);
int getsockopt(SOCKET s, int level, int optname, char* optval, int* optlen);
int shutdown(SOCKET s, int how);
int closesocket(SOCKET s);

u_long inet_addr(const char* cp);
u_short htons(u_short v);
u_short ntohs(u_short v);
u_long htonl(u_long v);
u_long ntohl(u_long v);

int __WSAFDIsSet(SOCKET s, fd_set* set);

}  // namespace kolva_ws

// The implementation includes the host's own socket headers, whose names
// these would collide with; everyone else sees the winsock names.
#ifndef KOLVA_SOCKET_IMPLEMENTATION

using kolva_ws::SOCKET;
using kolva_ws::WSADATA;
using kolva_ws::in_addr;
using kolva_ws::sockaddr;
using kolva_ws::sockaddr_in;
#define timeval kolva_ws::timeval
#define fd_set kolva_ws::fd_set
using kolva_ws::linger;
typedef WSADATA* LPWSADATA;
typedef struct sockaddr SOCKADDR;
typedef struct sockaddr_in SOCKADDR_IN;

using kolva_ws::WSAStartup;
using kolva_ws::WSACleanup;
using kolva_ws::WSAGetLastError;
using kolva_ws::WSASetLastError;
using kolva_ws::socket;
using kolva_ws::connect;
using kolva_ws::bind;
using kolva_ws::listen;
using kolva_ws::accept;
using kolva_ws::getsockname;
using kolva_ws::send;
using kolva_ws::recv;
#define select kolva_ws::select
using kolva_ws::ioctlsocket;
using kolva_ws::setsockopt;
using kolva_ws::getsockopt;
using kolva_ws::shutdown;
using kolva_ws::closesocket;
using kolva_ws::inet_addr;
using kolva_ws::htons;
using kolva_ws::ntohs;
using kolva_ws::htonl;
using kolva_ws::ntohl;
using kolva_ws::__WSAFDIsSet;

#undef FD_SETSIZE
#undef FD_ZERO
#undef FD_ISSET
#undef FD_SET
#undef FD_CLR

#define INVALID_SOCKET ((SOCKET)-1)
#define SOCKET_ERROR (-1)
#define FD_SETSIZE 64

#define AF_INET 2
#define PF_INET 2
#define SOCK_STREAM 1
#define IPPROTO_TCP 6
#define INADDR_ANY ((u_long)0x00000000)
#define INADDR_LOOPBACK ((u_long)0x7f000001)
#define INADDR_NONE ((u_long)0xffffffff)
#define SOMAXCONN 5

#define SOL_SOCKET 0xffff
#define SO_DEBUG 0x0001
#define SO_ACCEPTCONN 0x0002
#define SO_REUSEADDR 0x0004
#define SO_KEEPALIVE 0x0008
#define SO_DONTROUTE 0x0010
#define SO_BROADCAST 0x0020
#define SO_LINGER 0x0080
#define SO_SNDBUF 0x1001
#define SO_RCVBUF 0x1002
#define SO_ERROR 0x1007
#define SO_TYPE 0x1008
#define TCP_NODELAY 0x0001

#define MSG_OOB 0x1
#define MSG_PEEK 0x2

#define SD_RECEIVE 0x00
#define SD_SEND 0x01
#define SD_BOTH 0x02

#define FIONBIO ((LONG)0x8004667E)
#define FIONREAD ((LONG)0x4004667F)

#define FD_ZERO(set) (((fd_set*)(set))->fd_count = 0)
#define FD_ISSET(fd, set) __WSAFDIsSet((SOCKET)(fd), (fd_set*)(set))
#define FD_SET(fd, set)                                                                  \
  do {                                                                                   \
    fd_set* kolva_set_ = (fd_set*)(set);                                                 \
    u_int kolva_i_ = 0;                                                                  \
    while (kolva_i_ < kolva_set_->fd_count && kolva_set_->fd_array[kolva_i_] != (fd))    \
      ++kolva_i_;                                                                        \
    if (kolva_i_ == kolva_set_->fd_count && kolva_set_->fd_count < FD_SETSIZE)           \
      kolva_set_->fd_array[kolva_set_->fd_count++] = (SOCKET)(fd);                       \
  } while (0)
#define FD_CLR(fd, set)                                                                  \
  do {                                                                                   \
    fd_set* kolva_set_ = (fd_set*)(set);                                                 \
    for (u_int kolva_i_ = 0; kolva_i_ < kolva_set_->fd_count; ++kolva_i_) {              \
      if (kolva_set_->fd_array[kolva_i_] == (fd)) {                                      \
        kolva_set_->fd_array[kolva_i_] = kolva_set_->fd_array[--kolva_set_->fd_count];   \
        break;                                                                           \
      }                                                                                  \
    }                                                                                    \
  } while (0)

#endif  // KOLVA_SOCKET_IMPLEMENTATION

// Winsock error codes (also what GetLastError reports after a failed call).
#define WSAEINTR 10004
#define WSAEBADF 10009
#define WSAEACCES 10013
#define WSAEFAULT 10014
#define WSAEINVAL 10022
#define WSAEMFILE 10024
#define WSAEWOULDBLOCK 10035
#define WSAEINPROGRESS 10036
#define WSAEALREADY 10037
#define WSAENOTSOCK 10038
#define WSAEDESTADDRREQ 10039
#define WSAEMSGSIZE 10040
#define WSAEPROTOTYPE 10041
#define WSAENOPROTOOPT 10042
#define WSAEPROTONOSUPPORT 10043
#define WSAESOCKTNOSUPPORT 10044
#define WSAEOPNOTSUPP 10045
#define WSAEAFNOSUPPORT 10047
#define WSAEADDRINUSE 10048
#define WSAEADDRNOTAVAIL 10049
#define WSAENETDOWN 10050
#define WSAENETUNREACH 10051
#define WSAENETRESET 10052
#define WSAECONNABORTED 10053
#define WSAECONNRESET 10054
#define WSAENOBUFS 10055
#define WSAEISCONN 10056
#define WSAENOTCONN 10057
#define WSAESHUTDOWN 10058
#define WSAETIMEDOUT 10060
#define WSAECONNREFUSED 10061
#define WSAEHOSTUNREACH 10065
#define WSANOTINITIALISED 10093
// clang-format on
