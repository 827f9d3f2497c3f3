// Mapping device paths below the root, case-insensitively and without
// letting a path escape the root.
#include <dirent.h>
#include <sys/stat.h>

#include <climits>
#include <cstdlib>
#include <string>
#include <vector>

#include "device/DeviceRoot.h"
#include "platform/device.h"
#include "platform/strings.h"

namespace {

std::vector<std::u16string> SplitComponents(std::u16string_view path) {
  std::vector<std::u16string> parts;
  std::u16string cur;
  for (WCHAR c : path) {
    if (c == u'\\' || c == u'/') {
      if (!cur.empty()) parts.push_back(cur);
      cur.clear();
    } else {
      cur += c;
    }
  }
  if (!cur.empty()) parts.push_back(cur);
  return parts;
}

bool SameFolded(std::u16string_view a, std::u16string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i) {
    if (towlower(a[i]) != towlower(b[i])) return false;
  }
  return true;
}

// The entry of `folder` named `name`: the exact name when present, else the
// first whose name differs only in case; empty when there is none.
std::string FindEntry(const std::string& folder, const std::string& name) {
  DIR* d = opendir(folder.c_str());
  if (!d) return "";
  std::u16string wanted = Utf8ToWide(name);
  std::string found;
  while (dirent* e = readdir(d)) {
    if (name == e->d_name) {
      found = name;
      break;
    }
    if (found.empty() && SameFolded(Utf8ToWide(e->d_name), wanted)) found = e->d_name;
  }
  closedir(d);
  return found;
}

// Characters the device does not allow in a file name.
bool ValidName(std::u16string_view name) {
  for (WCHAR c : name) {
    if (c < 0x20 || c == u':' || c == u'*' || c == u'?' || c == u'"' || c == u'<' || c == u'>' || c == u'|')
      return false;
  }
  return true;
}

bool Inside(const std::string& path, const std::string& root) {
  return path == root || (path.size() > root.size() && path.compare(0, root.size(), root) == 0 &&
                          (root.back() == '/' || path[root.size()] == '/'));
}

// followLast: whether a link as the last component must lead inside the
// root too; a call on the link itself does not go through it.
BOOL MapDevicePath(LPCWSTR devicePath, std::string* hostPath, bool followLast) {
  if (!devicePath || !hostPath) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return FALSE;
  }
  std::string root = PlatformDeviceRoot();
  char buf[PATH_MAX];
  std::string realRoot = realpath(root.c_str(), buf) ? std::string(buf) : root;
  std::string out = root;
  bool existing = true;
  std::vector<std::u16string> parts = SplitComponents(devicePath);
  for (size_t i = 0; i < parts.size(); ++i) {
    std::u16string& part = parts[i];
    // The device ignores trailing dots and spaces in names.
    while (!part.empty() && (part.back() == u'.' || part.back() == u' ') && part != u"." && part != u"..")
      part.pop_back();
    if (part.empty() || part == u".") continue;
    if (part == u"..") {
      SetLastError(ERROR_ACCESS_DENIED);
      return FALSE;
    }
    if (!ValidName(part)) {
      SetLastError(ERROR_INVALID_NAME);
      return FALSE;
    }
    std::string name = WideToUtf8(part);
    if (existing) {
      std::string match = FindEntry(out, name);
      if (match.empty())
        existing = false;
      else
        name = match;
    }
    out += "/" + name;
    struct stat st;
    bool last = i + 1 == parts.size();
    if (existing && (followLast || !last) && lstat(out.c_str(), &st) == 0 && S_ISLNK(st.st_mode)) {
      if (!realpath(out.c_str(), buf) || !Inside(buf, realRoot)) {
        SetLastError(ERROR_ACCESS_DENIED);
        return FALSE;
      }
    }
  }
  *hostPath = out;
  return TRUE;
}

}  // namespace

BOOL PlatformMapDevicePath(LPCWSTR devicePath, std::string* hostPath) {
  return MapDevicePath(devicePath, hostPath, true);
}

namespace platform {

bool MapDeviceEntry(LPCWSTR devicePath, std::string* hostPath) {
  return MapDevicePath(devicePath, hostPath, false);
}

}  // namespace platform
