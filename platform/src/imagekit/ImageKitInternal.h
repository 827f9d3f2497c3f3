// Shared between the image kit's format readers and writers.
#pragma once

#include "platform/imagekit.h"

namespace imagekit {

void SetError(ImageKitError error);

// Checks a picture size against the kit's cap; sets the error when it fails.
bool SizeAllowed(int64_t width, int64_t height);

// A zeroed block of height padded rows, or null with the error set.
BYTE* AllocateRows(LONG width, LONG height);

BOOL DecodeBmp(const BYTE* data, DWORD size, BYTE** pixels, LONG* width, LONG* height);
BOOL DecodePng(const BYTE* data, DWORD size, BYTE** pixels, LONG* width, LONG* height);
BOOL DecodeJpeg(const BYTE* data, DWORD size, BYTE** pixels, LONG* width, LONG* height);
BOOL EncodeBmp(const BYTE* pixels, LONG width, LONG height, BYTE** file, DWORD* fileSize);
BOOL EncodePng(const BYTE* pixels, LONG width, LONG height, BYTE** file, DWORD* fileSize);

}  // namespace imagekit
