#include "framework/skin/Crc32.h"

#include <array>

#if defined(__x86_64__)
#include <immintrin.h>
#endif

namespace {

// Eight tables let the loop take eight bytes per step.
struct CrcTables {
  std::array<std::array<DWORD, 256>, 8> t;
  constexpr CrcTables() : t() {
    for (DWORD i = 0; i < 256; ++i) {
      DWORD c = i;
      for (int k = 0; k < 8; ++k) {
        c = (c & 1) ? (c >> 1) ^ 0xEDB88320u : c >> 1;
      }
      t[0][i] = c;
    }
    for (DWORD i = 0; i < 256; ++i) {
      // Entry t[k][i] carries byte i through k further zero bytes. The first of eight input bytes
      // has seven after it and so uses t[7], the last t[0].
      for (int k = 1; k < 8; ++k) {
        t[k][i] = (t[k - 1][i] >> 8) ^ t[0][t[k - 1][i] & 0xFF];
      }
    }
  }
};

constexpr CrcTables kTables;

// The running value (before the final inversion) over size bytes.
DWORD CrcBytes(DWORD crc, const BYTE* data, size_t size) {
  const auto& t = kTables.t;
  while (size >= 8) {
    DWORD lo = crc ^ (data[0] | (data[1] << 8) | (data[2] << 16) | (static_cast<DWORD>(data[3]) << 24));
    DWORD hi = data[4] | (data[5] << 8) | (data[6] << 16) | (static_cast<DWORD>(data[7]) << 24);
    crc = t[7][lo & 0xFF] ^ t[6][(lo >> 8) & 0xFF] ^ t[5][(lo >> 16) & 0xFF] ^ t[4][lo >> 24] ^ t[3][hi & 0xFF] ^
          t[2][(hi >> 8) & 0xFF] ^ t[1][(hi >> 16) & 0xFF] ^ t[0][hi >> 24];
    data += 8;
    size -= 8;
  }
  while (size--) {
    crc = (crc >> 8) ^ t[0][(crc ^ *data++) & 0xFF];
  }
  return crc;
}

#if defined(__x86_64__)
// Carry-less multiplication folds 64 bytes a step, then reduces the 128-bit
// remainder to 32 bits (Barrett). The constants are powers of x modulo the
// polynomial, bit-reflected: x^(4*128+32) and x^(4*128-32) for the 64-byte
// fold, x^(128+32) and x^(128-32) for the 16-byte fold, x^64, and the
// polynomial with its Barrett quotient. size is a multiple of 16, at least 64.
__attribute__((target("pclmul"))) __m128i Fold(__m128i x, __m128i k, __m128i next) {
  return _mm_xor_si128(_mm_xor_si128(_mm_clmulepi64_si128(x, k, 0x00), _mm_clmulepi64_si128(x, k, 0x11)), next);
}

__attribute__((target("pclmul,sse4.1"))) DWORD CrcFolded(DWORD crc, const BYTE* data, size_t size) {
  const __m128i k1k2 = _mm_set_epi64x(0x01c6e41596, 0x0154442bd4);
  const __m128i k3k4 = _mm_set_epi64x(0x00ccaa009e, 0x01751997d0);
  const __m128i k5 = _mm_set_epi64x(0, 0x0163cd6124);
  const __m128i poly = _mm_set_epi64x(0x01f7011641, 0x01db710641);
  const __m128i low32 = _mm_setr_epi32(~0, 0, ~0, 0);
  auto load = [](const BYTE* p) { return _mm_loadu_si128(reinterpret_cast<const __m128i*>(p)); };
  __m128i x1 = _mm_xor_si128(load(data), _mm_cvtsi32_si128(static_cast<int>(crc)));
  __m128i x2 = load(data + 16);
  __m128i x3 = load(data + 32);
  __m128i x4 = load(data + 48);
  data += 64;
  size -= 64;
  for (; size >= 64; data += 64, size -= 64) {
    x1 = Fold(x1, k1k2, load(data));
    x2 = Fold(x2, k1k2, load(data + 16));
    x3 = Fold(x3, k1k2, load(data + 32));
    x4 = Fold(x4, k1k2, load(data + 48));
  }
  x1 = Fold(x1, k3k4, x2);
  x1 = Fold(x1, k3k4, x3);
  x1 = Fold(x1, k3k4, x4);
  for (; size >= 16; data += 16, size -= 16) {
    x1 = Fold(x1, k3k4, load(data));
  }
  // 128 bits to 64, then to 32.
  __m128i x = _mm_xor_si128(_mm_srli_si128(x1, 8), _mm_clmulepi64_si128(x1, k3k4, 0x10));
  x = _mm_xor_si128(_mm_srli_si128(x, 4), _mm_clmulepi64_si128(_mm_and_si128(x, low32), k5, 0x00));
  __m128i q = _mm_clmulepi64_si128(_mm_and_si128(x, low32), poly, 0x10);
  q = _mm_clmulepi64_si128(_mm_and_si128(q, low32), poly, 0x00);
  return static_cast<DWORD>(_mm_extract_epi32(_mm_xor_si128(x, q), 1));
}

const bool kHasCarrylessMultiply = __builtin_cpu_supports("pclmul") && __builtin_cpu_supports("sse4.1");
#endif

}  // namespace

DWORD Crc32(const BYTE* data, size_t size) {
  DWORD crc = 0xFFFFFFFFu;
#if defined(__x86_64__)
  if (size >= 64 && kHasCarrylessMultiply) {
    const size_t folded = size & ~static_cast<size_t>(15);
    crc = CrcFolded(crc, data, folded);
    data += folded;
    size -= folded;
  }
#endif
  return CrcBytes(crc, data, size) ^ 0xFFFFFFFFu;
}
