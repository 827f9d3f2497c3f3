// Saving the frame buffer as a PNG file for the test driver.
#include <png.h>

#include <cstdio>
#include <vector>

#include "platform/display.h"

namespace {
// Closes the file on every way out of the function, the failure returns included.
struct FileCloser {
  FILE* f;
  ~FileCloser() {
    if (f) fclose(f);
  }
};
}  // namespace

BOOL PlatformDisplaySavePng(const char* hostPath) {
  if (!hostPath || !hostPath[0]) return FALSE;
  FileCloser file{fopen(hostPath, "wb")};
  if (!file.f) return FALSE;
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  if (!png) return FALSE;
  png_infop info = png_create_info_struct(png);
  if (!info) {
    png_destroy_write_struct(&png, nullptr);
    return FALSE;
  }
  // Allocated before setjmp, so that a jump back from libpng skips no constructor and the return
  // below still frees it.
  std::vector<png_byte> row(KOLVA_DISPLAY_WIDTH * 3);
  const WORD* pixels = PlatformDisplayPixels();
  // libpng reports an error by jumping back to this point, where setjmp then returns nonzero. What
  // was already written stays on disk.
  if (setjmp(png_jmpbuf(png))) {
    png_destroy_write_struct(&png, &info);
    return FALSE;
  }
  png_init_io(png, file.f);
  png_set_IHDR(png, info, KOLVA_DISPLAY_WIDTH, KOLVA_DISPLAY_HEIGHT, 8, PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE,
               PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  png_write_info(png, info);
  for (int y = 0; y < KOLVA_DISPLAY_HEIGHT; ++y) {
    for (int x = 0; x < KOLVA_DISPLAY_WIDTH; ++x) {
      WORD p = pixels[y * KOLVA_DISPLAY_WIDTH + x];
      // Widen each channel so that full intensity stays 255.
      int r = (p >> 11) & 0x1F, g = (p >> 5) & 0x3F, b = p & 0x1F;
      // The top bits are repeated in the empty low ones: 31 gives 248 | 7 = 255, and 16 gives 128
      // | 4 = 132.
      row[x * 3 + 0] = static_cast<png_byte>((r << 3) | (r >> 2));
      // Green has six bits, hence the other shifts: 63 gives 252 | 3 = 255.
      row[x * 3 + 1] = static_cast<png_byte>((g << 2) | (g >> 4));
      row[x * 3 + 2] = static_cast<png_byte>((b << 3) | (b >> 2));
    }
    png_write_row(png, row.data());
  }
  png_write_end(png, nullptr);
  png_destroy_write_struct(&png, &info);
  return TRUE;
}
