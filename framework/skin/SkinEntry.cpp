/*
 * Converts a skin entry between its 116-byte stored form and SkinEntry, field by field at fixed
 * offsets. Both directions must use the same offsets. Reading rejects only an unterminated name;
 * dimensions, type and data range are left for the caller to check.
 */
#include "framework/skin/SkinEntry.h"

#include <cstring>

#include "framework/skin/ByteOrder.h"

bool ReadSkinEntry(const BYTE* b, SkinEntry* e) {
  const void* end = memchr(b, 0, skin::kNameSize);
  if (!end) {
    return false;
  }
  // Clearing first leaves zeros after the name, so stray bytes behind the stored terminator are
  // not carried over.
  memset(e->name, 0, sizeof(e->name));
  memcpy(e->name, b, static_cast<const BYTE*>(end) - b);
  e->width = static_cast<LONG>(ReadLe32(b + 64));
  e->height = static_cast<LONG>(ReadLe32(b + 68));
  e->data = nullptr;  // offset 72 is a pointer that means nothing outside the device
  e->dataOffset = ReadLe32(b + 76);
  e->storageType = ReadLe32(b + 80);
  e->flag = b[84];
  e->readWithContainer = b[85];
  e->decodeAtLoad = b[86];
  e->encoded = b[87];
  e->dataSize = ReadLe32(b + 88);
  e->colourKey = ReadLe32(b + 92);
  e->percent = ReadLe32(b + 96);
  e->x = static_cast<LONG>(ReadLe32(b + 100));
  e->y = static_cast<LONG>(ReadLe32(b + 104));
  e->extra = ReadLe32(b + 108);
  e->spare = ReadLe32(b + 112);
  return true;
}

void WriteSkinEntry(const SkinEntry& e, BYTE* b) {
  // Zeroing the whole entry also sets the pointer at offset 72 to 0. With at most 63 name bytes
  // copied, a terminator remains, which ReadSkinEntry requires.
  memset(b, 0, skin::kEntrySize);
  memcpy(b, e.name, strnlen(e.name, skin::kNameSize - 1));
  WriteLe32(b + 64, static_cast<DWORD>(e.width));
  WriteLe32(b + 68, static_cast<DWORD>(e.height));
  WriteLe32(b + 76, e.dataOffset);
  WriteLe32(b + 80, e.storageType);
  b[84] = e.flag;
  b[85] = e.readWithContainer;
  b[86] = e.decodeAtLoad;
  b[87] = e.encoded;
  WriteLe32(b + 88, e.dataSize);
  WriteLe32(b + 92, e.colourKey);
  WriteLe32(b + 96, e.percent);
  WriteLe32(b + 100, static_cast<DWORD>(e.x));
  WriteLe32(b + 104, static_cast<DWORD>(e.y));
  WriteLe32(b + 108, e.extra);
  WriteLe32(b + 112, e.spare);
}
