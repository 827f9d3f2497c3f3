/*
 * Local memory blocks come straight from malloc and return through free, with a zero-byte request
 * served as one byte.
 */
#include "platform/memory.h"

#include <cstdlib>
#include <cstring>

HLOCAL LocalAlloc(UINT flags, size_t bytes) {
  void* p = std::malloc(bytes ? bytes : 1);
  if (!p) {
    SetLastError(ERROR_NOT_ENOUGH_MEMORY);
    return nullptr;
  }
  if (flags & LMEM_ZEROINIT) std::memset(p, 0, bytes ? bytes : 1);
  return p;
}

HLOCAL LocalFree(HLOCAL mem) {
  std::free(mem);
  return nullptr;
}
