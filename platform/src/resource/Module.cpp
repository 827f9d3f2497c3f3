// Module handles: a module is known by its load base.
#include <dlfcn.h>
#include <link.h>

#include "platform/resource.h"

namespace {

int FirstObject(dl_phdr_info* info, size_t, void* out) {
  for (int i = 0; i < info->dlpi_phnum; ++i) {
    if (info->dlpi_phdr[i].p_type == PT_LOAD) {
      *static_cast<const void**>(out) = (const void*)(info->dlpi_addr + info->dlpi_phdr[i].p_vaddr);
      break;
    }
  }
  return 1;  // the first object listed is the program itself
}

}  // namespace

HMODULE PlatformModuleOf(const void* address) {
  Dl_info info;
  if (!address || !dladdr(address, &info) || !info.dli_fbase) return nullptr;
  return (HMODULE)info.dli_fbase;
}

HMODULE GetModuleHandleW(LPCWSTR name) {
  if (name) {
    // Modules are not looked up by name here; nothing of ours needs it.
    SetLastError(126);  // ERROR_MOD_NOT_FOUND
    return nullptr;
  }
  static const HMODULE program = [] {
    const void* first = nullptr;
    dl_iterate_phdr(FirstObject, &first);
    return PlatformModuleOf(first);
  }();
  return program;
}
