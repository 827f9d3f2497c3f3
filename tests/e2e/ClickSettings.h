// The system's key and screen-tap click settings of a device folder, as the
// user leaves them before a run and as the game must leave them after it.
#pragma once

#include <string>

#include "platform/device.h"
#include "platform/registry.h"

struct Clicks {
  DWORD screen = 99;
  DWORD key = 99;
};

// HKEY_CURRENT_USER "\ControlPanel\Volume" "Screen" and "Key".
inline void WriteClicks(const std::string& device, const Clicks& c) {
  PlatformSetDeviceRoot(device.c_str());
  HKEY key = nullptr;
  RegCreateKeyExW(HKEY_CURRENT_USER, u"\\ControlPanel\\Volume", 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, &key,
                  nullptr);
  RegSetValueExW(key, u"Screen", 0, REG_DWORD, reinterpret_cast<const BYTE*>(&c.screen), sizeof(DWORD));
  RegSetValueExW(key, u"Key", 0, REG_DWORD, reinterpret_cast<const BYTE*>(&c.key), sizeof(DWORD));
  RegCloseKey(key);
}

// 99 for a value (or the key) that is missing.
inline Clicks ReadClicks(const std::string& device) {
  Clicks c;
  PlatformSetDeviceRoot(device.c_str());
  HKEY key = nullptr;
  if (RegOpenKeyExW(HKEY_CURRENT_USER, u"\\ControlPanel\\Volume", 0, 0, &key) != ERROR_SUCCESS) return c;
  DWORD size = sizeof(DWORD);
  RegQueryValueExW(key, u"Screen", nullptr, nullptr, reinterpret_cast<BYTE*>(&c.screen), &size);
  size = sizeof(DWORD);
  RegQueryValueExW(key, u"Key", nullptr, nullptr, reinterpret_cast<BYTE*>(&c.key), &size);
  RegCloseKey(key);
  return c;
}
