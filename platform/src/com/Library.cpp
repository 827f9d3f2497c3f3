// Shared libraries through the dynamic loader.
#include <dlfcn.h>
#include <limits.h>
#include <link.h>
#include <stdlib.h>
#include <unistd.h>

#include <string>

#include "com/Utf8.h"
#include "platform/com.h"

using kolva_com::FromUtf8;
using kolva_com::ToUtf8;

namespace {

HMODULE ToModule(void* handle) { return reinterpret_cast<HMODULE>(handle); }
void* ToHandle(HMODULE module) { return reinterpret_cast<void*>(module); }

std::string ProgramPath() {
  char buf[PATH_MAX];
  ssize_t n = readlink("/proc/self/exe", buf, sizeof buf - 1);
  if (n <= 0) return std::string();
  buf[n] = 0;
  return buf;
}

}  // namespace

HMODULE LoadLibraryW(LPCWSTR path) {
  if (!path || !path[0]) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return nullptr;
  }
  void* handle = dlopen(ToUtf8(path).c_str(), RTLD_NOW | RTLD_LOCAL);
  if (!handle) SetLastError(ERROR_FILE_NOT_FOUND);
  return ToModule(handle);
}

FARPROC GetProcAddress(HMODULE module, LPCSTR name) {
  if (!module || !name) return nullptr;
  void* sym = dlsym(ToHandle(module), name);
  if (!sym) SetLastError(ERROR_NOT_SUPPORTED);
  return reinterpret_cast<FARPROC>(sym);
}

BOOL FreeLibrary(HMODULE module) {
  if (!module) return FALSE;
  return dlclose(ToHandle(module)) == 0 ? TRUE : FALSE;
}

BOOL GetModuleHandleExW(DWORD flags, LPCWSTR name, HMODULE* module) {
  if (!module) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return FALSE;
  }
  *module = nullptr;
  std::string file;
  if (flags & GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS) {
    Dl_info info{};
    if (!name || !dladdr(reinterpret_cast<const void*>(name), &info) || !info.dli_fname) {
      SetLastError(ERROR_INVALID_HANDLE);
      return FALSE;
    }
    file = info.dli_fname;
  } else if (name) {
    file = ToUtf8(name);
  }
  void* handle = file.empty() || file == ProgramPath() ? dlopen(nullptr, RTLD_NOW)
                                                       : dlopen(file.c_str(), RTLD_NOW | RTLD_NOLOAD);
  if (!handle) handle = dlopen(nullptr, RTLD_NOW);  // the program itself
  if (!handle) {
    SetLastError(ERROR_FILE_NOT_FOUND);
    return FALSE;
  }
  // The loader keeps one reference for as long as the library is loaded.
  if (flags & GET_MODULE_HANDLE_EX_FLAG_UNCHANGED_REFCOUNT) dlclose(handle);
  *module = ToModule(handle);
  return TRUE;
}

DWORD GetModuleFileNameW(HMODULE module, LPWSTR out, DWORD size) {
  std::string path;
  if (module) {
    struct link_map* map = nullptr;
    if (dlinfo(ToHandle(module), RTLD_DI_LINKMAP, &map) != 0 || !map) {
      SetLastError(ERROR_INVALID_HANDLE);
      return 0;
    }
    path = map->l_name ? map->l_name : "";
  }
  if (path.empty()) path = ProgramPath();
  char resolved[PATH_MAX];
  if (realpath(path.c_str(), resolved)) path = resolved;
  std::u16string wide = FromUtf8(path.c_str());
  if (!out || wide.empty() || wide.size() + 1 > size) {
    SetLastError(wide.empty() ? ERROR_INVALID_HANDLE : ERROR_INSUFFICIENT_BUFFER);
    return 0;
  }
  wide.copy(out, wide.size());
  out[wide.size()] = 0;
  return DWORD(wide.size());
}
