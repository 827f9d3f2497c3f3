// The unpacker on any bytes, and the packer's output on any bytes coming
// back unchanged.
#include <cstdlib>
#include <cstring>

#include "framework/skin/PackedBuffer.h"
#include "framework/skin/PackedEncoder.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  CPackedBuffer buffer;
  if (buffer.Decompress(data, static_cast<DWORD>(size)) && buffer.GetSize() > 0 && !buffer.GetData()) {
    abort();
  }
  buffer.FreeData();

  const std::vector<BYTE> packed = PackBytes(data, size);
  CPackedBuffer back;
  if (!back.Decompress(packed.data(), static_cast<DWORD>(packed.size())) || back.GetStatus() != 0 ||
      back.GetSize() != size || (size && memcmp(back.GetData(), data, size) != 0)) {
    abort();
  }
  back.FreeData();
  return 0;
}
