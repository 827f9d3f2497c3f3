/*
 * Loads a skin container into a map of named items and serves their pixels, colour keys and
 * positions. LoadFromMemory first reads and checks the entries, then copies each item's data into
 * its own heap block, so the caller's buffer is not needed afterwards. Decoding replaces that
 * block with pixel rows, either during the load or on the first request. Cached images borrow the
 * entry's block, so a new load invalidates all pixel and image pointers handed out before.
 */
#include "framework/skin/Skin.h"

#include <cstdlib>
#include <cstring>
#include <new>
#include <vector>

#include "framework/gfx/RasterImage.h"
#include "framework/skin/ByteOrder.h"
#include "framework/skin/SkinItemDecoder.h"

namespace {

bool IsRgb565(DWORD type) { return type == skin::STORE_RGB565 || type == skin::STORE_RGB565_PACKED; }

}  // namespace

CSkin::CSkin()
    : header{0, 0, 0, 0},
      progressCallback(nullptr),
      deferDecode(0),
      skipped(0),
      resourceId(0),
      resourceModule(nullptr) {
  filePath[0] = 0;
}

CSkin::~CSkin() { Clear(); }

void CSkin::Clear() {
  // The images' pixels are the entries': take them away before freeing.
  for (auto& [name, image] : images) {
    image->ExchangePixels(nullptr);
    image->FreePixels();
    delete image;
  }
  images.clear();
  for (auto& [name, entry] : entries) {
    free(entry.data);
    entry.data = nullptr;
  }
  entries.clear();
  decodeErrors.clear();
}

int CSkin::SetProgressCallback(SkinProgressCallback callback) {
  progressCallback = callback;
  return callback != nullptr;
}

void CSkin::SetFilePath(const WCHAR* path) {
  int i = 0;
  for (; path && path[i] && i < kMaxPath; ++i) {
    filePath[i] = path[i];
  }
  filePath[i] = 0;
}

void CSkin::Report(int kind, const SkinEntry* entry, uint64_t index) const {
  if (!progressCallback) {
    return;
  }
  // The index runs from 0 to count - 1, so with 5 entries index 2 gives 2 * 100 / 4 = 50. A count
  // of 0 or 1 would divide by zero and reports 100 instead.
  const uint64_t last = header.count > 1 ? header.count - 1 : 0;
  const int percent = last ? static_cast<int>(index * 100 / last) : 100;
  progressCallback(kind, entry, percent);
}

bool CSkin::EntryFits(const SkinEntry& e, DWORD containerSize) const {
  // The 4096 limit also keeps the row and image sizes computed from these dimensions well inside
  // 32 bits.
  if (e.width <= 0 || e.height <= 0 || e.width > skin::kMaxDimension || e.height > skin::kMaxDimension) {
    return false;
  }
  if (e.storageType >= skin::STORE_TYPE_COUNT) {
    return false;
  }
  uint64_t stored = e.dataSize;
  // Plain rows take their size from the dimensions and ignore dataSize. Unpacked RGB565 must hold
  // every padded row: width 3 and height 2 need 8 * 2 = 16 bytes.
  if (e.storageType == skin::STORE_ROWS) {
    stored = SkinDecodedSize(e);
  } else if (e.storageType == skin::STORE_RGB565 &&
             stored < static_cast<uint64_t>(skin::PaddedRow(e.width, 2)) * e.height) {
    return false;
  }
  // Data already marked decoded is handed out as rows: it must hold them all.
  if (e.encoded == 0 && e.storageType != skin::STORE_ROWS && stored < SkinDecodedSize(e)) {
    return false;
  }
  // Offsets count from the start of the container; the 64-bit sum keeps a huge offset from
  // wrapping round to a small one.
  return static_cast<uint64_t>(e.dataOffset) + stored <= containerSize;
}

int CSkin::LoadFromMemory(const BYTE* bytes, DWORD size) {
  Clear();
  header = {0, 0, 0, 0};
  skipped = 0;
  if (!bytes || size < skin::kHeaderSize) {
    return 0;
  }
  Header h = {ReadLe16(bytes), ReadLe16(bytes + 2), ReadLe32(bytes + 4), ReadLe32(bytes + 8)};
  if (h.magic != skin::kMagic || h.version != skin::kVersion) {
    return 0;
  }
  header = h;

  // Entries that lie past the end of the container are not there to read.
  const uint64_t room = (size - skin::kHeaderSize) / skin::kEntrySize;
  // A 360-byte container has room for (360 - 12) / 116 = 3 entries, so a header count of 5 starts
  // with 2 skipped.
  const uint64_t present = header.count < room ? header.count : room;
  skipped = static_cast<DWORD>(header.count - present);
  for (uint64_t i = 0; i < present; ++i) {
    SkinEntry e;
    if (!ReadSkinEntry(bytes + skin::kHeaderSize + i * skin::kEntrySize, &e) || !EntryFits(e, size)) {
      ++skipped;
      continue;
    }
    if (e.extra > skin::kExtraLimit) {
      e.extra = 0;
    }
    // The stored key of the RGB565 types is an RGB565 value; everyone asks for
    // a COLORREF, so it becomes one here rather than only once decoded.
    if (IsRgb565(e.storageType) && e.colourKey != skin::kNoColourKey) {
      e.colourKey = Rgb565ToColourRef(static_cast<WORD>(e.colourKey & 0xFFFF));
    }
    Report(0, &e, i);
    // A later entry with the same name replaces the earlier one without counting as skipped. No
    // data is allocated yet, so nothing is lost by overwriting.
    entries[e.name] = e;
  }

  uint64_t j = 0;
  std::vector<std::string> failed;
  for (auto& [name, e] : entries) {
    DWORD stored = e.dataSize;
    if (e.storageType == skin::STORE_ROWS) {
      stored = SkinDecodedSize(e);
      e.dataSize = 0;
    }
    // At least one byte is requested, so a null result means a failed allocation and not an empty
    // item.
    e.data = static_cast<BYTE*>(malloc(stored ? stored : 1));
    if (!e.data) {
      failed.push_back(name);
      ++j;
      continue;
    }
    memcpy(e.data, bytes + e.dataOffset, stored);
    Report(2, &e, j);
    if (!deferDecode && e.encoded == 1 && e.decodeAtLoad == 1) {
      Report(5, &e, j);
      // DecodeItem changes the entry in place and neither adds nor removes one, so this loop's
      // iterator stays valid. A failure is recorded in decodeErrors but does not fail the load.
      DecodeItem(name.c_str());
    }
    ++j;
  }
  // Erasing waits until here because removing the current entry inside the loop would invalidate
  // its iterator.
  for (const std::string& name : failed) {
    entries.erase(name);
    ++skipped;
  }
  return 1;
}

int CSkin::DecodeItem(const char* name) {
  auto it = entries.find(name);
  if (it == entries.end()) {
    return 0;
  }
  SkinEntry& e = it->second;
  if (e.storageType == skin::STORE_ROWS) {
    return 0;
  }
  if (e.encoded == 0) {
    return 1;
  }
  BYTE* pixels = nullptr;
  const SkinDecodeError error = DecodeSkinItem(e, &pixels);
  if (error != SKIN_DECODE_OK) {
    decodeErrors[it->first] = error;
    return 0;
  }
  decodeErrors.erase(it->first);
  // The stored form is released only after decoding succeeded; a failed item keeps it and is tried
  // again on the next request. Clearing encoded makes later calls return early, so the pixel
  // pointer then stays the same until Clear.
  free(e.data);
  e.data = pixels;
  e.dataSize = SkinDecodedSize(e);
  e.encoded = 0;
  return 1;
}

BYTE* CSkin::GetItemPixels(const char* name, LONG* width, LONG* height) {
  auto it = entries.find(name);
  if (it == entries.end()) {
    return nullptr;
  }
  const SkinEntry& e = it->second;
  if (width) {
    *width = e.width;
  }
  if (height) {
    *height = e.height;
  }
  // Plain rows need no decoding, and DecodeItem returns 0 for them, so they must bypass it. Width
  // and height are already filled in even if decoding fails.
  if (e.storageType != skin::STORE_ROWS && !DecodeItem(name)) {
    return nullptr;
  }
  return e.data;
}

CRasterImage* CSkin::GetImage(const char* name) {
  auto cached = images.find(name);
  if (cached != images.end()) {
    return cached->second;
  }
  LONG width = 0;
  LONG height = 0;
  BYTE* pixels = GetItemPixels(name, &width, &height);
  if (!pixels) {
    return nullptr;
  }
  CRasterImage* image = new (std::nothrow) CRasterImage(nullptr, CRasterImage::kHeap, 0, 0, 3, 1);
  if (!image) {
    return nullptr;
  }
  // The image shares the entry's block, which is why Clear detaches the pixels before deleting the
  // image.
  image->AttachPixels(pixels, CRasterImage::kHeap, width, height, 3, 1);
  image->UpdateStride();
  images[name] = image;
  return image;
}

// Returns 1 for any existing item, even one whose key is kNoColourKey; for an unknown name key is
// left untouched.
int CSkin::GetItemColourKey(const char* name, DWORD* key) const {
  auto it = entries.find(name);
  if (it == entries.end()) {
    return 0;
  }
  *key = it->second.colourKey;
  return 1;
}

int CSkin::GetItemPosition(const char* name, POINT* position) const {
  auto it = entries.find(name);
  if (it == entries.end()) {
    return 0;
  }
  position->x = it->second.x;
  position->y = it->second.y;
  return 1;
}

int CSkin::GetDecodeError(const char* name) const {
  auto it = decodeErrors.find(name);
  return it == decodeErrors.end() ? 0 : it->second;
}
