// One select on one socket, for reading or writing, with exceptions.
#pragma once

#include "platform/socket.h"

enum class WaitResult { kReady, kTimeout, kFailed };

// kFailed: the select failed or reported an exception on the socket.
WaitResult WaitSocket(SOCKET s, bool forWrite, int timeoutMs);
