// FindFirstFileW / FindNextFileW: a snapshot of a folder's matching names.
#include <dirent.h>
#include <sys/stat.h>

#include <cerrno>
#include <string>
#include <vector>

#include "file/HostAttributes.h"
#include "file/HostError.h"
#include "platform/device.h"
#include "platform/file.h"
#include "platform/strings.h"
#include "thread/KernelObject.h"
#include "types/ApiBoundary.h"

namespace platform {
namespace {

// The whole listing is taken when the search opens, so entries added or removed on the host
// between two calls do not change what the caller sees. A search that has a handle holds at least
// one entry.
class CFindSearch : public CKernelObject {
 public:
  std::vector<WIN32_FIND_DATAW> found;
  // Index of the entry the next FindNextFileW call returns. FindFirstFileW hands out entry 0
  // itself, so it sets this to 1.
  size_t next = 0;
};

// Compares without regard to case and must use up the whole name. A star tries the rest of the
// pattern at each later position: for "a*c" and "abcc", "c" fails on "bcc" and on "cc" (one letter
// left over), then matches the last "c".
bool GlobMatch(const WCHAR* p, const WCHAR* s) {
  for (; *p; ++p, ++s) {
    if (*p == u'*') {
      while (p[1] == u'*') ++p;
      if (!p[1]) return true;
      for (const WCHAR* t = s; *t; ++t) {
        if (GlobMatch(p + 1, t)) return true;
      }
      return GlobMatch(p + 1, s + wcslen(s));
    }
    // The name ran out before the pattern. This also stops a question mark from matching the
    // terminator and running past it.
    if (!*s) return false;
    if (*p != u'?' && towlower(*p) != towlower(*s)) return false;
  }
  return *s == 0;
}

// The device's rules: "*.*" matches every name, and a pattern ending in
// ".*" also matches names without an extension.
bool NameMatches(const std::u16string& pattern, const std::u16string& name) {
  if (GlobMatch(pattern.c_str(), name.c_str())) return true;
  if (pattern.size() >= 2 && pattern.compare(pattern.size() - 2, 2, u".*") == 0 &&
      name.find(u'.') == std::u16string::npos) {
    // "foo.*" needs a dot, so the name "foo" fails above and is tried here against "foo" alone.
    // For "*.*" the stem is "*", which takes any name.
    std::u16string stem = pattern.substr(0, pattern.size() - 2);
    return GlobMatch(stem.c_str(), name.c_str());
  }
  return false;
}

bool Fill(const std::string& folder, const std::u16string& name, WIN32_FIND_DATAW* d) {
  // cFileName has room for MAX_PATH units with the terminator, so a longer name is left out of the
  // listing.
  if (name.size() >= MAX_PATH) return false;
  struct stat st;
  DWORD attributes = 0;
  // An entry that vanished after readdir saw it is skipped; the search itself goes on.
  if (!HostAttributes(folder + "/" + WideToUtf8(name), &attributes, &st)) return false;
  *d = WIN32_FIND_DATAW{};
  d->dwFileAttributes = attributes;
  d->ftCreationTime = HostTimeToFileTime(st.st_ctim);
  d->ftLastAccessTime = HostTimeToFileTime(st.st_atim);
  d->ftLastWriteTime = HostTimeToFileTime(st.st_mtim);
  // Anything but a regular file reports size 0. A file of 5 GiB (0x140000000) gives high 1 and low
  // 0x40000000.
  uint64_t size = S_ISREG(st.st_mode) ? (uint64_t)st.st_size : 0;
  d->nFileSizeHigh = (DWORD)(size >> 32);
  d->nFileSizeLow = (DWORD)size;
  d->dwOID = (DWORD)st.st_ino;
  name.copy(d->cFileName, name.size());
  d->cFileName[name.size()] = 0;
  return true;
}

}  // namespace
}  // namespace platform

using platform::CFindSearch;

HANDLE FindFirstFileW(LPCWSTR pattern, LPWIN32_FIND_DATAW data) {
  return platform::ApiBoundary<HANDLE>(INVALID_HANDLE_VALUE, [&]() -> HANDLE {
    if (!pattern || !data) {
      SetLastError(ERROR_INVALID_PARAMETER);
      return INVALID_HANDLE_VALUE;
    }
    std::u16string full(pattern);
    // Either separator counts: "\Temp\*.txt" splits into "\Temp" and "*.txt". With no separator,
    // or only a leading one, the folder part is empty and the root is searched.
    size_t cut = full.find_last_of(u"\\/");
    std::u16string folderPath = cut == std::u16string::npos ? u"" : full.substr(0, cut);
    std::u16string namePattern = cut == std::u16string::npos ? full : full.substr(cut + 1);
    if (namePattern.empty() || namePattern == u"." || namePattern == u"..") {
      SetLastError(ERROR_FILE_NOT_FOUND);
      return INVALID_HANDLE_VALUE;
    }
    std::string folder;
    if (!PlatformMapDevicePath(folderPath.empty() ? u"\\" : folderPath.c_str(), &folder))
      return INVALID_HANDLE_VALUE;
    DIR* d = opendir(folder.c_str());
    if (!d) {
      // HostErrorToWin without a path would call ENOENT a missing file, but here it is the folder
      // that is missing.
      SetLastError(errno == ENOENT || errno == ENOTDIR ? ERROR_PATH_NOT_FOUND : platform::HostErrorToWin(errno));
      return INVALID_HANDLE_VALUE;
    }
    auto search = std::make_shared<CFindSearch>();
    while (dirent* e = readdir(d)) {
      std::u16string name = Utf8ToWide(e->d_name);
      if (name == u"." || name == u"..") continue;
      WIN32_FIND_DATAW fd;
      if (platform::NameMatches(namePattern, name) && platform::Fill(folder, name, &fd))
        search->found.push_back(fd);
    }
    closedir(d);
    // No handle is made for an empty result, so the caller has nothing to close.
    if (search->found.empty()) {
      SetLastError(ERROR_FILE_NOT_FOUND);
      return INVALID_HANDLE_VALUE;
    }
    *data = search->found[0];
    search->next = 1;
    return platform::HandleTableAdd(search);
  });
}

BOOL FindNextFileW(HANDLE find, LPWIN32_FIND_DATAW data) {
  auto search = platform::HandleTableGetAs<CFindSearch>(find);
  if (!search || !data) {
    SetLastError(search ? ERROR_INVALID_PARAMETER : ERROR_INVALID_HANDLE);
    return FALSE;
  }
  // The handle stays open after the last entry; the caller still has to call FindClose.
  if (search->next >= search->found.size()) {
    SetLastError(ERROR_NO_MORE_FILES);
    return FALSE;
  }
  *data = search->found[search->next++];
  return TRUE;
}

BOOL FindClose(HANDLE find) {
  if (!platform::HandleTableGetAs<CFindSearch>(find)) {
    SetLastError(ERROR_INVALID_HANDLE);
    return FALSE;
  }
  return CloseHandle(find);
}
