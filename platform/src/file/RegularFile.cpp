/*
 * Refuses anything but regular files; OpenRegularFile checks the open descriptor, not the path, so
 * the file checked is the one the caller gets.
 */
#include "file/RegularFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

namespace platform {
namespace {

bool IsRegular(const struct stat& st) {
  if (S_ISREG(st.st_mode)) return true;
  errno = S_ISDIR(st.st_mode) ? EISDIR : ENXIO;
  return false;
}

}  // namespace

int OpenRegularFile(const std::string& hostPath, int flags, mode_t mode) {
  int fd = open(hostPath.c_str(), flags | O_NONBLOCK, mode);
  if (fd < 0) return -1;
  struct stat st;
  if (fstat(fd, &st) != 0 || !IsRegular(st)) {
    // close may change errno, so the reason for the refusal is kept across it.
    int err = errno;
    close(fd);
    errno = err;
    return -1;
  }
  fcntl(fd, F_SETFL, fcntl(fd, F_GETFL) & ~O_NONBLOCK);
  return fd;
}

bool NoneOrRegular(const std::string& hostPath) {
  struct stat st;
  if (stat(hostPath.c_str(), &st) != 0) return true;
  return IsRegular(st);
}

}  // namespace platform
