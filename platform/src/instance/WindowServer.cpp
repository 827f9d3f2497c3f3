// The serving side of the window socket: a thread that answers other
// processes of the same user and device root. Calls that change windows run
// on the user-interface thread as queued tasks.
#include <fcntl.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <thread>

#include "instance/WindowProtocol.h"
#include "platform/device.h"
#include "window/MessageQueue.h"
#include "window/WindowTable.h"

namespace kolva {

namespace {
constexpr int kRequestTimeoutSeconds = 2;

// Guards the serving state below. Loop gets its two descriptors by value and does not take this
// lock itself, which lets StopServingWindows join the thread while holding it.
std::mutex g_lock;
// -1 means not serving. ServeWindows sets it only after bind, listen and pipe2 have succeeded.
int g_listen = -1;
int g_stop[2] = {-1, -1};
std::thread g_thread;
std::string g_path;
bool g_atExit = false;

// The length counts UTF-16 units and is checked before the buffer is sized, so 256 units, a
// 512-byte read, is the most accepted. Length zero succeeds without touching the socket.
bool ReadName(int fd, uint32_t length, std::u16string* out) {
  if (length > kRemoteNameMax) return false;
  out->assign(length, u'\0');
  return length == 0 || ReadAll(fd, out->data(), length * sizeof(WCHAR));
}

HWND Local(uint32_t id) { return reinterpret_cast<HWND>(static_cast<uintptr_t>(id)); }

int64_t Answer(const RemoteRequest& request, const std::u16string& className, const std::u16string& title) {
  HWND window = Local(request.window);
  // A find goes by names and has no use for request.window, so the lookup is skipped for it.
  bool alive = request.op != kRemoteFind && CWindowTable::Get().LookupAlive(window) != nullptr;
  switch (request.op) {
    case kRemoteFind: {
      // hasNames tells an absent name from an empty one: with the value 1 the class name is passed
      // and the title goes in as nullptr.
      HWND found = CWindowTable::Get().Find((request.hasNames & 1) ? className.c_str() : nullptr,
                                            (request.hasNames & 2) ? title.c_str() : nullptr);
      return static_cast<int64_t>(reinterpret_cast<uintptr_t>(found));
    }
    case kRemoteIsWindow:
      return alive ? 1 : 0;
    case kRemoteShow: {
      if (!alive) return 0;
      int command = static_cast<int>(request.message);
      // The task runs after this request may be gone, so it captures plain values. The 1 returned
      // means queued, not done.
      CMessageQueue::Get().PostTask([window, command] { ShowWindow(window, command); });
      return 1;
    }
    case kRemoteForeground:
      if (!alive) return 0;
      CMessageQueue::Get().PostTask([window] { SetForegroundWindow(window); });
      return 1;
    case kRemoteUpdate:
      if (!alive) return 0;
      CMessageQueue::Get().PostTask([window] { UpdateWindow(window); });
      return 1;
    case kRemotePost:
      if (!alive || !RemoteMessageAllowed(request.message)) return 0;
      return PostMessageW(window, request.message, static_cast<WPARAM>(request.wParam),
                          static_cast<LPARAM>(request.lParam));
    case kRemoteSend:
      if (!alive || !RemoteMessageAllowed(request.message)) return 0;
      // The reply needs the result of this call, so other connections wait in the backlog until it
      // returns.
      return SendMessageW(window, request.message, static_cast<WPARAM>(request.wParam),
                          static_cast<LPARAM>(request.lParam));
    default:
      return 0;
  }
}

// Handles one connection from start to end. The time-outs come first because a silent client would
// otherwise hold up the single serving thread. The read order is part of the protocol: request,
// class name, title. A refused or incomplete request gets no reply, just the close in Loop.
void Serve(int fd) {
  SetSocketTimeouts(fd, kRequestTimeoutSeconds);
  if (!PeerIsSameUser(fd)) return;
  RemoteRequest request;
  std::u16string className, title;
  if (!ReadAll(fd, &request, sizeof(request)) || !ReadName(fd, request.classLength, &className) ||
      !ReadName(fd, request.titleLength, &title)) {
    return;
  }
  RemoteReply reply{Answer(request, className, title)};
  WriteAll(fd, &reply, sizeof(reply));
}

void Loop(int listenFd, int stopFd) {
  for (;;) {
    pollfd fds[2] = {{listenFd, POLLIN, 0}, {stopFd, POLLIN, 0}};
    if (poll(fds, 2, -1) < 0) {
      if (errno == EINTR) continue;
      return;
    }
    // Tested before the listener so that a pending stop wins over waiting clients.
    if (fds[1].revents) return;
    if (!(fds[0].revents & POLLIN)) continue;
    int fd = accept4(listenFd, nullptr, nullptr, SOCK_CLOEXEC);
    if (fd < 0) continue;
    Serve(fd);
    close(fd);
  }
}

// Whether another live process answers on the path.
bool SomeoneServes(const std::string& path) {
  int fd = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
  if (fd < 0) return false;
  sockaddr_un address;
  std::memset(&address, 0, sizeof(address));
  address.sun_family = AF_UNIX;
  std::memcpy(address.sun_path, path.c_str(), path.size());
  // A socket file left by a dead process refuses the connect. A live server sees this probe as a
  // connection that ends before a request, and drops it.
  bool answered = connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof(address)) == 0;
  close(fd);
  return answered;
}

void StopAtExit() { StopServingWindows(); }
}  // namespace

std::string WindowSocketPath() {
  std::string path = std::string(PlatformDeviceRoot()) + "/.kolva-windows.sock";
  // The path needs room for its terminator: where sun_path has 108 bytes, 107 characters is the
  // longest that fits.
  if (path.size() >= sizeof(sockaddr_un::sun_path)) return std::string();
  return path;
}

void ServeWindows() {
  std::lock_guard<std::mutex> guard(g_lock);
  if (g_listen >= 0) return;
  std::string path = WindowSocketPath();
  if (path.empty()) return;
  struct stat st;
  if (lstat(path.c_str(), &st) == 0) {
    // Only a stale socket of our own is taken over; anything else stays.
    if (!S_ISSOCK(st.st_mode) || st.st_uid != getuid() || SomeoneServes(path)) return;
    unlink(path.c_str());
  }
  int fd = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
  if (fd < 0) return;
  sockaddr_un address;
  std::memset(&address, 0, sizeof(address));
  address.sun_family = AF_UNIX;
  std::memcpy(address.sun_path, path.c_str(), path.size());
  if (bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof(address)) != 0) {
    close(fd);
    return;
  }
  // Comes before listen: until then connects are refused, so no client gets in under a wider mode
  // left by bind.
  chmod(path.c_str(), 0600);
  if (listen(fd, 8) != 0 || pipe2(g_stop, O_CLOEXEC) != 0) {
    close(fd);
    unlink(path.c_str());
    return;
  }
  // The queue and the table must outlive the serving thread at exit.
  CMessageQueue::Get();
  CWindowTable::Get();
  g_listen = fd;
  g_path = path;
  g_thread = std::thread(Loop, g_listen, g_stop[0]);
  // Registered once, though serving may stop and start again. Exit handlers run in reverse order,
  // so registering after the two Get calls stops the thread before destructors those calls may
  // have registered.
  if (!g_atExit) {
    g_atExit = true;
    atexit(StopAtExit);
  }
}

void StopServingWindows() {
  std::lock_guard<std::mutex> guard(g_lock);
  if (g_listen < 0) return;
  char stop = 1;
  if (write(g_stop[1], &stop, 1) < 0) {
    // The thread then ends with the process.
  }
  // Loop polls the descriptors until it returns, so the join must come before they are closed.
  if (g_thread.joinable()) g_thread.join();
  close(g_listen);
  close(g_stop[0]);
  close(g_stop[1]);
  g_listen = -1;
  unlink(g_path.c_str());
  g_path.clear();
}

bool IsServingWindows() {
  std::lock_guard<std::mutex> guard(g_lock);
  return g_listen >= 0;
}

}  // namespace kolva
