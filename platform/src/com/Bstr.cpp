// BSTR: a 32-bit byte length, then the UTF-16 units and a zero unit; the
// pointer handed out is the first unit.
#include <cstdlib>
#include <cstring>

#include "platform/com.h"

namespace {

// Longest string we hand out; keeps the byte count and the block size
// within 32 bits.
const UINT kMaxUnits = 0x3FFFFFF0u;

uint32_t* Header(BSTR text) { return reinterpret_cast<uint32_t*>(text) - 1; }

}  // namespace

BSTR SysAllocStringLen(const OLECHAR* text, UINT len) {
  if (len > kMaxUnits) return nullptr;
  size_t bytes = size_t(len) * sizeof(OLECHAR);
  void* block = std::malloc(sizeof(uint32_t) + bytes + sizeof(OLECHAR));
  if (!block) return nullptr;
  uint32_t* header = static_cast<uint32_t*>(block);
  *header = uint32_t(bytes);
  BSTR out = reinterpret_cast<BSTR>(header + 1);
  if (text)
    std::memcpy(out, text, bytes);
  else
    std::memset(out, 0, bytes);
  out[len] = 0;
  return out;
}

BSTR SysAllocString(const OLECHAR* text) {
  if (!text) return nullptr;
  UINT len = 0;
  while (text[len]) ++len;
  return SysAllocStringLen(text, len);
}

void SysFreeString(BSTR text) {
  if (text) std::free(Header(text));
}

UINT SysStringByteLen(BSTR text) { return text ? *Header(text) : 0; }

UINT SysStringLen(BSTR text) { return SysStringByteLen(text) / sizeof(OLECHAR); }
