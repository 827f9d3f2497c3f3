// Entry points of the image kit: argument checks and format dispatch.
#include "imagekit/ImageKitInternal.h"

#include <cstdlib>

namespace imagekit {

// One value per thread, so decoding on a worker does not disturb the error another thread is about
// to read.
static thread_local ImageKitError g_lastError = IMAGEKIT_OK;

void SetError(ImageKitError error) { g_lastError = error; }

// Takes 64-bit values so that unsigned 32-bit sizes from a file arrive unchanged. Zero and
// negative sizes fail with the same error as oversized ones.
bool SizeAllowed(int64_t width, int64_t height) {
  if (width <= 0 || height <= 0 || width > IMAGEKIT_MAX_DIMENSION || height > IMAGEKIT_MAX_DIMENSION) {
    SetError(IMAGEKIT_ERROR_TOO_LARGE);
    return false;
  }
  return true;
}

BYTE* AllocateRows(LONG width, LONG height) {
  // calloc checks the product for overflow and also clears the padding bytes at the end of each
  // row.
  BYTE* rows = static_cast<BYTE*>(calloc(height, ImageKitRowBytes(width)));
  if (!rows) {
    SetError(IMAGEKIT_ERROR_MEMORY);
  }
  return rows;
}

}  // namespace imagekit

// Rounds up to a multiple of 4: width 5 needs 15 bytes and gets (15 + 3) & ~3 = 16.
DWORD ImageKitRowBytes(LONG width) { return (static_cast<DWORD>(width) * 3 + 3) & ~3u; }

BOOL ImageKitDecode(const void* data, DWORD size, DWORD format, BYTE** pixels, LONG* width, LONG* height) {
  if (pixels) {
    *pixels = nullptr;
  }
  if (!data || !pixels || !width || !height) {
    imagekit::SetError(IMAGEKIT_ERROR_ARGUMENT);
    return FALSE;
  }
  // Clears the error of an earlier call. The JPEG and PNG error paths fill in CORRUPT only while
  // the value is still OK, so a stale error would be reported instead.
  imagekit::SetError(IMAGEKIT_OK);
  const BYTE* bytes = static_cast<const BYTE*>(data);
  switch (format) {
    case IMAGEKIT_FORMAT_BMP:
      return imagekit::DecodeBmp(bytes, size, pixels, width, height);
    case IMAGEKIT_FORMAT_JPEG:
      return imagekit::DecodeJpeg(bytes, size, pixels, width, height);
    case IMAGEKIT_FORMAT_PNG:
      return imagekit::DecodePng(bytes, size, pixels, width, height);
    default:
      imagekit::SetError(IMAGEKIT_ERROR_ARGUMENT);
      return FALSE;
  }
}

BOOL ImageKitEncode(const BYTE* pixels, LONG width, LONG height, DWORD format, BYTE** file, DWORD* fileSize) {
  if (file) {
    *file = nullptr;
  }
  if (!pixels || !file || !fileSize) {
    imagekit::SetError(IMAGEKIT_ERROR_ARGUMENT);
    return FALSE;
  }
  if (!imagekit::SizeAllowed(width, height)) {
    return FALSE;
  }
  imagekit::SetError(IMAGEKIT_OK);
  switch (format) {
    case IMAGEKIT_FORMAT_BMP:
      return imagekit::EncodeBmp(pixels, width, height, file, fileSize);
    case IMAGEKIT_FORMAT_PNG:
      return imagekit::EncodePng(pixels, width, height, file, fileSize);
    default:
      // Encoding covers BMP and PNG only; JPEG ends up here.
      imagekit::SetError(IMAGEKIT_ERROR_UNSUPPORTED);
      return FALSE;
  }
}

ImageKitError ImageKitLastError(void) { return imagekit::g_lastError; }
