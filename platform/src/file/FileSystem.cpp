// Whole-file and folder calls on device paths.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>

#include "device/DeviceRoot.h"
#include "file/HostAttributes.h"
#include "file/HostError.h"
#include "file/RegularFile.h"
#include "platform/device.h"
#include "platform/file.h"
#include "platform/strings.h"
#include "types/ApiBoundary.h"

namespace {

// Sets the error and yields FALSE in one expression. Where errno is converted in the argument, it
// is read before SetLastError runs.
BOOL Fail(DWORD code) {
  SetLastError(code);
  return FALSE;
}

// Looks at the owner's write bit alone: 0444 is read-only, 0644 is not. Folders never count as
// read-only.
bool IsReadOnly(const struct stat& st) { return !S_ISDIR(st.st_mode) && !(st.st_mode & S_IWUSR); }

// Renames without replacing; falls back to check-then-rename on file
// systems without RENAME_NOREPLACE.
int RenameNoReplace(const std::string& from, const std::string& to) {
  // Checks for the target and renames in one step, so a file appearing in between cannot be
  // overwritten.
  if (renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) return 0;
  // These two codes mean that the file system or kernel lacks the flag. Others, such as EEXIST,
  // are the real result and must not lead to the fallback.
  if (errno != EINVAL && errno != ENOSYS) return -1;
  struct stat st;
  // lstat, so that even a link leading nowhere counts as an existing target. The errno set below
  // matches what renameat2 reports, and callers need not know which way was taken.
  if (lstat(to.c_str(), &st) == 0) {
    errno = EEXIST;
    return -1;
  }
  return rename(from.c_str(), to.c_str());
}

}  // namespace

BOOL DeleteFileW(LPCWSTR path) {
  return platform::ApiBoundary<BOOL>(FALSE, [&]() -> BOOL {
    std::string host;
    // The entry itself is deleted, so a link is removed even when it leads outside the root or
    // nowhere; PlatformMapDevicePath would refuse such a link leading outside. lstat and unlink
    // likewise do not follow it.
    if (!platform::MapDeviceEntry(path, &host)) return FALSE;
    struct stat st;
    if (lstat(host.c_str(), &st) != 0) return Fail(platform::HostErrorToWin(errno, host));
    // The device refuses to delete folders and read-only files here.
    if (S_ISDIR(st.st_mode) || (S_ISREG(st.st_mode) && IsReadOnly(st))) return Fail(ERROR_ACCESS_DENIED);
    // The host asks for write permission on the folder, not on the file, so unlink alone would
    // have removed a read-only file.
    if (unlink(host.c_str()) != 0) return Fail(platform::HostErrorToWin(errno, host));
    return TRUE;
  });
}

BOOL MoveFileExW(LPCWSTR from, LPCWSTR to, DWORD flags) {
  return platform::ApiBoundary<BOOL>(FALSE, [&]() -> BOOL {
    std::string a, b;
    if (!PlatformMapDevicePath(from, &a) || !PlatformMapDevicePath(to, &b)) return FALSE;
    struct stat st;
    // Checked first so that a missing source is reported for its own path; later errors are
    // reported for the target.
    if (lstat(a.c_str(), &st) != 0) return Fail(platform::HostErrorToWin(errno, a));
    if (flags & MOVEFILE_REPLACE_EXISTING) {
      // As on the device, a folder or a read-only file is not replaced; nor is
      // anything that is not a plain file (a FIFO, a device, a socket).
      struct stat target;
      // A missing target passes this test, as there is nothing to protect.
      if (lstat(b.c_str(), &target) == 0 && (!S_ISREG(target.st_mode) || IsReadOnly(target)))
        return Fail(ERROR_ACCESS_DENIED);
      if (rename(a.c_str(), b.c_str()) != 0) return Fail(platform::HostErrorToWin(errno, b));
    } else if (RenameNoReplace(a, b) != 0) {
      return Fail(errno == EEXIST ? ERROR_ALREADY_EXISTS : platform::HostErrorToWin(errno, b));
    }
    if (flags & MOVEFILE_WRITE_THROUGH) {
      // The rename is an entry in the target's folder, so that folder is synced: for /r/a/x.txt it
      // is /r/a. The move has already happened by now, so a folder that cannot be opened or synced
      // does not fail the call.
      std::string folder = b.substr(0, b.rfind('/'));
      int fd = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
      if (fd >= 0) {
        fsync(fd);
        close(fd);
      }
    }
    return TRUE;
  });
}

// No flags, so an existing target makes the move fail with ERROR_ALREADY_EXISTS.
BOOL MoveFileW(LPCWSTR from, LPCWSTR to) { return MoveFileExW(from, to, 0); }

BOOL CopyFileW(LPCWSTR from, LPCWSTR to, BOOL failIfExists) {
  return platform::ApiBoundary<BOOL>(FALSE, [&]() -> BOOL {
    std::string a, b;
    if (!PlatformMapDevicePath(from, &a) || !PlatformMapDevicePath(to, &b)) return FALSE;
    // The source is opened before the target, so a missing source neither creates nor empties the
    // target.
    int in = platform::OpenRegularFile(a, O_RDONLY | O_CLOEXEC);
    if (in < 0) return Fail(platform::HostErrorToWin(errno, a));
    int out =
        platform::OpenRegularFile(b, O_WRONLY | O_CREAT | O_CLOEXEC | (failIfExists ? O_EXCL : O_TRUNC), 0600);
    if (out < 0) {
      // errno is converted before close, which may overwrite it. An existing target gives
      // ERROR_FILE_EXISTS here, unlike the ERROR_ALREADY_EXISTS of a move.
      DWORD e = errno == EEXIST ? ERROR_FILE_EXISTS : platform::HostErrorToWin(errno, b);
      close(in);
      return Fail(e);
    }
    char buf[65536];
    bool ok = true;
    for (;;) {
      ssize_t n = read(in, buf, sizeof buf);
      if (n < 0 && errno == EINTR) continue;
      if (n <= 0) {
        // 0 is the end of the source and completes the copy; a negative count is a read error.
        ok = n == 0;
        break;
      }
      // A write may take only part of the block: if 40000 of 65536 bytes are accepted, the next
      // pass writes the other 25536 from buf + 40000.
      for (ssize_t done = 0; done < n;) {
        ssize_t w = write(out, buf + done, (size_t)(n - done));
        if (w < 0 && errno == EINTR) continue;
        if (w <= 0) {
          ok = false;
          break;
        }
        done += w;
      }
      if (!ok) break;
    }
    // Kept before the closes below, which may change errno.
    int err = errno;
    close(in);
    if (close(out) != 0) ok = false;
    if (!ok) return Fail(platform::HostErrorToWin(err));
    return TRUE;
  });
}

BOOL CreateDirectoryW(LPCWSTR path, LPSECURITY_ATTRIBUTES) {
  return platform::ApiBoundary<BOOL>(FALSE, [&]() -> BOOL {
    std::string host;
    if (!PlatformMapDevicePath(path, &host)) return FALSE;
    // Creates one level only. ENOENT here means that a parent is missing, so it is reported as a
    // path, not a file, that was not found.
    if (mkdir(host.c_str(), 0755) != 0)
      return Fail(errno == EEXIST   ? ERROR_ALREADY_EXISTS
                  : errno == ENOENT ? ERROR_PATH_NOT_FOUND
                                    : platform::HostErrorToWin(errno));
    return TRUE;
  });
}

BOOL RemoveDirectoryW(LPCWSTR path) {
  return platform::ApiBoundary<BOOL>(FALSE, [&]() -> BOOL {
    std::string host;
    if (!PlatformMapDevicePath(path, &host)) return FALSE;
    // rmdir refuses files and folders that are not empty, so neither needs a check of its own.
    if (rmdir(host.c_str()) != 0) return Fail(platform::HostErrorToWin(errno, host));
    return TRUE;
  });
}

DWORD GetFileAttributesW(LPCWSTR path) {
  return platform::ApiBoundary<DWORD>(INVALID_FILE_ATTRIBUTES, [&]() -> DWORD {
    std::string host;
    if (!PlatformMapDevicePath(path, &host)) return INVALID_FILE_ATTRIBUTES;
    struct stat st;
    DWORD attrs = 0;
    if (!platform::HostAttributes(host, &attrs, &st)) {
      SetLastError(platform::HostErrorToWin(errno, host));
      return INVALID_FILE_ATTRIBUTES;
    }
    return attrs;
  });
}

BOOL SetFileAttributesW(LPCWSTR path, DWORD attributes) {
  return platform::ApiBoundary<BOOL>(FALSE, [&]() -> BOOL {
    std::string host;
    if (!PlatformMapDevicePath(path, &host)) return FALSE;
    struct stat st;
    if (stat(host.c_str(), &st) != 0) return Fail(platform::HostErrorToWin(errno, host));
    // Folders accept any attributes without change, in line with IsReadOnly, which never reports
    // one as read-only.
    if (S_ISDIR(st.st_mode)) return TRUE;
    mode_t mode = st.st_mode & 07777;
    // Setting read-only removes all three write bits, clearing it restores the owner's alone: 0664
    // becomes 0444, then 0644. Other attribute flags have no effect.
    mode = (attributes & FILE_ATTRIBUTE_READONLY) ? (mode & ~(mode_t)0222) : (mode | S_IWUSR);
    if (chmod(host.c_str(), mode) != 0) return Fail(platform::HostErrorToWin(errno, host));
    return TRUE;
  });
}

FILE* _wfopen(const WCHAR* path, const WCHAR* mode) {
  return platform::ApiBoundary<FILE*>(nullptr, [&]() -> FILE* {
    std::string host;
    if (!mode || !PlatformMapDevicePath(path, &host)) return nullptr;
    // The mode must start with r, w or a and contain just the listed letters, so an `e` from the
    // caller is refused; "rb" reaches fopen as "rbe".
    std::string m = WideToNarrow(mode);
    if (m.empty() || (m[0] != 'r' && m[0] != 'w' && m[0] != 'a') ||
        m.find_first_not_of("rwab+tc") != std::string::npos) {
      // No host call has failed at this point, so errno is set by hand.
      errno = EINVAL;
      return nullptr;
    }
    m += 'e';  // close on exec
    // fopen would block for ever on a FIFO.
    if (!platform::NoneOrRegular(host)) return nullptr;
    return fopen(host.c_str(), m.c_str());
  });
}

// Shares DeleteFileW's rules, so folders and read-only files are refused.
int _wremove(const WCHAR* path) { return DeleteFileW(path) ? 0 : -1; }

// Unlike the host's rename, this does not replace an existing target.
int _wrename(const WCHAR* from, const WCHAR* to) { return MoveFileW(from, to) ? 0 : -1; }
