// PNG through libpng, reading from and writing to memory. libpng reports
// errors by longjmp, so the functions below keep every resource in plain
// variables that the error path can release.
#include "imagekit/ImageKitInternal.h"

#include <png.h>

#include <csetjmp>
#include <cstdlib>
#include <cstring>

namespace imagekit {
namespace {

// Decodes PNG bytes held in memory into 24-bit B, G, R rows stored bottom row first, and encodes
// such rows back into a PNG in memory. libpng pulls input through ReadFromMemory and pushes output
// through WriteToMemory, each working on a small cursor struct that lives on the stack of
// DecodePng or EncodePng. Failures inside libpng reach OnError, which jumps back to the setjmp
// branch of the running function, where buffers and libpng structs are released. The jump target
// must therefore be set before the first libpng call that can fail.
struct MemoryReader {
  const BYTE* data;
  size_t size;
  size_t pos;
};

void ReadFromMemory(png_structp png, png_bytep out, size_t length) {
  MemoryReader* r = static_cast<MemoryReader*>(png_get_io_ptr(png));
  // Since pos never exceeds size, the subtraction cannot wrap, whereas pos + length could. With
  // size 100 and pos 90, a request for 12 fails because only 10 bytes remain.
  if (length > r->size - r->pos) {
    SetError(IMAGEKIT_ERROR_TRUNCATED);
    // png_error does not return, so the copy below runs only when enough input is left.
    png_error(png, "truncated");
  }
  memcpy(out, r->data + r->pos, length);
  r->pos += length;
}

struct MemoryWriter {
  BYTE* data;
  size_t size;
  size_t capacity;
};

void WriteToMemory(png_structp png, png_bytep in, size_t length) {
  MemoryWriter* w = static_cast<MemoryWriter*>(png_get_io_ptr(png));
  if (length > w->capacity - w->size) {
    size_t capacity = w->capacity ? w->capacity : 4096;
    // Doubles until the free part holds the new bytes: with capacity 4096, size 4000 and length
    // 5000, 8192 leaves only 4192 free, so the loop settles on 16384.
    while (length > capacity - w->size) {
      capacity *= 2;
    }
    // The result goes into a separate variable because a failed realloc leaves the old block
    // allocated; w->data still points to it and the error path frees it.
    BYTE* grown = static_cast<BYTE*>(realloc(w->data, capacity));
    if (!grown) {
      SetError(IMAGEKIT_ERROR_MEMORY);
      png_error(png, "out of memory");
    }
    w->data = grown;
    w->capacity = capacity;
  }
  memcpy(w->data + w->size, in, length);
  w->size += length;
}

void FlushNothing(png_structp) {}

void OnError(png_structp png, png_const_charp) {
  // An error already recorded, such as truncated input from ReadFromMemory, is more precise and
  // stays.
  if (ImageKitLastError() == IMAGEKIT_OK) {
    SetError(IMAGEKIT_ERROR_CORRUPT);
  }
  png_longjmp(png, 1);
}

void OnWarning(png_structp, png_const_charp) {}

}  // namespace

BOOL DecodePng(const BYTE* data, DWORD size, BYTE** pixels, LONG* width, LONG* height) {
  if (size < 8 || png_sig_cmp(data, 0, 8) != 0) {
    SetError(IMAGEKIT_ERROR_SIGNATURE);
    return FALSE;
  }
  // The header chunk comes first; its size is checked before libpng starts.
  if (size >= 24 && memcmp(data + 12, "IHDR", 4) == 0 &&
      !SizeAllowed(png_get_uint_32(data + 16), png_get_uint_32(data + 20))) {
    return FALSE;
  }
  png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, OnError, OnWarning);
  if (!png) {
    SetError(IMAGEKIT_ERROR_MEMORY);
    return FALSE;
  }
  png_infop info = png_create_info_struct(png);
  MemoryReader reader = {data, size, 0};
  // Volatile because both pointers change after setjmp; without it their values after a longjmp
  // would be indeterminate and the frees below could miss the buffers.
  BYTE* volatile out = nullptr;
  png_bytep* volatile rowPointers = nullptr;
  // A null info short-circuits the test, so setjmp is not run and the branch serves as plain
  // cleanup.
  if (!info || setjmp(png_jmpbuf(png))) {
    if (!info) {
      SetError(IMAGEKIT_ERROR_MEMORY);
    }
    free(out);
    free(rowPointers);
    png_destroy_read_struct(&png, info ? &info : nullptr, nullptr);
    return FALSE;
  }
  png_set_read_fn(png, &reader, ReadFromMemory);
  png_set_user_limits(png, IMAGEKIT_MAX_DIMENSION, IMAGEKIT_MAX_DIMENSION);
  png_read_info(png, info);

  png_uint_32 w = 0;
  png_uint_32 h = 0;
  int bitDepth = 0;
  int colourType = 0;
  png_get_IHDR(png, info, &w, &h, &bitDepth, &colourType, nullptr, nullptr, nullptr);
  if (!SizeAllowed(w, h)) {
    // This jumps straight to the cleanup branch without passing through OnError.
    png_longjmp(png, 1);
  }
  // Everything becomes 8-bit B, G, R; alpha is dropped, as the skins key
  // their transparency by colour.
  png_set_expand(png);
  png_set_strip_16(png);
  png_set_strip_alpha(png);
  if (colourType == PNG_COLOR_TYPE_GRAY || colourType == PNG_COLOR_TYPE_GRAY_ALPHA) {
    png_set_gray_to_rgb(png);
  }
  png_set_bgr(png);
  png_set_interlace_handling(png);
  // Applies the requested transformations to info, so the row size checked next describes the
  // converted rows, not the stored ones.
  png_read_update_info(png, info);
  // A row must be exactly three bytes per pixel, 15 for a width of 5, or png_read_image would not
  // match the buffer layout.
  if (png_get_rowbytes(png, info) != static_cast<size_t>(w) * 3) {
    SetError(IMAGEKIT_ERROR_UNSUPPORTED);
    png_longjmp(png, 1);
  }

  out = AllocateRows(w, h);
  rowPointers = static_cast<png_bytep*>(malloc(sizeof(png_bytep) * h));
  if (!out || !rowPointers) {
    SetError(IMAGEKIT_ERROR_MEMORY);
    png_longjmp(png, 1);
  }
  const DWORD stride = ImageKitRowBytes(w);
  for (png_uint_32 y = 0; y < h; ++y) {
    rowPointers[y] = out + static_cast<size_t>(stride) * (h - 1 - y);  // bottom row first
  }
  png_read_image(png, rowPointers);
  // Reads on to the end chunk, so a file cut off after its last pixel row still fails.
  png_read_end(png, nullptr);

  free(rowPointers);
  png_destroy_read_struct(&png, &info, nullptr);
  *pixels = out;
  *width = static_cast<LONG>(w);
  *height = static_cast<LONG>(h);
  return TRUE;
}

BOOL EncodePng(const BYTE* pixels, LONG width, LONG height, BYTE** file, DWORD* fileSize) {
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, OnError, OnWarning);
  if (!png) {
    SetError(IMAGEKIT_ERROR_MEMORY);
    return FALSE;
  }
  png_infop info = png_create_info_struct(png);
  MemoryWriter writer = {nullptr, 0, 0};
  png_bytep* volatile rowPointers = nullptr;
  if (!info || setjmp(png_jmpbuf(png))) {
    // Every failure that lands here is reported as a memory error, replacing what OnError
    // recorded.
    SetError(IMAGEKIT_ERROR_MEMORY);
    free(writer.data);
    free(rowPointers);
    png_destroy_write_struct(&png, info ? &info : nullptr);
    return FALSE;
  }
  png_set_write_fn(png, &writer, WriteToMemory, FlushNothing);
  png_set_IHDR(png, info, width, height, 8, PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
               PNG_FILTER_TYPE_DEFAULT);
  rowPointers = static_cast<png_bytep*>(malloc(sizeof(png_bytep) * height));
  if (!rowPointers) {
    png_longjmp(png, 1);
  }
  const DWORD stride = ImageKitRowBytes(width);
  for (LONG y = 0; y < height; ++y) {
    // Mirrors the decoder's row order: with height 3, PNG row 0 comes from offset stride * 2, the
    // last stored row.
    rowPointers[y] = const_cast<BYTE*>(pixels) + static_cast<size_t>(stride) * (height - 1 - y);
  }
  png_set_rows(png, info, rowPointers);
  png_write_png(png, info, PNG_TRANSFORM_BGR, nullptr);
  free(rowPointers);
  png_destroy_write_struct(&png, &info);
  *file = writer.data;
  *fileSize = static_cast<DWORD>(writer.size);
  return TRUE;
}

}  // namespace imagekit
