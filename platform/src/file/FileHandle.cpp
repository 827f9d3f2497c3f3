// File handles: CreateFileW and the calls on an open file.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "file/HostError.h"
#include "file/RegularFile.h"
#include "platform/device.h"
#include "platform/file.h"
#include "thread/KernelObject.h"
#include "types/ApiBoundary.h"

namespace platform {
namespace {

// Owns one host descriptor. It is closed when the last shared_ptr goes, so a call still holding
// the object from GetFile keeps the descriptor open even if the handle leaves the table meanwhile.
class CFile : public CKernelObject {
 public:
  explicit CFile(int f) : fd(f) {}
  ~CFile() override { close(fd); }
  const int fd;
};

// Returns null with the last error already set, so callers just return their own failure value.
std::shared_ptr<CFile> GetFile(HANDLE h) {
  auto f = HandleTableGetAs<CFile>(h);
  if (!f) SetLastError(ERROR_INVALID_HANDLE);
  return f;
}

}  // namespace
}  // namespace platform

using platform::CFile;

HANDLE CreateFileW(LPCWSTR path, DWORD access, DWORD, LPSECURITY_ATTRIBUTES, DWORD creation,
                   DWORD flagsAndAttributes, HANDLE) {
  return platform::ApiBoundary<HANDLE>(INVALID_HANDLE_VALUE, [&]() -> HANDLE {
    std::string host;
    // The mapping sets the last error itself when it refuses a path.
    if (!PlatformMapDevicePath(path, &host)) return INVALID_HANDLE_VALUE;
    int flags = O_CLOEXEC;
    bool read = access & (GENERIC_READ | GENERIC_ALL);
    bool write = access & (GENERIC_WRITE | GENERIC_ALL);
    // Access that asks for neither reading nor writing, such as 0, still opens read-only, which is
    // enough for the size and time queries.
    flags |= (read && write) ? O_RDWR : (write ? O_WRONLY : O_RDONLY);
    switch (creation) {
      case CREATE_NEW:
        // O_EXCL makes the host refuse an existing file in the same step that would create it, so
        // no separate check is needed.
        flags |= O_CREAT | O_EXCL;
        break;
      case CREATE_ALWAYS:
        flags |= O_CREAT | O_TRUNC;
        break;
      case OPEN_EXISTING:
        break;
      case OPEN_ALWAYS:
        flags |= O_CREAT;
        break;
      case TRUNCATE_EXISTING:
        if (!write) {
          SetLastError(ERROR_INVALID_PARAMETER);
          return INVALID_HANDLE_VALUE;
        }
        flags |= O_TRUNC;
        break;
      default:
        SetLastError(ERROR_INVALID_PARAMETER);
        return INVALID_HANDLE_VALUE;
    }
    // Must be asked before the open, since O_CREAT would make the file exist either way.
    bool existed = platform::PathExists(host);
    // The device's files hold the user's login and scores: private to the user.
    mode_t mode = (flagsAndAttributes & FILE_ATTRIBUTE_READONLY) ? 0400 : 0600;
    int fd = platform::OpenRegularFile(host, flags, mode);
    if (fd < 0) {
      SetLastError(platform::HostErrorToWin(errno, host));
      return INVALID_HANDLE_VALUE;
    }
    HANDLE h = platform::HandleTableAdd(std::make_shared<CFile>(fd));
    // As on the device: opening an existing file with CREATE_ALWAYS or
    // OPEN_ALWAYS says so.
    bool reportExisting = existed && (creation == CREATE_ALWAYS || creation == OPEN_ALWAYS);
    SetLastError(reportExisting ? ERROR_ALREADY_EXISTS : ERROR_SUCCESS);
    return h;
  });
}

// Reads until the request is met or the file ends, as one host read may return less. With 30 bytes
// left and 100 asked for, the first read gives 30, the second 0, and the call returns TRUE with a
// count of 30. End of file is thus success with a short count, not an error.
BOOL ReadFile(HANDLE file, LPVOID buffer, DWORD toRead, LPDWORD read, LPOVERLAPPED) {
  auto f = platform::GetFile(file);
  // Cleared before the handle is checked, so that a failed call does not leave an old count
  // behind.
  if (read) *read = 0;
  if (!f) return FALSE;
  if (!buffer && toRead) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return FALSE;
  }
  DWORD total = 0;
  while (total < toRead) {
    ssize_t n = ::read(f->fd, static_cast<char*>(buffer) + total, toRead - total);
    // A signal arrived before any byte was transferred; the same read is simply repeated.
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) {
      SetLastError(platform::HostErrorToWin(errno));
      // Bytes read before the error are still reported.
      if (read) *read = total;
      return FALSE;
    }
    if (n == 0) break;
    total += (DWORD)n;
  }
  if (read) *read = total;
  return TRUE;
}

// Repeats partial writes until everything is written; TRUE therefore means that all `toWrite`
// bytes were accepted by the host.
BOOL WriteFile(HANDLE file, LPCVOID buffer, DWORD toWrite, LPDWORD written, LPOVERLAPPED) {
  auto f = platform::GetFile(file);
  if (written) *written = 0;
  if (!f) return FALSE;
  if (!buffer && toWrite) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return FALSE;
  }
  DWORD total = 0;
  while (total < toWrite) {
    ssize_t n = ::write(f->fd, static_cast<const char*>(buffer) + total, toWrite - total);
    if (n < 0 && errno == EINTR) continue;
    // A write of 0 bytes counts as a failure, or the loop might never end. It sets no errno, hence
    // the fixed error code.
    if (n <= 0) {
      SetLastError(n < 0 ? platform::HostErrorToWin(errno) : ERROR_WRITE_FAULT);
      if (written) *written = total;
      return FALSE;
    }
    total += (DWORD)n;
  }
  if (written) *written = total;
  return TRUE;
}

// Turns the request into an absolute position, checks that it is not negative and only then moves
// there. Moving past the end is allowed and does not change the size.
DWORD SetFilePointer(HANDLE file, LONG distance, LONG* distanceHigh, DWORD method) {
  auto f = platform::GetFile(file);
  if (!f) return INVALID_SET_FILE_POINTER;
  int whence = method == FILE_BEGIN     ? SEEK_SET
               : method == FILE_CURRENT ? SEEK_CUR
               : method == FILE_END     ? SEEK_END
                                        : -1;
  if (whence < 0) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return INVALID_SET_FILE_POINTER;
  }
  // With a high part the two halves form one signed 64-bit distance: high 1 and low 0 give
  // 4294967296, high -1 and low -16 give -16. The low half goes through uint32_t so that its sign
  // does not spread into the high half. Without a high part `distance` is signed by itself.
  int64_t offset =
      distanceHigh ? (int64_t)(((uint64_t)(uint32_t)*distanceHigh << 32) | (uint32_t)distance) : (int64_t)distance;
  // For SEEK_END this already moves the position to the end, though the final seek below sets it
  // again.
  off_t base = whence == SEEK_SET ? 0 : lseek(f->fd, 0, whence);
  if (base + offset < 0) {
    SetLastError(ERROR_NEGATIVE_SEEK);
    return INVALID_SET_FILE_POINTER;
  }
  off_t pos = lseek(f->fd, (off_t)(base + offset), SEEK_SET);
  if (pos < 0) {
    SetLastError(platform::HostErrorToWin(errno));
    return INVALID_SET_FILE_POINTER;
  }
  if (distanceHigh) *distanceHigh = (LONG)((uint64_t)pos >> 32);
  // 0xFFFFFFFF can be a valid low half as well as the failure value, so callers need the cleared
  // last error to tell them apart.
  SetLastError(ERROR_SUCCESS);
  return (DWORD)pos;
}

// Makes the current position the file's length: bytes beyond it are dropped, and a file that was
// shorter grows with zeros. The position itself stays.
BOOL SetEndOfFile(HANDLE file) {
  auto f = platform::GetFile(file);
  if (!f) return FALSE;
  off_t pos = lseek(f->fd, 0, SEEK_CUR);
  if (pos < 0 || ftruncate(f->fd, pos) != 0) {
    SetLastError(platform::HostErrorToWin(errno));
    return FALSE;
  }
  return TRUE;
}

DWORD GetFileSize(HANDLE file, LPDWORD sizeHigh) {
  auto f = platform::GetFile(file);
  if (!f) return INVALID_FILE_SIZE;
  struct stat st;
  if (fstat(f->fd, &st) != 0) {
    SetLastError(platform::HostErrorToWin(errno));
    return INVALID_FILE_SIZE;
  }
  // A size of 0x100000005 gives 1 here and returns 5. As with SetFilePointer, the cleared last
  // error marks a low half of 0xFFFFFFFF as a real size.
  if (sizeHigh) *sizeHigh = (DWORD)((uint64_t)st.st_size >> 32);
  SetLastError(ERROR_SUCCESS);
  return (DWORD)st.st_size;
}

BOOL FlushFileBuffers(HANDLE file) {
  auto f = platform::GetFile(file);
  if (!f) return FALSE;
  // Returns only after the host reports the file's data and metadata written to storage.
  if (fsync(f->fd) != 0) {
    SetLastError(platform::HostErrorToWin(errno));
    return FALSE;
  }
  return TRUE;
}

BOOL GetFileTime(HANDLE file, LPFILETIME created, LPFILETIME accessed, LPFILETIME written) {
  auto f = platform::GetFile(file);
  if (!f) return FALSE;
  struct stat st;
  if (fstat(f->fd, &st) != 0) {
    SetLastError(platform::HostErrorToWin(errno));
    return FALSE;
  }
  // Each of the three results is optional; a null pointer skips it.
  if (created) *created = platform::HostTimeToFileTime(st.st_ctim);
  if (accessed) *accessed = platform::HostTimeToFileTime(st.st_atim);
  if (written) *written = platform::HostTimeToFileTime(st.st_mtim);
  return TRUE;
}
