// The service's login values in the registry: "LOGIN" under
// SOFTWARE\Tarvix\NR, everything else (the "PASSWORD") under the game's own
// subkey, the password sealed with the device's data protection.
#pragma once

#include "platform/types.h"

// The largest narrow value read back, terminator included.
constexpr size_t kKeyValueBytes = 256;

// Copies the value's narrow text into out (kKeyValueBytes); 1 when there,
// 0 when the key or value is missing or the text empty. A PASSWORD that
// does not unseal is a clear value of an older installation and is read
// as it stands.
int GetKeyVal(long game, const WCHAR* valueName, char* out);
// Creates the key and writes the value (PASSWORD sealed first); 1 or 0.
int SetKeyVal(long game, const WCHAR* valueName, const char* data, DWORD size, DWORD type);
