/*
 * Computes the checksum from tables built at compile time, eight bytes per step and then the
 * remainder singly. Empty input gives 0.
 */
#include "framework/skin/Crc32.h"

#include <array>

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

}  // namespace

DWORD Crc32(const BYTE* data, size_t size) {
  DWORD crc = 0xFFFFFFFFu;
  const auto& t = kTables.t;
  while (size >= 8) {
    // Assembling the words from single bytes keeps the result independent of alignment and host
    // byte order.
    DWORD lo = crc ^ (data[0] | (data[1] << 8) | (data[2] << 16) | (static_cast<DWORD>(data[3]) << 24));
    DWORD hi = data[4] | (data[5] << 8) | (data[6] << 16) | (static_cast<DWORD>(data[7]) << 24);
    crc = t[7][lo & 0xFF] ^ t[6][(lo >> 8) & 0xFF] ^ t[5][(lo >> 16) & 0xFF] ^ t[4][lo >> 24] ^
          t[3][hi & 0xFF] ^ t[2][(hi >> 8) & 0xFF] ^ t[1][(hi >> 16) & 0xFF] ^ t[0][hi >> 24];
    data += 8;
    size -= 8;
  }
  while (size--) {
    crc = (crc >> 8) ^ t[0][(crc ^ *data++) & 0xFF];
  }
  return crc ^ 0xFFFFFFFFu;
}
