// Data protection: seals a secret with this device's own key, so the blob
// opens only here. The key is random, made on first use and kept in the
// device root, readable by its owner only; no key is built in.
#pragma once

#include "platform/memory.h"
#include "platform/types.h"

typedef struct _CRYPTOAPI_BLOB {
  DWORD cbData;
  BYTE* pbData;
} DATA_BLOB, *PDATA_BLOB;

#define CRYPTPROTECT_UI_FORBIDDEN 0x1
#define CRYPTPROTECT_LOCAL_MACHINE 0x4

// On success `out->pbData` is allocated with LocalAlloc; free it with LocalFree.
// The description and optional entropy are sealed with the data; the
// prompt and reserved arguments are unused.
BOOL CryptProtectData(const DATA_BLOB* in, LPCWSTR description, const DATA_BLOB* entropy, void* reserved,
                      void* prompt, DWORD flags, DATA_BLOB* out);
// Fails with ERROR_INVALID_DATA for a damaged blob, one sealed on another
// device, or one sealed with other entropy. `description`, when given,
// receives a LocalAlloc'ed copy of the sealed description.
BOOL CryptUnprotectData(const DATA_BLOB* in, LPWSTR* description, const DATA_BLOB* entropy, void* reserved,
                        void* prompt, DWORD flags, DATA_BLOB* out);
