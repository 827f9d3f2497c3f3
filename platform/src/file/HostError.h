// Translating host errors and times to the device's.
#pragma once

#include <ctime>
#include <string>

#include "platform/time.h"

namespace platform {

// For ENOENT, the path (when given) tells a missing file
// (ERROR_FILE_NOT_FOUND) from a missing folder (ERROR_PATH_NOT_FOUND).
DWORD HostErrorToWin(int err, const std::string& hostPath = std::string());
FILETIME HostTimeToFileTime(const timespec& t);
bool PathExists(const std::string& hostPath);

}  // namespace platform
