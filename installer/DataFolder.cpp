/*
 * Empties the shared data folder one level deep, then asks for its removal, which succeeds only if
 * nothing is left.
 */
#include "installer/DataFolder.h"

#include <string>

#include "platform/file.h"
#include "platform/strings.h"

namespace {

// lstrcmpW gives 0 for equal names, so "." and ".." come out false.
bool IsOwnEntry(const WCHAR* name) { return lstrcmpW(name, u".") && lstrcmpW(name, u"..") && name[0]; }

void DeleteEntries() {
  const std::u16string pattern = std::u16string(kFamilyDataFolder) + u"\\*.*";
  WIN32_FIND_DATAW found;
  HANDLE search = FindFirstFileW(pattern.c_str(), &found);
  if (search == INVALID_HANDLE_VALUE) return;
  do {
    if (!IsOwnEntry(found.cFileName)) continue;
    // A folder fails here and stays with its contents.
    DeleteFileW(FormatW(u"%s\\%s", kFamilyDataFolder, found.cFileName).c_str());
  } while (FindNextFileW(search, &found));
  FindClose(search);
}

}  // namespace

void ClearFamilyDataFolder() {
  const DWORD attributes = GetFileAttributesW(kFamilyDataFolder);
  // A missing folder passes this test; the search then finds nothing and the failed removal is
  // ignored.
  if (attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_REPARSE_POINT)) return;
  DeleteEntries();
  RemoveDirectoryW(kFamilyDataFolder);
}
