// Cross-process window calls through the device's per-user window socket.
//
// The first process of a device root that creates a top-level window serves
// the socket "<device root>/.kolva-windows.sock" (mode 0600). Other processes
// connect to it for FindWindowW and for calls on the windows it found. Both
// ends check that the peer runs under the same user id (SO_PEERCRED); a peer
// of another user is refused. Only calls without pointers cross: find, is
// window, show, bring to front, update, and posting or sending WM_CLOSE or a
// message at or above WM_USER with plain values.
#pragma once

#include <string>

#include "platform/window.h"

namespace kolva {

enum RemoteOp : uint32_t {
  kRemoteFind = 1,
  kRemoteIsWindow = 2,
  kRemoteShow = 3,
  kRemoteForeground = 4,
  kRemoteUpdate = 5,
  kRemotePost = 6,
  kRemoteSend = 7,
};

// Starts serving the socket from this process when nobody serves it yet.
void ServeWindows();
// Stops serving and removes the socket (process end).
void StopServingWindows();
bool IsServingWindows();
// The socket path of the current device root, empty when it does not fit.
std::string WindowSocketPath();

// A window of the serving process, as a handle with kRemoteWindowBit, or null.
HWND RemoteFindWindow(const WCHAR* className, const WCHAR* title);
// One call on a remote window; ok tells whether the peer answered.
LRESULT RemoteWindowCall(RemoteOp op, HWND window, UINT message, WPARAM wParam, LPARAM lParam, bool* ok);
// Whether a message may be sent to another process.
bool RemoteMessageAllowed(UINT message);

}  // namespace kolva
