// The calling side of the window socket.
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstring>
#include <vector>

#include "instance/WindowProtocol.h"
#include "platform/strings.h"
#include "window/WindowTable.h"

namespace kolva {

namespace {
// Long enough for the serving process to hand a send to its window.
constexpr int kReplyTimeoutSeconds = 8;

// Returns a connected descriptor that the caller must close, or -1 with nothing left open.
int Connect() {
  std::string path = WindowSocketPath();
  if (path.empty()) return -1;
  int fd = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
  if (fd < 0) return -1;
  sockaddr_un address;
  std::memset(&address, 0, sizeof(address));
  address.sun_family = AF_UNIX;
  // The path is known to fit because WindowSocketPath returns empty otherwise; the memset above
  // supplies the terminating zero.
  std::memcpy(address.sun_path, path.c_str(), path.size());
  if (connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof(address)) != 0 || !PeerIsSameUser(fd)) {
    close(fd);
    return -1;
  }
  SetSocketTimeouts(fd, kReplyTimeoutSeconds);
  return fd;
}

// Clips rather than refuses: a name of 300 characters is sent as its first 256, and null counts as
// 0.
uint32_t NameLength(const WCHAR* name) {
  if (!name) return 0;
  size_t n = wcslen(name);
  return static_cast<uint32_t>(n > kRemoteNameMax ? kRemoteNameMax : n);
}

// Sends the fixed request, then the class name, then the title, without terminators; the lengths
// in the request tell the names apart. On failure *result is left untouched.
bool Call(RemoteRequest request, const WCHAR* className, const WCHAR* title, int64_t* result) {
  int fd = Connect();
  if (fd < 0) return false;
  bool ok = WriteAll(fd, &request, sizeof(request)) &&
            (request.classLength == 0 || WriteAll(fd, className, request.classLength * sizeof(WCHAR))) &&
            (request.titleLength == 0 || WriteAll(fd, title, request.titleLength * sizeof(WCHAR)));
  RemoteReply reply{0};
  ok = ok && ReadAll(fd, &reply, sizeof(reply));
  close(fd);
  if (ok) *result = reply.result;
  return ok;
}
}  // namespace

HWND RemoteFindWindow(const WCHAR* className, const WCHAR* title) {
  RemoteRequest request{};
  request.op = kRemoteFind;
  // Keeps a null name distinct from an empty one, as both have length 0: class only gives 1, title
  // only 2, both 3.
  request.hasNames = (className ? 1u : 0u) | (title ? 2u : 0u);
  request.classLength = NameLength(className);
  request.titleLength = NameLength(title);
  int64_t id = 0;
  // The id must lie below kRemoteWindowBit, or setting that bit would not yield a handle that can
  // be turned back into the id.
  if (!Call(request, className, title, &id) || id <= 0 || static_cast<uint64_t>(id) >= kRemoteWindowBit)
    return nullptr;
  return reinterpret_cast<HWND>(static_cast<uintptr_t>(id) | kRemoteWindowBit);
}

LRESULT RemoteWindowCall(RemoteOp op, HWND window, UINT message, WPARAM wParam, LPARAM lParam, bool* ok) {
  *ok = false;
  // Only post and send go through the message filter; for the other calls the field is not a
  // window message, as with the command of a show.
  if (op != kRemoteIsWindow && op != kRemoteShow && op != kRemoteForeground && op != kRemoteUpdate &&
      !RemoteMessageAllowed(message)) {
    return 0;
  }
  RemoteRequest request{};
  request.op = op;
  request.window = static_cast<uint32_t>(reinterpret_cast<uintptr_t>(window) & ~kRemoteWindowBit);
  request.message = message;
  request.wParam = wParam;
  request.lParam = lParam;
  int64_t result = 0;
  *ok = Call(request, nullptr, nullptr, &result);
  return *ok ? static_cast<LRESULT>(result) : 0;
}

// Besides WM_CLOSE this admits 0x0400 to 0xBFFF, so registered messages from 0xC000 up do not
// cross.
bool RemoteMessageAllowed(UINT message) { return message == WM_CLOSE || (message >= WM_USER && message < 0xC000); }

}  // namespace kolva
