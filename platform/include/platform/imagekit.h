// The image kit: decodes BMP, JPEG and PNG pictures held in memory into
// 24-bit pixel rows, and writes such rows back out as BMP or PNG files for
// the tools that build skins.
//
// Pixel rows handed out and taken in: width x 3 bytes each (blue, green,
// red), every row padded with zero bytes to a multiple of 4, the bottom row
// of the picture first. The block is allocated with malloc; whoever receives
// it frees it with free (or hands it to an image record that does).
#pragma once

#include "platform/types.h"

// Format codes of the kit.
#define IMAGEKIT_FORMAT_BMP 0
#define IMAGEKIT_FORMAT_JPEG 1
#define IMAGEKIT_FORMAT_PNG 2

// Pictures wider or taller than this are refused before any pixel memory is
// taken.
#define IMAGEKIT_MAX_DIMENSION 4096

// Why the last call of this thread failed.
enum ImageKitError {
  IMAGEKIT_OK = 0,
  IMAGEKIT_ERROR_ARGUMENT = 1,     // null pointers or an unknown format code
  IMAGEKIT_ERROR_SIGNATURE = 2,    // the data is not of the named format
  IMAGEKIT_ERROR_TRUNCATED = 3,    // the data ends before the picture does
  IMAGEKIT_ERROR_CORRUPT = 4,      // the data contradicts itself
  IMAGEKIT_ERROR_UNSUPPORTED = 5,  // a valid variant this kit does not read
  IMAGEKIT_ERROR_TOO_LARGE = 6,    // a side is 0 or above IMAGEKIT_MAX_DIMENSION
  IMAGEKIT_ERROR_MEMORY = 7,
};

// Bytes in one padded 24-bit row of the given width.
DWORD ImageKitRowBytes(LONG width);

// Decodes size bytes at data as the picture format given. On success stores
// the malloc'd rows in *pixels and the picture's size, and returns TRUE. On
// failure returns FALSE and leaves *pixels null; ImageKitLastError says why.
BOOL ImageKitDecode(const void* data, DWORD size, DWORD format, BYTE** pixels, LONG* width, LONG* height);

// Encodes rows laid out as above into a file image of the given format (BMP or
// PNG), stored in a malloc'd block in *file with its length in *fileSize.
BOOL ImageKitEncode(const BYTE* pixels, LONG width, LONG height, DWORD format, BYTE** file, DWORD* fileSize);

// The reason of this thread's last failed call, IMAGEKIT_OK after a success.
ImageKitError ImageKitLastError(void);
