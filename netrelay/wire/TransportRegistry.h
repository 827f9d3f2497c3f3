// The transport's registry values under HKEY_LOCAL_MACHINE
// "SOFTWARE\Tarvix\NR\<game name>": "URL", "HOSTNAME", "Port", "TRAFIC".
#pragma once

#include <cstdint>
#include <string>

#include "platform/types.h"

inline constexpr size_t kKeyValueBytes = 256;

// Reads at most 256 bytes of the value; 1 found (a first byte of zero
// counts as not found), 0 not. type may be null.
int GetKeyVal(LONG game, const WCHAR* name, BYTE* buffer, DWORD* size, DWORD* type);
int SetKeyVal(LONG game, const WCHAR* name, const BYTE* data, DWORD size, DWORD type);

struct ServerValues {
  std::string address;
  std::string hostName;
  uint16_t port = 0;
};

// "URL", "HOSTNAME" and "Port", each missing one replaced by its default
// and written back. A "Port" counts only as a REG_DWORD with a nonzero low
// 16 bits.
ServerValues ReadServerValues(LONG game);

// Adds bytes to "TRAFIC" (decimal text, 64-bit, a missing or unreadable
// value counting as 0) under one process-wide lock. 1 written, 0 not.
int AddTrafficValue(LONG game, LONG bytes);
