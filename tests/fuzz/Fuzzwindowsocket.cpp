// What another process may send over the device's window socket, from any
// bytes: this process serves the socket for a window of its own, and each
// input is written as one connection. A zero window id in the request means
// that window, so the calls on a live window are reached too.
#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <vector>

#include "FuzzHelpers.h"
#include "instance/WindowProtocol.h"
#include "platform/backend.h"
#include "platform/window.h"

namespace {

// Keeps the window alive whatever the peer sends.
LRESULT CALLBACK Proc(HWND w, UINT m, WPARAM wp, LPARAM lp) {
  if (m == WM_CLOSE || m == WM_DESTROY) return 0;
  return DefWindowProcW(w, m, wp, lp);
}

HWND OwnWindow() {
  static HWND window = [] {
    FuzzDeviceRoot();
    PlatformVideoSelect("headless");
    WNDCLASSW wc{};
    wc.lpfnWndProc = Proc;
    wc.lpszClassName = u"FuzzClass";
    RegisterClassW(&wc);
    return CreateWindowExW(0, u"FuzzClass", u"fuzz", 0, 0, 0, 240, 320, nullptr, nullptr, nullptr, nullptr);
  }();
  return window;
}

void Pump() {
  MSG msg;
  while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
    if (msg.message == WM_PAINT)
      ValidateRect(msg.hwnd, nullptr);
    else
      DispatchMessageW(&msg);
  }
}

int Connect() {
  const std::string path = kolva::WindowSocketPath();
  int fd = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  std::memcpy(address.sun_path, path.c_str(), path.size());
  if (fd < 0 || connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof(address)) != 0) abort();
  return fd;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const HWND window = OwnWindow();
  if (!window) abort();
  std::vector<uint8_t> bytes(data, data + size);
  const uint32_t own = uint32_t(reinterpret_cast<uintptr_t>(window));
  if (bytes.size() >= 8 && !bytes[4] && !bytes[5] && !bytes[6] && !bytes[7]) std::memcpy(&bytes[4], &own, 4);

  int fd = Connect();
  if (!kolva::WriteAll(fd, bytes.data(), bytes.size())) {
    close(fd);
    return 0;
  }
  shutdown(fd, SHUT_WR);
  // The server may hand a call to this, the window's, thread: keep its
  // queue moving until the server closes the connection.
  char reply[64];
  for (;;) {
    Pump();
    pollfd p{fd, POLLIN, 0};
    if (poll(&p, 1, 1) <= 0) continue;
    ssize_t n = read(fd, reply, sizeof reply);
    if (n <= 0) break;
  }
  close(fd);
  Pump();
  return 0;
}
