/*
 * Turns one skin entry's stored bytes into a newly allocated block of 24-bit rows. DecodeSkinItem
 * unpacks packed data into a local buffer if needed, then copies rows, widens RGB565 pixels or
 * hands a picture to the image kit. Each route checks its input against the entry's width and
 * height before it hands out pixels.
 */
#include "framework/skin/SkinItemDecoder.h"

#include <cstdlib>
#include <cstring>

#include "framework/skin/ByteOrder.h"
#include "framework/skin/PackedBuffer.h"
#include "platform/imagekit.h"

namespace {

// The image kit's format code of each storage type, -1 for none.
constexpr int kKitFormat[skin::STORE_TYPE_COUNT] = {
    IMAGEKIT_FORMAT_BMP,
    IMAGEKIT_FORMAT_BMP,
    IMAGEKIT_FORMAT_PNG,
    IMAGEKIT_FORMAT_JPEG,
    -1,
    -1,
    IMAGEKIT_FORMAT_PNG,
    IMAGEKIT_FORMAT_JPEG,
    -1,
    -1,
    IMAGEKIT_FORMAT_PNG,
    IMAGEKIT_FORMAT_JPEG,
};

bool IsPacked(DWORD type) {
  return type == skin::STORE_BMP_PACKED || type == skin::STORE_RGB565_PACKED || type == skin::STORE_ROWS_PACKED;
}

SkinDecodeError ConvertRgb565(const SkinEntry& e, const BYTE* src, DWORD srcSize, BYTE** pixels) {
  const DWORD srcRow = skin::PaddedRow(e.width, 2);
  const DWORD dstRow = skin::PaddedRow(e.width, 3);
  // The 64-bit product cannot wrap before the comparison. Both row sizes include padding: width 5
  // reads 12 bytes per row and writes 16.
  if (static_cast<uint64_t>(srcRow) * e.height > srcSize) {
    return SKIN_DECODE_SHORT;
  }
  BYTE* out = static_cast<BYTE*>(calloc(e.height, dstRow));
  if (!out) {
    return SKIN_DECODE_MEMORY;
  }
  for (LONG y = 0; y < e.height; ++y) {
    const BYTE* s = src + static_cast<size_t>(srcRow) * y;
    BYTE* d = out + static_cast<size_t>(dstRow) * y;
    for (LONG x = 0; x < e.width; ++x, s += 2, d += 3) {
      const WORD p = ReadLe16(s);
      // Blue comes first, and the low bits of each channel stay zero, so 0xFFFF becomes F8, FC,
      // F8.
      d[0] = static_cast<BYTE>((p & 0x1F) << 3);
      d[1] = static_cast<BYTE>((p >> 3) & 0xFC);
      d[2] = static_cast<BYTE>((p >> 8) & 0xF8);
    }
  }
  *pixels = out;
  return SKIN_DECODE_OK;
}

SkinDecodeError DecodePicture(const SkinEntry& e, const BYTE* src, DWORD srcSize, int format, BYTE** pixels) {
  BYTE* bits = nullptr;
  LONG w = 0;
  LONG h = 0;
  if (!ImageKitDecode(src, srcSize, static_cast<DWORD>(format), &bits, &w, &h)) {
    return ImageKitLastError() == IMAGEKIT_ERROR_MEMORY ? SKIN_DECODE_MEMORY : SKIN_DECODE_PICTURE;
  }
  // Rows are measured from the entry (SkinDecodedSize), so a smaller picture would be read past
  // its end.
  if (w != e.width || h != e.height) {
    free(bits);
    return SKIN_DECODE_PICTURE_SIZE;
  }
  // The kit's bottom-up rows are used as they come: the pictures are stored
  // upside down.
  *pixels = bits;
  return SKIN_DECODE_OK;
}

}  // namespace

DWORD SkinDecodedSize(const SkinEntry& e) { return skin::PaddedRow(e.width, 3) * static_cast<DWORD>(e.height); }

// Drops the same low bits as ConvertRgb565, so a key converted here equals the decoded pixel's
// channels. Only the order differs, with red in the low byte: 0xF800 gives 0x000000F8, 0x001F
// gives 0x00F80000.
DWORD Rgb565ToColourRef(WORD p) {
  const DWORD b = (p & 0x1F) << 3;
  const DWORD g = (p >> 3) & 0xFC;
  const DWORD r = (p >> 8) & 0xF8;
  return r | (g << 8) | (b << 16);
}

SkinDecodeError DecodeSkinItem(const SkinEntry& e, BYTE** pixels) {
  *pixels = nullptr;
  if (e.storageType >= skin::STORE_TYPE_COUNT || e.storageType == skin::STORE_ROWS) {
    return SKIN_DECODE_TYPE;
  }
  if (!e.data) {
    return SKIN_DECODE_NO_DATA;
  }
  const BYTE* src = e.data;
  DWORD srcSize = e.dataSize;
  CPackedBuffer packed;
  if (IsPacked(e.storageType)) {
    if (!packed.Decompress(e.data, e.dataSize)) {
      return packed.GetError() == PACKED_ERROR_MEMORY ? SKIN_DECODE_MEMORY : SKIN_DECODE_UNPACK;
    }
    // Decompress returns 1 on a CRC mismatch too, so the status needs its own test.
    if (packed.GetStatus() == CPackedBuffer::STATUS_CRC_MISMATCH) {
      // Damaged pixels are worse than none: the item is not drawn at all.
      return SKIN_DECODE_CRC;
    }
    src = packed.GetData();
    srcSize = packed.GetSize();
  }
  SkinDecodeError result = SKIN_DECODE_OK;
  if (e.storageType == skin::STORE_ROWS_PACKED) {
    if (srcSize < SkinDecodedSize(e)) {
      result = SKIN_DECODE_SHORT;
    } else {
      // The unpacked bytes belong to packed, while the caller gets a malloc'd block of its own,
      // hence the copy. Bytes beyond the rows are ignored.
      BYTE* rows = static_cast<BYTE*>(malloc(SkinDecodedSize(e)));
      if (rows) {
        memcpy(rows, src, SkinDecodedSize(e));
        *pixels = rows;
      } else {
        result = SKIN_DECODE_MEMORY;
      }
    }
  } else if (e.storageType == skin::STORE_RGB565 || e.storageType == skin::STORE_RGB565_PACKED) {
    result = ConvertRgb565(e, src, srcSize, pixels);
  } else {
    // The -1 formats never get here: types 4, 5 and 9 took the branches above, and 8 was rejected
    // at the start.
    result = DecodePicture(e, src, srcSize, kKitFormat[e.storageType], pixels);
  }
  // src may point into this buffer, so it is freed only after the conversion.
  packed.FreeData();
  return result;
}

const char* SkinDecodeErrorText(SkinDecodeError error) {
  static const char* const kTexts[] = {
      "decoded",
      "no data",
      "storage type without decoding",
      "packed data damaged",
      "packed data fails its CRC-32",
      "data shorter than the item's rows",
      "picture cannot be decoded",
      "picture size differs from the entry's",
      "out of memory",
  };
  // The texts stand in the order of the enum's values. The unsigned cast also sends a negative
  // value to "unknown error".
  const unsigned i = static_cast<unsigned>(error);
  return i < sizeof(kTexts) / sizeof(kTexts[0]) ? kTexts[i] : "unknown error";
}
