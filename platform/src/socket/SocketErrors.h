// Translation of the host's errno values into winsock error codes, and the
// last-error slot that WSAGetLastError reads.
#pragma once

namespace kolva_ws {

int ErrnoToWsa(int err);
// Stores the winsock code for err and returns -1 (SOCKET_ERROR).
int FailWithErrno(int err);
int FailWithCode(int code);

}  // namespace kolva_ws
