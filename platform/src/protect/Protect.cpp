// Blob layout: "KVP1", a 24-byte nonce, then the secretbox of
// [u32 description bytes][description UTF-16][data]. The entropy, when
// given, is hashed into the key so that the blob opens only with it.
#include <sodium.h>

#include <cstring>
#include <vector>

#include "DeviceKey.h"
#include "platform/protect.h"
#include "types/ApiBoundary.h"

namespace {

// Seals data with an optional description into an authenticated blob and opens such blobs again.
// Both directions derive their key through SealingKey, so a blob opens only with the same device
// key and the same entropy. The description and the data are encrypted together, while the marker
// and the nonce stay readable in front. Results are allocated with LocalAlloc and handed to the
// caller, and working buffers holding plain text are wiped after use.
constexpr unsigned char kMagic[4] = {'K', 'V', 'P', '1'};
// 4 marker bytes and 24 nonce bytes put the ciphertext at offset 28.
constexpr size_t kHeader = sizeof(kMagic) + crypto_secretbox_NONCEBYTES;
constexpr DWORD kMaxBlob = 1u << 20;

// Null and zero-length entropy both give the plain device key, so they are interchangeable between
// sealing and opening.
bool SealingKey(const DATA_BLOB* entropy, unsigned char* key) {
  unsigned char deviceKey[crypto_secretbox_KEYBYTES];
  if (!kolva::protect::LoadDeviceKey(deviceKey)) return false;
  if (entropy && entropy->cbData) {
    if (!entropy->pbData) return false;
    // The device key acts as the hash key, so knowing the entropy alone does not give the sealing
    // key.
    crypto_generichash(key, crypto_secretbox_KEYBYTES, entropy->pbData, entropy->cbData, deviceKey,
                       sizeof(deviceKey));
  } else {
    std::memcpy(key, deviceKey, sizeof(deviceKey));
  }
  sodium_memzero(deviceKey, sizeof(deviceKey));
  return true;
}

size_t WideBytes(LPCWSTR s) {
  size_t n = 0;
  while (s && s[n]) ++n;
  return n * sizeof(WCHAR);
}

BOOL Fail(DWORD code) {
  SetLastError(code);
  return FALSE;
}

}  // namespace

BOOL CryptProtectData(const DATA_BLOB* in, LPCWSTR description, const DATA_BLOB* entropy, void*, void*, DWORD,
                      DATA_BLOB* out) {
  return platform::ApiBoundary<BOOL>(FALSE, [&]() -> BOOL {
    // Empty input is allowed, and its pointer may then be null.
    if (!in || !out || (in->cbData && !in->pbData) || in->cbData > kMaxBlob) return Fail(ERROR_INVALID_PARAMETER);
    unsigned char key[crypto_secretbox_KEYBYTES];
    if (!SealingKey(entropy, key)) return Fail(ERROR_ACCESS_DENIED);

    const size_t descBytes = WideBytes(description);
    // The leading 4 bytes hold the description's length in bytes, which marks where the data
    // begins. A 4-byte description and 10 data bytes give 18 here and, with the 16-byte MAC, a
    // blob of 28 + 16 + 18 = 62.
    std::vector<unsigned char> plain(4 + descBytes + in->cbData);
    const uint32_t d = uint32_t(descBytes);
    std::memcpy(plain.data(), &d, 4);
    if (descBytes) std::memcpy(plain.data() + 4, description, descBytes);
    if (in->cbData) std::memcpy(plain.data() + 4 + descBytes, in->pbData, in->cbData);

    const size_t total = kHeader + crypto_secretbox_MACBYTES + plain.size();
    auto* blob = static_cast<BYTE*>(LocalAlloc(LMEM_FIXED, total));
    if (!blob) {
      sodium_memzero(key, sizeof(key));
      sodium_memzero(plain.data(), plain.size());
      return Fail(ERROR_NOT_ENOUGH_MEMORY);
    }
    std::memcpy(blob, kMagic, sizeof(kMagic));
    unsigned char* nonce = blob + sizeof(kMagic);
    // A nonce must not repeat under one key, so each blob draws a new one; sealing the same data
    // twice gives different blobs.
    randombytes_buf(nonce, crypto_secretbox_NONCEBYTES);
    crypto_secretbox_easy(blob + kHeader, plain.data(), plain.size(), nonce, key);
    sodium_memzero(key, sizeof(key));
    sodium_memzero(plain.data(), plain.size());
    out->cbData = DWORD(total);
    out->pbData = blob;
    return TRUE;
  });
}

BOOL CryptUnprotectData(const DATA_BLOB* in, LPWSTR* description, const DATA_BLOB* entropy, void*, void*, DWORD,
                        DATA_BLOB* out) {
  return platform::ApiBoundary<BOOL>(FALSE, [&]() -> BOOL {
    if (!in || !out || (in->cbData && !in->pbData)) return Fail(ERROR_INVALID_PARAMETER);
    // The minimum is 28 + 16 + 4 = 48 bytes. Checking it first keeps memcmp within the input and
    // the size subtractions below from wrapping.
    if (in->cbData < kHeader + crypto_secretbox_MACBYTES + 4 || in->cbData > kMaxBlob + 4096 ||
        std::memcmp(in->pbData, kMagic, sizeof(kMagic)) != 0) {
      return Fail(ERROR_INVALID_DATA);
    }
    unsigned char key[crypto_secretbox_KEYBYTES];
    if (!SealingKey(entropy, key)) return Fail(ERROR_ACCESS_DENIED);

    const size_t cipherBytes = in->cbData - kHeader;
    std::vector<unsigned char> plain(cipherBytes - crypto_secretbox_MACBYTES);
    // Fails when the key or entropy differs or when nonce or ciphertext were altered; no plain
    // text is used before this check passes.
    const bool opened = crypto_secretbox_open_easy(plain.data(), in->pbData + kHeader, cipherBytes,
                                                   in->pbData + sizeof(kMagic), key) == 0;
    sodium_memzero(key, sizeof(key));
    if (!opened) return Fail(ERROR_INVALID_DATA);

    uint32_t descBytes = 0;
    std::memcpy(&descBytes, plain.data(), 4);
    // The length must fit in what follows the prefix and be whole characters, since it drives both
    // copies below.
    if (descBytes > plain.size() - 4 || descBytes % sizeof(WCHAR)) {
      sodium_memzero(plain.data(), plain.size());
      return Fail(ERROR_INVALID_DATA);
    }
    const size_t dataBytes = plain.size() - 4 - descBytes;
    auto* data = static_cast<BYTE*>(LocalAlloc(LMEM_FIXED, dataBytes));
    LPWSTR desc = nullptr;
    // The blob stores no terminator, so one extra character is allocated for it.
    if (description) desc = static_cast<LPWSTR>(LocalAlloc(LMEM_FIXED, descBytes + sizeof(WCHAR)));
    // Both allocations are settled before any output is written, so a failure leaves the caller's
    // variables unchanged.
    if (!data || (description && !desc)) {
      LocalFree(data);
      LocalFree(desc);
      sodium_memzero(plain.data(), plain.size());
      return Fail(ERROR_NOT_ENOUGH_MEMORY);
    }
    if (dataBytes) std::memcpy(data, plain.data() + 4 + descBytes, dataBytes);
    if (desc) {
      std::memcpy(desc, plain.data() + 4, descBytes);
      desc[descBytes / sizeof(WCHAR)] = 0;
      *description = desc;
    }
    sodium_memzero(plain.data(), plain.size());
    out->cbData = DWORD(dataBytes);
    out->pbData = data;
    return TRUE;
  });
}
