// Turns a skin item's stored data into its decoded form: rows of width x 3
// bytes (blue, green, red), each padded to a multiple of 4, top row first.
#pragma once

#include "framework/skin/SkinEntry.h"

enum SkinDecodeError {
  SKIN_DECODE_OK = 0,
  SKIN_DECODE_NO_DATA = 1,       // the entry holds no data
  SKIN_DECODE_TYPE = 2,          // a storage type that has no decoding (8) or is unknown
  SKIN_DECODE_UNPACK = 3,        // the packed-data decoder failed
  SKIN_DECODE_CRC = 4,           // unpacked, but the CRC-32 differs
  SKIN_DECODE_SHORT = 5,         // fewer bytes than the item's rows need
  SKIN_DECODE_PICTURE = 6,       // the image kit could not decode the picture
  SKIN_DECODE_PICTURE_SIZE = 7,  // the picture's size differs from the entry's
  SKIN_DECODE_MEMORY = 8,
};

// Bytes of the item's decoded rows.
DWORD SkinDecodedSize(const SkinEntry& entry);

// Converts one RGB565 value to a COLORREF, the low bits of each channel zero.
DWORD Rgb565ToColourRef(WORD p);

// Decodes entry's data (entry.dataSize bytes) into a new malloc'd block of
// SkinDecodedSize bytes in *pixels. The entry itself is not changed.
SkinDecodeError DecodeSkinItem(const SkinEntry& entry, BYTE** pixels);

const char* SkinDecodeErrorText(SkinDecodeError error);
