/*
 * Turns errno values and host timestamps into the codes and FILETIMEs of the device. The errno
 * values map one by one, except ENOENT, which looks at the file system again because it stands for
 * two different device errors.
 */
#include "file/HostError.h"

#include <sys/stat.h>

#include <cerrno>

#include "platform/file.h"

// Tables below are laid out by hand.
// clang-format off

namespace platform {

DWORD HostErrorToWin(int err, const std::string& hostPath) {
  switch (err) {
    case ENOENT: {
      if (hostPath.empty()) return ERROR_FILE_NOT_FOUND;
      size_t slash = hostPath.rfind('/');
      struct stat st;
      // For "/a/b/c.txt" the folder checked is "/a/b": if it exists, only the file is missing. A
      // bare name is checked against the current folder.
      std::string folder = slash == std::string::npos ? "." : hostPath.substr(0, slash);
      return (stat(folder.c_str(), &st) == 0 && S_ISDIR(st.st_mode)) ? ERROR_FILE_NOT_FOUND
                                                                     : ERROR_PATH_NOT_FOUND;
    }
    case ENOTDIR: return ERROR_PATH_NOT_FOUND;
    case EEXIST: return ERROR_FILE_EXISTS;
    case EACCES:
    case EPERM:
    case EROFS:
    case EISDIR: return ERROR_ACCESS_DENIED;
    case ENOTEMPTY: return ERROR_DIR_NOT_EMPTY;
    case ENOSPC:
    case EDQUOT:
    case EFBIG: return ERROR_DISK_FULL;
    case ENAMETOOLONG: return ERROR_INVALID_NAME;
    case ENOMEM: return ERROR_NOT_ENOUGH_MEMORY;
    case EBADF: return ERROR_INVALID_HANDLE;
    case EINVAL: return ERROR_INVALID_PARAMETER;
    case EBUSY: return ERROR_SHARING_VIOLATION;
    // An errno not listed still comes back as a failure code.
    default: return ERROR_ACCESS_DENIED;
  }
}

FILETIME HostTimeToFileTime(const timespec& t) {
  const uint64_t kEpochDelta = 11644473600ull;
  // FILETIME counts 100 ns steps from 1601, so the host's zero time becomes 116444736000000000,
  // and 250 ns add 2 steps.
  uint64_t v = ((uint64_t)t.tv_sec + kEpochDelta) * 10000000ull + (uint64_t)t.tv_nsec / 100u;
  FILETIME ft;
  ft.dwLowDateTime = (DWORD)v;
  ft.dwHighDateTime = (DWORD)(v >> 32);
  return ft;
}

bool PathExists(const std::string& hostPath) {
  struct stat st;
  return stat(hostPath.c_str(), &st) == 0;
}

}  // namespace platform
// clang-format on
