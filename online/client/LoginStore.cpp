/*
 * Reads and writes the login values as narrow text in the registry, with KeyFor choosing the key
 * for both directions. SetKeyVal seals a password before it is stored and GetKeyVal unseals it
 * after reading; other values pass through unchanged. Both report registry errors to the debug
 * output and return 0.
 */
#include "online/client/LoginStore.h"

#include <cstdio>
#include <cstring>
#include <string>

#include "netrelay/GameNames.h"
#include "platform/debug.h"
#include "platform/memory.h"
#include "platform/protect.h"
#include "platform/registry.h"
#include "platform/strings.h"

namespace {

constexpr const WCHAR* kLoginValue = u"LOGIN";
constexpr const WCHAR* kPasswordValue = u"PASSWORD";
// The sealed form is longer than the clear text it holds.
constexpr DWORD kStoredBytes = 1024;

bool IsName(const WCHAR* a, const WCHAR* b) { return std::u16string_view(a) == std::u16string_view(b); }

// Only the exact name LOGIN gets the shared key; another value goes one level deeper, under the
// name GameName gives for the game.
std::u16string KeyFor(long game, const WCHAR* valueName) {
  std::u16string key = u"SOFTWARE\\Tarvix\\NR";
  if (IsName(valueName, kLoginValue)) return key;
  const WCHAR* name = GameName(game);
  key += u"\\";
  if (name) key += name;
  return key;
}

void Report(const char* format, LONG error) {
  char text[96];
  std::snprintf(text, sizeof text, format, static_cast<int>(error));
  OutputDebugStringA(text);
}

}  // namespace

int GetKeyVal(long game, const WCHAR* valueName, char* out) {
  HKEY key = nullptr;
  LONG rc = RegOpenKeyExW(HKEY_LOCAL_MACHINE, KeyFor(game, valueName).c_str(), 0, 0, &key);
  if (rc != ERROR_SUCCESS) {
    Report("GetKeyVal RegOpenKeyEx failed error= %d\n", rc);
    return 0;
  }
  // A stored value of more than 1024 bytes makes the query fail, and the caller gets 0 with out
  // untouched.
  BYTE stored[kStoredBytes] = {};
  DWORD size = sizeof stored, type = 0;
  rc = RegQueryValueExW(key, valueName, nullptr, &type, stored, &size);
  RegCloseKey(key);
  if (rc != ERROR_SUCCESS) {
    Report("GetKeyVal RegQueryValueEx failed error= %d\n", rc);
    return 0;
  }
  const BYTE* text = stored;
  DWORD length = size;
  DATA_BLOB sealed{size, stored}, clear{0, nullptr};
  // The name is tested first, so unsealing is tried for PASSWORD alone.
  const bool unsealed = IsName(valueName, kPasswordValue) &&
                        CryptUnprotectData(&sealed, nullptr, nullptr, nullptr, nullptr, 0, &clear);
  if (unsealed) {
    text = clear.pbData;
    length = clear.cbData;
  }
  // The text up to its terminator, cut to what the caller's buffer holds.
  size_t n = 0;
  while (n < length && n < kKeyValueBytes - 1 && text[n] != 0) ++n;
  // This copy must come before the release below, because text may point into the unsealed block.
  // At most 255 characters are copied, which leaves room for the terminator.
  std::memcpy(out, text, n);
  out[n] = '\0';
  if (unsealed) {
    // The unsealed password is wiped before its memory goes back to the heap; CryptUnprotectData
    // allocates that block and the caller has to free it with LocalFree.
    std::memset(clear.pbData, 0, clear.cbData);
    LocalFree(clear.pbData);
  }
  return n > 0 ? 1 : 0;
}

int SetKeyVal(long game, const WCHAR* valueName, const char* data, DWORD size, DWORD type) {
  HKEY key = nullptr;
  DWORD disposition = 0;
  LONG rc = RegCreateKeyExW(HKEY_LOCAL_MACHINE, KeyFor(game, valueName).c_str(), 0, nullptr, 0, KEY_ALL_ACCESS,
                            nullptr, &key, &disposition);
  if (rc != ERROR_SUCCESS) {
    Report("__SetKeyVal RegCreateKeyEx failed error= %d\n", rc);
    return 0;
  }
  const BYTE* bytes = reinterpret_cast<const BYTE*>(data);
  DWORD length = size;
  // DATA_BLOB has no const pointer, hence the cast; the input is only read.
  DATA_BLOB clear{size, const_cast<BYTE*>(bytes)}, sealed{0, nullptr};
  if (IsName(valueName, kPasswordValue)) {
    // Never written in the clear: a failed seal writes nothing.
    if (!CryptProtectData(&clear, nullptr, nullptr, nullptr, nullptr, 0, &sealed)) {
      RegCloseKey(key);
      return 0;
    }
    bytes = sealed.pbData;
    length = sealed.cbData;
  }
  rc = RegSetValueExW(key, valueName, 0, type, bytes, length);
  RegCloseKey(key);
  // Freed only after the write, since bytes points into it for a password. For other values it is
  // still null.
  if (sealed.pbData) LocalFree(sealed.pbData);
  if (rc != ERROR_SUCCESS) {
    Report("__SetKeyVal RegSetValueEx failed error= %d\n", rc);
    return 0;
  }
  return 1;
}
