// A skin container from any bytes: loading, then every getter on every item.
#include "framework/skin/Skin.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  for (BYTE defer = 0; defer < 2; ++defer) {
    CSkin skin;
    skin.SetDeferDecode(defer);
    skin.LoadFromMemory(data, static_cast<DWORD>(size));
    for (const auto& entry : skin.GetEntries()) {
      const char* name = entry.first.c_str();
      LONG w = 0;
      LONG h = 0;
      const BYTE* rows = skin.GetItemPixels(name, &w, &h);
      if (rows) {
        // Touch the last byte of the rows the item claims.
        const size_t bytes = static_cast<size_t>((w * 3 + 3) & ~3) * h;
        volatile BYTE last = rows[bytes - 1];
        (void)last;
      }
      DWORD key;
      POINT at;
      skin.GetItemColourKey(name, &key);
      skin.GetItemPosition(name, &at);
    }
  }
  return 0;
}
