// The image kit on any bytes, in each of its formats.
#include <cstdlib>

#include "platform/imagekit.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  for (DWORD format = 0; format < 3; ++format) {
    BYTE* pixels = nullptr;
    LONG w = 0;
    LONG h = 0;
    if (ImageKitDecode(data, static_cast<DWORD>(size), format, &pixels, &w, &h)) {
      volatile BYTE last = pixels[ImageKitRowBytes(w) * h - 1];
      (void)last;
      free(pixels);
    }
  }
  return 0;
}
