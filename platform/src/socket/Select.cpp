// select over poll. A socket whose connection failed or was closed counts as
// readable and writable, so that the next recv or send (or SO_ERROR) tells why.
#define KOLVA_SOCKET_IMPLEMENTATION
#include "platform/socket.h"

#include "socket/SocketErrors.h"

#include <poll.h>

#include <cerrno>
#include <chrono>
#include <vector>

namespace kolva_ws {
namespace {

constexpr short kReadEvents = POLLIN;
constexpr short kWriteEvents = POLLOUT;
constexpr short kExceptEvents = POLLPRI;

// Gives each socket one poll entry, however many sets name it: a socket in the read and write sets
// gets POLLIN | POLLOUT.
void AddSet(std::vector<pollfd>& fds, const fd_set* set, short events) {
  if (set == nullptr) return;
  for (u_int i = 0; i < set->fd_count && i < static_cast<u_int>(kFdSetSize); ++i) {
    SOCKET s = set->fd_array[i];
    bool merged = false;
    for (pollfd& p : fds) {
      if (p.fd == s) {
        p.events |= events;
        merged = true;
        break;
      }
    }
    if (!merged) fds.push_back(pollfd{s, events, 0});
  }
}

// Keeps in set only the sockets whose poll result matches; returns how many.
int FilterSet(const std::vector<pollfd>& fds, fd_set* set, short ready) {
  if (set == nullptr) return 0;
  u_int kept = 0;
  // Compacts the array in place. kept does not pass i, so no socket is overwritten before it has
  // been read.
  for (u_int i = 0; i < set->fd_count && i < static_cast<u_int>(kFdSetSize); ++i) {
    SOCKET s = set->fd_array[i];
    for (const pollfd& p : fds) {
      if (p.fd == s && (p.revents & ready) != 0) {
        set->fd_array[kept++] = s;
        break;
      }
    }
  }
  set->fd_count = kept;
  return static_cast<int>(kept);
}

}  // namespace

int __WSAFDIsSet(SOCKET s, fd_set* set) {
  if (set == nullptr) return 0;
  for (u_int i = 0; i < set->fd_count && i < static_cast<u_int>(kFdSetSize); ++i) {
    if (set->fd_array[i] == s) return 1;
  }
  return 0;
}

int select(int /*nfds*/, fd_set* readfds, fd_set* writefds, fd_set* exceptfds, const struct timeval* timeout) {
  std::vector<pollfd> fds;
  AddSet(fds, readfds, kReadEvents);
  AddSet(fds, writefds, kWriteEvents);
  AddSet(fds, exceptfds, kExceptEvents);
  // With no socket in any set there is nothing to wait for, so the call fails instead of sleeping.
  if (fds.empty()) return FailWithCode(WSAEINVAL);

  using Clock = std::chrono::steady_clock;
  // -1 means wait without limit, which is what a null timeout asks for.
  long long waitMs = -1;
  if (timeout != nullptr) {
    if (timeout->tv_sec < 0 || timeout->tv_usec < 0) return FailWithCode(WSAEINVAL);
    // Part milliseconds round up: 0 s and 1500 us give 2, while a zero timeout stays 0 and only
    // polls.
    waitMs = static_cast<long long>(timeout->tv_sec) * 1000 + (timeout->tv_usec + 999) / 1000;
  }
  // A fixed end time, so that a wait restarted after a signal uses the time left and not the whole
  // timeout again.
  const Clock::time_point end = Clock::now() + std::chrono::milliseconds(waitMs < 0 ? 0 : waitMs);
  int rc;
  for (;;) {
    int ms = -1;
    if (waitMs >= 0) {
      long long left = std::chrono::duration_cast<std::chrono::milliseconds>(end - Clock::now()).count();
      ms = static_cast<int>(left < 0 ? 0 : left);
    }
    rc = ::poll(fds.data(), fds.size(), ms);
    if (rc >= 0 || errno != EINTR) break;
  }
  if (rc < 0) return FailWithErrno(errno);
  // Checked before the sets are filtered, so on failure the caller's sets are unchanged.
  for (const pollfd& p : fds) {
    if (p.revents & POLLNVAL) return FailWithCode(WSAENOTSOCK);
  }
  const short broken = POLLERR | POLLHUP;
  // The counts are added per set: a socket ready in both the read and write sets counts twice.
  // After a timeout all sets come back empty and the sum is 0.
  int count = FilterSet(fds, readfds, kReadEvents | broken);
  count += FilterSet(fds, writefds, kWriteEvents | broken);
  // Broken connections are not reported here, only urgent data.
  count += FilterSet(fds, exceptfds, kExceptEvents);
  return count;
}

}  // namespace kolva_ws
