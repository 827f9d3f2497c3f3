/*
 * Builds the skin container in memory: a header, a table of entries, then the data of the items in
 * the same order. BuildSkin sorts the items and has MakeItem read and decode each file, fill its
 * entry and produce its stored bytes, with StoreRows converting the pictures that are not
 * verbatim. Offsets are given out once the sizes of all the data are known, and only then is the
 * caller's container written. The first item that fails ends the build and leaves that container
 * as it was.
 */
#include "SkinBuilder.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

#include "FileIo.h"
#include "framework/skin/ByteOrder.h"
#include "framework/skin/PackedEncoder.h"
#include "framework/skin/SkinItemDecoder.h"
#include "platform/imagekit.h"

// Tables below are laid out by hand.
// clang-format off

namespace {

bool IsPacked(DWORD t) { return t == skin::STORE_BMP_PACKED || t == skin::STORE_RGB565_PACKED || t == skin::STORE_ROWS_PACKED; }
bool IsRgb565(DWORD t) { return t == skin::STORE_RGB565 || t == skin::STORE_RGB565_PACKED; }

// The image kit's format of a verbatim file for each storage type, -1 for
// types whose data is rows rather than a picture file.
constexpr int kFileFormat[skin::STORE_TYPE_COUNT] = {
    IMAGEKIT_FORMAT_BMP, IMAGEKIT_FORMAT_BMP, IMAGEKIT_FORMAT_PNG, IMAGEKIT_FORMAT_JPEG,
    -1, -1, IMAGEKIT_FORMAT_PNG, IMAGEKIT_FORMAT_JPEG,
    -1, -1, IMAGEKIT_FORMAT_PNG, IMAGEKIT_FORMAT_JPEG,
};

// Takes blue, green, red and keeps the top 5, 6 and 5 bits, with red highest: red 255, green 128,
// blue 0 gives 0xF800 | 0x0400 = 0xFC00.
WORD ToRgb565(const BYTE* bgr) { return static_cast<WORD>(((bgr[2] & 0xF8) << 8) | ((bgr[1] & 0xFC) << 3) | (bgr[0] >> 3)); }

// The stored form of one picture given as padded 24-bit rows, top row first.
bool StoreRows(const ManifestItem& item, const BYTE* rows, LONG w, LONG h, std::vector<BYTE>* stored,
               std::string* error) {
  const DWORD rowBytes = skin::PaddedRow(w, 3);
  std::vector<BYTE> raw;
  switch (item.type) {
    case skin::STORE_ROWS:
    case skin::STORE_ROWS_PACKED:
      raw.assign(rows, rows + static_cast<size_t>(rowBytes) * h);
      break;
    case skin::STORE_RGB565:
    case skin::STORE_RGB565_PACKED: {
      const DWORD outRow = skin::PaddedRow(w, 2);
      // Filled with zeros first, so the padding at the end of each row has a fixed value and equal
      // pictures give equal bytes.
      raw.assign(static_cast<size_t>(outRow) * h, 0);
      for (LONG y = 0; y < h; ++y) {
        for (LONG x = 0; x < w; ++x) {
          WriteLe16(&raw[static_cast<size_t>(outRow) * y + 2 * x], ToRgb565(rows + static_cast<size_t>(rowBytes) * y + 3 * x));
        }
      }
      break;
    }
    default: {
      // Pictures are stored upside down: our top-first rows go to the kit as
      // its bottom-up rows.
      const int format = kFileFormat[item.type];
      if (format == IMAGEKIT_FORMAT_JPEG) {
        *error = "JPEG types take their file as stored: add verbatim=1";
        return false;
      }
      BYTE* file = nullptr;
      DWORD fileSize = 0;
      if (!ImageKitEncode(rows, w, h, static_cast<DWORD>(format), &file, &fileSize)) {
        *error = "cannot encode the picture";
        return false;
      }
      // The encoder's buffer is ours to free once its bytes are copied.
      raw.assign(file, file + fileSize);
      free(file);
      break;
    }
  }
  *stored = IsPacked(item.type) ? PackBytes(raw.data(), raw.size()) : raw;
  return true;
}

bool MakeItem(const ManifestItem& item, const std::string& folder, SkinEntry* entry, std::vector<BYTE>* stored,
              std::string* error) {
  // The two parts are joined without a separator, so a folder that is not empty must end in '/'.
  const std::string path = !item.file.empty() && item.file[0] == '/' ? item.file : folder + item.file;
  std::vector<BYTE> file;
  if (!ReadWholeFile(path, &file)) {
    *error = "cannot read " + path;
    return false;
  }
  BYTE* pixels = nullptr;
  LONG w = 0;
  LONG h = 0;
  // An item that is not verbatim must be a PNG, whatever its storage type; a verbatim file must
  // already have the format of its type.
  const int format = item.verbatim ? kFileFormat[item.type] : IMAGEKIT_FORMAT_PNG;
  if (format < 0) {
    *error = "verbatim=1 needs a picture type (0-3, 6, 7, 10, 11)";
    return false;
  }
  // Verbatim files are decoded too, because the entry needs their width and height and a file of
  // the wrong kind should fail here.
  if (!ImageKitDecode(file.data(), static_cast<DWORD>(file.size()), static_cast<DWORD>(format), &pixels, &w, &h)) {
    *error = path + " is not a picture the kit reads";
    return false;
  }
  bool ok = true;
  if (item.verbatim) {
    *stored = IsPacked(item.type) ? PackBytes(file.data(), file.size()) : file;
  } else {
    // The kit hands out bottom-up rows; the stored forms start at the top.
    const DWORD rowBytes = ImageKitRowBytes(w);
    // StoreRows steps through this buffer by PaddedRow(w, 3), so that must equal the kit's row
    // size. With h = 3, row 0 is copied from the kit's row 2.
    std::vector<BYTE> top(static_cast<size_t>(rowBytes) * h);
    for (LONG y = 0; y < h; ++y) {
      memcpy(&top[static_cast<size_t>(rowBytes) * y], pixels + static_cast<size_t>(rowBytes) * (h - 1 - y), rowBytes);
    }
    ok = StoreRows(item, top.data(), w, h, stored, error);
  }
  free(pixels);
  if (!ok) {
    return false;
  }
  // Clearing the entry first leaves zeros after the name, which is copied without a terminator.
  memset(entry, 0, sizeof(*entry));
  memcpy(entry->name, item.name.data(), item.name.size());
  entry->width = w;
  entry->height = h;
  entry->storageType = item.type;
  entry->flag = item.flag;
  entry->readWithContainer = item.read;
  entry->decodeAtLoad = item.decode;
  entry->encoded = item.type == skin::STORE_ROWS ? 0 : 1;
  // Plain rows record a size of 0 although their bytes are stored as well; their length follows
  // from width and height. BuildSkin therefore places the data by the vector's size, not by this
  // field.
  entry->dataSize = item.type == skin::STORE_ROWS ? 0 : static_cast<DWORD>(stored->size());
  entry->colourKey = item.key;
  // The key must be in the pixels' own format. 255,128,0 arrives as 0x0080FF, is taken apart into
  // blue 0, green 128, red 255 and becomes 0xFC00. For other types the 24-bit value stays.
  if (item.keyIsRgb && IsRgb565(item.type)) {
    const BYTE bgr[3] = {static_cast<BYTE>(item.key >> 16), static_cast<BYTE>(item.key >> 8), static_cast<BYTE>(item.key)};
    entry->colourKey = ToRgb565(bgr);
  }
  entry->percent = item.percent;
  entry->x = item.x;
  entry->y = item.y;
  entry->extra = item.extra;
  entry->spare = item.spare;
  return true;
}

}  // namespace

bool BuildSkin(const std::vector<ManifestItem>& items, const std::string& folder, std::vector<BYTE>* container,
               std::string* error) {
  // Entries go in ascending order of their names; items of one name keep the
  // manifest's order, so the last of them is the one a loader keeps.
  std::vector<const ManifestItem*> order;
  for (const ManifestItem& item : items) {
    order.push_back(&item);
  }
  // Names compare byte by byte, so "B" comes before "a". The sort must be stable to keep equal
  // names in manifest order.
  std::stable_sort(order.begin(), order.end(),
                   [](const ManifestItem* a, const ManifestItem* b) { return a->name < b->name; });

  std::vector<SkinEntry> entries(order.size());
  std::vector<std::vector<BYTE>> data(order.size());
  for (size_t i = 0; i < order.size(); ++i) {
    std::string why;
    if (!MakeItem(*order[i], folder, &entries[i], &data[i], &why)) {
      *error = "line " + std::to_string(order[i]->line) + " (" + order[i]->name + "): " + why;
      return false;
    }
  }
  // Summed in 64 bits so that the check below sees the true total; dataOffset itself has only 32
  // bits.
  const uint64_t headerBytes = skin::kHeaderSize + static_cast<uint64_t>(skin::kEntrySize) * entries.size();
  uint64_t offset = headerBytes;
  for (size_t i = 0; i < entries.size(); ++i) {
    if (offset + data[i].size() > 0xFFFFFFFFull) {
      *error = "container larger than 4 GB";
      return false;
    }
    // Offsets count from the start of the container, and the data is packed without gaps: after
    // 100 bytes at headerBytes the next item starts at headerBytes + 100.
    entries[i].dataOffset = static_cast<DWORD>(offset);
    offset += data[i].size();
  }
  container->assign(static_cast<size_t>(offset), 0);
  BYTE* out = container->data();
  WriteLe16(out, skin::kMagic);
  WriteLe16(out + 2, skin::kVersion);
  WriteLe32(out + 4, 0);
  WriteLe32(out + 8, static_cast<DWORD>(entries.size()));
  for (size_t i = 0; i < entries.size(); ++i) {
    WriteSkinEntry(entries[i], out + skin::kHeaderSize + skin::kEntrySize * i);
    // An empty vector may hand out a null pointer, which memcpy must not be given even for zero
    // bytes.
    if (!data[i].empty()) {
      memcpy(out + entries[i].dataOffset, data[i].data(), data[i].size());
    }
  }
  return true;
}
// clang-format on
