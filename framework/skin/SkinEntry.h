// One item of a skin container: the 116-byte entry as stored, and the
// in-memory record the skin keeps per item. The stored form holds a 4-byte
// data pointer that is not pointer-sized here, so entries are read and written
// field by field, never by casting the bytes.
#pragma once

#include <cstddef>

#include "platform/types.h"

namespace skin {

constexpr WORD kMagic = 0x4453;  // "SD"
constexpr WORD kVersion = 1;
constexpr DWORD kHeaderSize = 12;
constexpr DWORD kEntrySize = 116;
constexpr DWORD kNameSize = 64;
constexpr DWORD kNoColourKey = 0xFFFFFFFFu;
constexpr LONG kMaxDimension = 4096;
constexpr DWORD kExtraLimit = 31;  // the value at offset 108 is 0 to 31

// Storage types of an item's data.
enum StorageType : DWORD {
  STORE_BMP = 0,
  STORE_BMP_PACKED = 1,
  STORE_PNG = 2,
  STORE_JPEG = 3,
  STORE_RGB565 = 4,
  STORE_RGB565_PACKED = 5,
  STORE_PNG_FLIPPED = 6,
  STORE_JPEG_FLIPPED = 7,
  STORE_ROWS = 8,
  STORE_ROWS_PACKED = 9,
  STORE_PNG_ALT = 10,
  STORE_JPEG_ALT = 11,
  STORE_TYPE_COUNT = 12,
};

// Bytes of one padded row of width pixels at the given bytes per pixel.
inline DWORD PaddedRow(LONG width, DWORD bytesPerPixel) {
  return (static_cast<DWORD>(width) * bytesPerPixel + 3) & ~3u;
}

}  // namespace skin

struct SkinEntry {
  char name[skin::kNameSize];
  LONG width;
  LONG height;
  BYTE* data;  // null in the resource; the item's bytes once loaded
  DWORD dataOffset;
  DWORD storageType;
  BYTE flag;  // 1 in the game's containers; not read
  BYTE readWithContainer;
  BYTE decodeAtLoad;
  BYTE encoded;  // 1 while the data is still in its stored form
  DWORD dataSize;
  DWORD colourKey;  // COLORREF, or 0xFFFFFFFF for none
  DWORD percent;    // 100 in the game's containers; not read
  LONG x;
  LONG y;
  DWORD extra;  // 0 to 31; not read otherwise
  DWORD spare;  // not read
};

// Reads the entry at bytes (kEntrySize of them). The name is cut at its first
// zero byte; false when there is none within its 64 bytes.
bool ReadSkinEntry(const BYTE* bytes, SkinEntry* entry);

// Writes entry as stored, the data pointer as 0.
void WriteSkinEntry(const SkinEntry& entry, BYTE* bytes);
