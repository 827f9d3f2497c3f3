// Our own BMP reader and writer: uncompressed pictures of 1, 4, 8, 16, 24 and
// 32 bits per pixel, with palettes or bit-field masks. Every field is read
// from the bytes and checked against the file's length before it is used.
#include "imagekit/ImageKitInternal.h"

#include <cstdlib>
#include <cstring>

namespace imagekit {
namespace {

constexpr DWORD kFileHeaderSize = 14;
constexpr DWORD kCoreHeaderSize = 12;
constexpr DWORD kInfoHeaderSize = 40;
constexpr DWORD kCompressionRgb = 0;
constexpr DWORD kCompressionBitfields = 3;

uint32_t Read16(const BYTE* p) { return p[0] | (p[1] << 8); }
// The top byte is widened before the shift, because shifting it by 24 as an int could reach the
// sign bit.
uint32_t Read32(const BYTE* p) { return p[0] | (p[1] << 8) | (p[2] << 16) | (static_cast<uint32_t>(p[3]) << 24); }
void Write16(BYTE* p, uint32_t v) {
  p[0] = v & 0xFF;
  p[1] = (v >> 8) & 0xFF;
}
void Write32(BYTE* p, uint32_t v) {
  Write16(p, v);
  Write16(p + 2, v >> 16);
}

// One channel of a bit-field pixel: where its bits sit and how many there are.
struct Channel {
  uint32_t mask = 0;
  int shift = 0;
  int bits = 0;
};

// Finds the lowest set bit and the length of the run that starts there: 0xF800 gives shift 11 and
// 5 bits.
Channel MakeChannel(uint32_t mask) {
  Channel c;
  c.mask = mask;
  // Without this return the shift loop would find no set bit to stop at. Zero bits make Extract
  // return 0.
  if (mask == 0) {
    return c;
  }
  while (!((mask >> c.shift) & 1)) {
    ++c.shift;
  }
  while (c.shift + c.bits < 32 && ((mask >> (c.shift + c.bits)) & 1)) {
    ++c.bits;
  }
  return c;
}

BYTE Extract(const Channel& c, uint32_t pixel) {
  if (c.bits == 0) {
    return 0;
  }
  uint32_t v = (pixel & c.mask) >> c.shift;
  if (c.bits >= 8) {
    // Wider channels keep their top eight bits: 1023 in a 10-bit channel becomes 1023 >> 2 = 255.
    return static_cast<BYTE>(v >> (c.bits - 8));
  }
  // Scale the few bits to eight, so that full scale stays 255.
  uint32_t max = (1u << c.bits) - 1;
  // Adding max / 2 rounds to the nearest value. For 5 bits, 16 gives (4080 + 15) / 31 = 132 and 31
  // gives 255.
  return static_cast<BYTE>((v * 255 + max / 2) / max);
}

struct Header {
  int64_t width = 0;
  int64_t height = 0;  // negative: rows stored top row first
  uint32_t bitCount = 0;
  uint32_t compression = 0;
  uint32_t headerSize = 0;
  uint32_t paletteEntrySize = 4;
  uint32_t paletteCount = 0;
  uint32_t masks[3] = {0, 0, 0};
};

// Fills h from the headers and rejects combinations that DecodeBmp does not handle; on false the
// error has been set. The order of the checks matters, since each read relies on a length proved
// before it.
bool ReadHeader(const BYTE* data, DWORD size, Header* h) {
  if (size < kFileHeaderSize + 4) {
    SetError(size >= 2 && data[0] == 'B' && data[1] == 'M' ? IMAGEKIT_ERROR_TRUNCATED : IMAGEKIT_ERROR_SIGNATURE);
    return false;
  }
  if (data[0] != 'B' || data[1] != 'M') {
    SetError(IMAGEKIT_ERROR_SIGNATURE);
    return false;
  }
  h->headerSize = Read32(data + kFileHeaderSize);
  if (h->headerSize != kCoreHeaderSize && h->headerSize < kInfoHeaderSize) {
    SetError(IMAGEKIT_ERROR_CORRUPT);
    return false;
  }
  // Summed in 64 bits, since a header size near 4 GB would wrap in 32.
  if (static_cast<uint64_t>(kFileHeaderSize) + h->headerSize > size) {
    SetError(IMAGEKIT_ERROR_TRUNCATED);
    return false;
  }
  const BYTE* info = data + kFileHeaderSize;
  if (h->headerSize == kCoreHeaderSize) {
    h->width = Read16(info + 4);
    h->height = Read16(info + 6);
    h->bitCount = Read16(info + 10);
    h->paletteEntrySize = 3;
  } else {
    // Signed here, unlike the 16-bit sizes of the core header, so a negative height can mark
    // top-down rows.
    h->width = static_cast<int32_t>(Read32(info + 4));
    h->height = static_cast<int32_t>(Read32(info + 8));
    h->bitCount = Read16(info + 14);
    h->compression = Read32(info + 16);
    h->paletteCount = Read32(info + 32);
    if (h->compression == kCompressionBitfields) {
      // Offset 40 holds the masks in both layouts: right behind a 40-byte header, or inside a
      // header of at least 52 bytes, which the length check above already covers.
      const BYTE* masks = info + kInfoHeaderSize;
      if (h->headerSize == kInfoHeaderSize) {
        // The masks follow a plain info header.
        if (static_cast<uint64_t>(kFileHeaderSize) + kInfoHeaderSize + 12 > size) {
          SetError(IMAGEKIT_ERROR_TRUNCATED);
          return false;
        }
      } else if (h->headerSize < kInfoHeaderSize + 12) {
        SetError(IMAGEKIT_ERROR_CORRUPT);
        return false;
      }
      for (int i = 0; i < 3; ++i) {
        h->masks[i] = Read32(masks + 4 * i);
      }
    }
  }
  if (h->compression != kCompressionRgb && h->compression != kCompressionBitfields) {
    SetError(IMAGEKIT_ERROR_UNSUPPORTED);
    return false;
  }
  switch (h->bitCount) {
    case 1:
    case 4:
    case 8:
    case 24:
      if (h->compression != kCompressionRgb) {
        SetError(IMAGEKIT_ERROR_CORRUPT);
        return false;
      }
      break;
    case 16:
      // Without explicit masks, 16-bit pixels hold five bits per channel and leave the top bit
      // unused.
      if (h->compression == kCompressionRgb) {
        h->masks[0] = 0x7C00;
        h->masks[1] = 0x03E0;
        h->masks[2] = 0x001F;
      }
      break;
    case 32:
      if (h->compression == kCompressionRgb) {
        h->masks[0] = 0xFF0000;
        h->masks[1] = 0xFF00;
        h->masks[2] = 0xFF;
      }
      break;
    default:
      SetError(IMAGEKIT_ERROR_UNSUPPORTED);
      return false;
  }
  // In 64 bits even a height of -2147483648 can be negated.
  int64_t rows = h->height < 0 ? -h->height : h->height;
  return SizeAllowed(h->width, rows);
}

}  // namespace

// Produces 24-bit rows in blue, green, red order with the bottom row first, whichever way the file
// stores them. The three outputs are written only on success, and the caller then owns the block.
BOOL DecodeBmp(const BYTE* data, DWORD size, BYTE** pixels, LONG* width, LONG* height) {
  Header h;
  if (!ReadHeader(data, size, &h)) {
    return FALSE;
  }
  const LONG w = static_cast<LONG>(h.width);
  const LONG rows = static_cast<LONG>(h.height < 0 ? -h.height : h.height);
  const bool topDown = h.height < 0;

  // The palette: missing entries stay black rather than reading past it.
  BYTE palette[256][3] = {};
  if (h.bitCount <= 8) {
    // A count of 0 means the full table, so 4 bits give 16 entries. With a 40-byte header these
    // take 64 bytes from offset 54, so the file needs at least 118.
    uint32_t count = h.paletteCount ? h.paletteCount : (1u << h.bitCount);
    if (count > 256) {
      count = 256;
    }
    uint64_t start = kFileHeaderSize + static_cast<uint64_t>(h.headerSize);
    if (start + static_cast<uint64_t>(count) * h.paletteEntrySize > size) {
      SetError(IMAGEKIT_ERROR_TRUNCATED);
      return FALSE;
    }
    for (uint32_t i = 0; i < count; ++i) {
      const BYTE* e = data + start + i * h.paletteEntrySize;
      memcpy(palette[i], e, 3);
    }
  }

  const uint64_t offBits = Read32(data + 10);
  // Rows are padded to whole 32-bit units: 5 pixels at 24 bits are 120 bits, giving 16 bytes.
  const uint64_t srcStride = ((static_cast<uint64_t>(w) * h.bitCount + 31) / 32) * 4;
  // offBits is compared first so that size - offBits cannot wrap.
  if (offBits > size || srcStride * rows > size - offBits) {
    SetError(IMAGEKIT_ERROR_TRUNCATED);
    return FALSE;
  }
  BYTE* out = AllocateRows(w, rows);
  if (!out) {
    return FALSE;
  }
  const DWORD dstStride = ImageKitRowBytes(w);
  const Channel red = MakeChannel(h.masks[0]);
  const Channel green = MakeChannel(h.masks[1]);
  const Channel blue = MakeChannel(h.masks[2]);
  for (LONG y = 0; y < rows; ++y) {
    const BYTE* src = data + offBits + srcStride * y;
    // Output row 0 is the bottom row, so a top-down file is flipped: of 3 rows, source row 0 goes
    // to row 2.
    BYTE* dst = out + static_cast<size_t>(dstStride) * (topDown ? rows - 1 - y : y);
    for (LONG x = 0; x < w; ++x, dst += 3) {
      switch (h.bitCount) {
        case 1:
        case 4:
        case 8: {
          uint32_t bitPos = static_cast<uint32_t>(x) * h.bitCount;
          // The leftmost pixel sits in the highest bits. At 4 bits, x = 3 gives bitPos 12: byte 1,
          // shift 0, the low half.
          uint32_t index = (src[bitPos / 8] >> (8 - h.bitCount - bitPos % 8)) & ((1u << h.bitCount) - 1);
          memcpy(dst, palette[index], 3);
          break;
        }
        case 24:
          memcpy(dst, src + 3 * x, 3);
          break;
        default: {
          uint32_t p = h.bitCount == 16 ? Read16(src + 2 * x) : Read32(src + 4 * x);
          dst[0] = Extract(blue, p);
          dst[1] = Extract(green, p);
          dst[2] = Extract(red, p);
          break;
        }
      }
    }
  }
  *pixels = out;
  *width = w;
  *height = rows;
  return TRUE;
}

BOOL EncodeBmp(const BYTE* pixels, LONG width, LONG height, BYTE** file, DWORD* fileSize) {
  const DWORD stride = ImageKitRowBytes(width);
  const DWORD imageSize = stride * static_cast<DWORD>(height);
  const DWORD total = kFileHeaderSize + kInfoHeaderSize + imageSize;
  // Zeroed, so header fields not written below, such as the compression, read as 0.
  BYTE* out = static_cast<BYTE*>(calloc(1, total));
  if (!out) {
    SetError(IMAGEKIT_ERROR_MEMORY);
    return FALSE;
  }
  out[0] = 'B';
  out[1] = 'M';
  Write32(out + 2, total);
  Write32(out + 10, kFileHeaderSize + kInfoHeaderSize);
  BYTE* info = out + kFileHeaderSize;
  Write32(info, kInfoHeaderSize);
  Write32(info + 4, static_cast<uint32_t>(width));
  // A positive height declares the rows as bottom-up, matching the order of pixels.
  Write32(info + 8, static_cast<uint32_t>(height));
  Write16(info + 12, 1);
  Write16(info + 14, 24);
  Write32(info + 20, imageSize);
  // Our rows are already a BMP's: bottom row first, padded to 4 bytes.
  memcpy(out + kFileHeaderSize + kInfoHeaderSize, pixels, imageSize);
  *file = out;
  *fileSize = total;
  return TRUE;
}

}  // namespace imagekit
