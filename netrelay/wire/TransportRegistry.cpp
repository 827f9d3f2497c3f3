/*
 * Keeps each game's server address, host name, port and traffic count in the registry, under a key
 * path made from the game's name. GetKeyVal and SetKeyVal open and close the key on each call,
 * return 1 or 0 and send the error code to the debug output. ReadServerValues builds on them and
 * writes defaults back for what it cannot read, while AddTrafficValue does a locked read, add and
 * write.
 */
#include "netrelay/wire/TransportRegistry.h"

#include <cstring>
#include <mutex>

#include "netrelay/GameNames.h"
#include "platform/debug.h"
#include "platform/registry.h"
#include "platform/strings.h"

namespace {

// The service's defaults: the device's own loopback address, so that a
// fresh install never reaches out anywhere before it is configured.
constexpr const char* kDefaultAddress = "127.0.0.1";
constexpr const char* kDefaultHostName = "localhost";
constexpr DWORD kDefaultPort = 80;

// An empty path stands for a game without a name. The callers test for it before they open
// anything, because an empty subkey would mean HKEY_LOCAL_MACHINE itself.
std::u16string KeyPath(LONG game) {
  const WCHAR* name = GameName(game);
  if (name == nullptr) return std::u16string();
  return std::u16string(u"SOFTWARE\\Tarvix\\NR\\") + name;
}

void DebugError(const WCHAR* format, LONG code) {
  OutputDebugStringW(FormatW(format, static_cast<int>(code)).c_str());
}

std::string TextValue(LONG game, const WCHAR* name, const char* fallback) {
  BYTE buffer[kKeyValueBytes + 1] = {};
  DWORD size = kKeyValueBytes;
  if (GetKeyVal(game, name, buffer, &size, nullptr)) {
    // A value that fills all 256 bytes may lack its final zero; this ends it at 255 characters.
    buffer[kKeyValueBytes - 1] = 0;
    return std::string(reinterpret_cast<const char*>(buffer));
  }
  // The size includes the final zero, so "localhost" is written as 10 bytes. REG_BINARY keeps the
  // narrow bytes as they are, whereas RegSetValueExW takes REG_SZ data as wide text. The fallback
  // is returned even when the write fails.
  SetKeyVal(game, name, reinterpret_cast<const BYTE*>(fallback), static_cast<DWORD>(std::strlen(fallback) + 1),
            REG_BINARY);
  return fallback;
}

std::mutex g_trafficLock;

}  // namespace

// On entry *size is the room in buffer, on success the number of bytes copied. When 0 is returned,
// buffer, *size and *type are left untouched.
int GetKeyVal(LONG game, const WCHAR* name, BYTE* buffer, DWORD* size, DWORD* type) {
  const std::u16string path = KeyPath(game);
  HKEY key = nullptr;
  LONG rc =
      path.empty() ? ERROR_FILE_NOT_FOUND : RegOpenKeyExW(HKEY_LOCAL_MACHINE, path.c_str(), 0, KEY_READ, &key);
  if (rc != ERROR_SUCCESS) {
    DebugError(u"GetKeyVal RegOpenKeyEx failed error= %d\n", rc);
    return 0;
  }
  BYTE data[kKeyValueBytes] = {};
  DWORD length = sizeof data;
  DWORD valueType = 0;
  // A value longer than 256 bytes fails here with ERROR_MORE_DATA and is reported as not found.
  rc = RegQueryValueExW(key, name, nullptr, &valueType, data, &length);
  RegCloseKey(key);
  if (rc != ERROR_SUCCESS) {
    DebugError(u"GetKeyVal RegQueryValueEx failed error= %d\n", rc);
    return 0;
  }
  if (length == 0 || data[0] == 0) return 0;
  // A smaller buffer gets the first bytes only, with no final zero added, so callers that want
  // text must end it themselves.
  const DWORD copied = length < *size ? length : *size;
  std::memcpy(buffer, data, copied);
  *size = copied;
  if (type != nullptr) *type = valueType;
  return 1;
}

int SetKeyVal(LONG game, const WCHAR* name, const BYTE* data, DWORD size, DWORD type) {
  const std::u16string path = KeyPath(game);
  HKEY key = nullptr;
  // RegCreateKeyExW also makes a missing key, so the first write for a game needs no setup
  // beforehand.
  LONG rc = path.empty() ? ERROR_FILE_NOT_FOUND
                         : RegCreateKeyExW(HKEY_LOCAL_MACHINE, path.c_str(), 0, nullptr, 0, KEY_ALL_ACCESS, nullptr,
                                           &key, nullptr);
  if (rc != ERROR_SUCCESS) {
    DebugError(u"SetKeyVal RegCreateKeyEx failed error= %d\n", rc);
    return 0;
  }
  rc = RegSetValueExW(key, name, 0, type, data, size);
  RegCloseKey(key);
  if (rc != ERROR_SUCCESS) {
    DebugError(u"SetKeyVal RegSetValueEx failed error= %d\n", rc);
    return 0;
  }
  return 1;
}

ServerValues ReadServerValues(LONG game) {
  ServerValues values;
  values.address = TextValue(game, u"URL", kDefaultAddress);
  values.hostName = TextValue(game, u"HOSTNAME", kDefaultHostName);
  // Tested by type: a port such as 1024 has a zero first byte and is still
  // a port.
  HKEY key = nullptr;
  DWORD type = 0, port = 0, size = sizeof port;
  const std::u16string path = KeyPath(game);
  bool found = false;
  if (!path.empty() && RegOpenKeyExW(HKEY_LOCAL_MACHINE, path.c_str(), 0, KEY_READ, &key) == ERROR_SUCCESS) {
    // Only the low 16 bits count: 65616 is read as port 80, while 65536 leaves 0 and brings in the
    // default.
    found =
        RegQueryValueExW(key, u"Port", nullptr, &type, reinterpret_cast<BYTE*>(&port), &size) == ERROR_SUCCESS &&
        type == REG_DWORD && size == sizeof port && (port & 0xffff) != 0;
    RegCloseKey(key);
  }
  if (found) {
    values.port = static_cast<uint16_t>(port & 0xffff);
  } else {
    values.port = static_cast<uint16_t>(kDefaultPort);
    SetKeyVal(game, u"Port", reinterpret_cast<const BYTE*>(&kDefaultPort), sizeof kDefaultPort, REG_DWORD);
  }
  return values;
}

int AddTrafficValue(LONG game, LONG bytes) {
  // The lock has to span both the read and the write. If two threads each read 1000 and then added
  // 100 and 50, one of the two amounts would be lost.
  std::lock_guard<std::mutex> lock(g_trafficLock);
  BYTE buffer[kKeyValueBytes + 1] = {};
  DWORD size = kKeyValueBytes;
  uint64_t total = 0;
  if (GetKeyVal(game, u"TRAFIC", buffer, &size, nullptr)) {
    // Stops at the first byte that is not a digit, which is normally the final zero.
    for (DWORD i = 0; i < size && buffer[i] >= '0' && buffer[i] <= '9'; ++i) {
      const uint64_t digit = buffer[i] - '0';
      // Tested before multiplying, since total * 10 + digit would already have wrapped around by
      // the time it could be compared.
      if (total > (UINT64_MAX - digit) / 10) {
        total = 0;  // an unreadable count starts again
        break;
      }
      total = total * 10 + digit;
    }
  }
  // Zero or negative amounts add nothing, though the value is still written back. A sum past the
  // 64-bit maximum stays at that maximum.
  if (bytes > 0)
    total = total > UINT64_MAX - static_cast<uint64_t>(bytes) ? UINT64_MAX : total + static_cast<uint64_t>(bytes);
  const std::string text = std::to_string(total);
  return SetKeyVal(game, u"TRAFIC", reinterpret_cast<const BYTE*>(text.c_str()),
                   static_cast<DWORD>(text.size() + 1), REG_BINARY);
}
