/*
 * Builds the attributes from the entry's own status, the target's status for a link, and the first
 * character of the last path component.
 */
#include "file/HostAttributes.h"

#include "platform/file.h"

namespace platform {

bool HostAttributes(const std::string& hostPath, DWORD* attributes, struct stat* st) {
  struct stat own;
  if (lstat(hostPath.c_str(), &own) != 0) return false;
  DWORD a = 0;
  if (S_ISLNK(own.st_mode)) {
    a |= FILE_ATTRIBUTE_REPARSE_POINT;
    if (stat(hostPath.c_str(), st) != 0) *st = own;
  } else {
    *st = own;
  }
  if (S_ISDIR(st->st_mode))
    a |= FILE_ATTRIBUTE_DIRECTORY;
  else if (!S_ISLNK(st->st_mode) && !(st->st_mode & S_IWUSR))
    a |= FILE_ATTRIBUTE_READONLY;
  // Only the last component decides: "/a/.b" is hidden, "/a/.b/c" is not.
  size_t slash = hostPath.rfind('/');
  if (hostPath.compare(slash == std::string::npos ? 0 : slash + 1, 1, ".") == 0) a |= FILE_ATTRIBUTE_HIDDEN;
  *attributes = a ? a : FILE_ATTRIBUTE_NORMAL;
  return true;
}

}  // namespace platform
