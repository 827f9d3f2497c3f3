/*
 * Waits in one select for readiness, an exception or the timeout; WinSock reports a failed
 * non-blocking connect as an exception.
 */
#include "netrelay/wire/SocketWait.h"

WaitResult WaitSocket(SOCKET s, bool forWrite, int timeoutMs) {
  if (s == INVALID_SOCKET) return WaitResult::kFailed;
  fd_set ready{}, except{};  // zeroed: GCC sanitizer builds cannot see FD_ZERO covers them
  FD_ZERO(&ready);
  FD_ZERO(&except);
  FD_SET(s, &ready);
  FD_SET(s, &except);
  // 2500 ms becomes 2 seconds and 500000 microseconds.
  timeval tv{timeoutMs / 1000, (timeoutMs % 1000) * 1000};
  int rc = forWrite ? select(0, nullptr, &ready, &except, &tv) : select(0, &ready, nullptr, &except, &tv);
  if (rc < 0 || FD_ISSET(s, &except)) return WaitResult::kFailed;
  return rc == 0 ? WaitResult::kTimeout : WaitResult::kReady;
}
