/*
 * Turns a failed host call into the winsock convention: the errno is looked up in a table, the
 * resulting code goes into the last-error slot, and -1 goes back to the caller. The socket calls
 * return the result of the two Fail functions directly, one for errno values and one for codes
 * that are already winsock's. The slot is the one GetLastError reads, so an unrelated call that
 * sets the last error replaces the socket error; read it straight after the failure.
 */
#define KOLVA_SOCKET_IMPLEMENTATION
#include "socket/SocketErrors.h"

#include "platform/socket.h"

#include <cerrno>

namespace kolva_ws {
namespace {

struct ErrnoMapping {
  int err;
  int wsa;
};

// EINPROGRESS is what a non-blocking connect reports; the handheld says
// WSAEWOULDBLOCK for the same situation. EBADF means the handle is no socket.
constexpr ErrnoMapping kErrnoMap[] = {
    {EINTR, WSAEINTR},
    {EBADF, WSAENOTSOCK},
    {EACCES, WSAEACCES},
    {EFAULT, WSAEFAULT},
    {EINVAL, WSAEINVAL},
    {EMFILE, WSAEMFILE},
    {ENFILE, WSAEMFILE},
    {EAGAIN, WSAEWOULDBLOCK},
    {EINPROGRESS, WSAEWOULDBLOCK},
    {EALREADY, WSAEALREADY},
    {ENOTSOCK, WSAENOTSOCK},
    {EDESTADDRREQ, WSAEDESTADDRREQ},
    {EMSGSIZE, WSAEMSGSIZE},
    {EPROTOTYPE, WSAEPROTOTYPE},
    {ENOPROTOOPT, WSAENOPROTOOPT},
    {EPROTONOSUPPORT, WSAEPROTONOSUPPORT},
    {ESOCKTNOSUPPORT, WSAESOCKTNOSUPPORT},
    {EOPNOTSUPP, WSAEOPNOTSUPP},
    {EAFNOSUPPORT, WSAEAFNOSUPPORT},
    {EADDRINUSE, WSAEADDRINUSE},
    {EADDRNOTAVAIL, WSAEADDRNOTAVAIL},
    {ENETDOWN, WSAENETDOWN},
    {ENETUNREACH, WSAENETUNREACH},
    {ENETRESET, WSAENETRESET},
    {ECONNABORTED, WSAECONNABORTED},
    {ECONNRESET, WSAECONNRESET},
    {EPIPE, WSAECONNRESET},
    {ENOBUFS, WSAENOBUFS},
    {ENOMEM, WSAENOBUFS},
    {EISCONN, WSAEISCONN},
    {ENOTCONN, WSAENOTCONN},
    {ESHUTDOWN, WSAESHUTDOWN},
    {ETIMEDOUT, WSAETIMEDOUT},
    {ECONNREFUSED, WSAECONNREFUSED},
    {EHOSTUNREACH, WSAEHOSTUNREACH},
    {EHOSTDOWN, WSAEHOSTUNREACH},
};

}  // namespace

// Several errno values may share one code, so the translation cannot be reversed: EPIPE and
// ECONNRESET both give WSAECONNRESET. An errno outside the table becomes WSAEINVAL.
int ErrnoToWsa(int err) {
  for (const ErrnoMapping& m : kErrnoMap) {
    if (m.err == err) return m.wsa;
  }
  return WSAEINVAL;
}

int FailWithErrno(int err) { return FailWithCode(ErrnoToWsa(err)); }

int FailWithCode(int code) {
  SetLastError(static_cast<DWORD>(code));
  return -1;
}

int WSAGetLastError(void) { return static_cast<int>(GetLastError()); }
void WSASetLastError(int error) { SetLastError(static_cast<DWORD>(error)); }

}  // namespace kolva_ws
