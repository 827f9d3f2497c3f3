// Shared libraries through the dynamic loader. Handles given out are load
// bases; the loader's own handle is looked up again from the base.
#include <dlfcn.h>
#include <limits.h>
#include <link.h>
#include <stdlib.h>
#include <unistd.h>

#include <string>

#include "com/Utf8.h"
#include "platform/com.h"
#include "types/ApiBoundary.h"

using kolva_com::FromUtf8;
using kolva_com::ToUtf8;

namespace {

HMODULE BaseOf(void* handle);

HMODULE BaseOfProgram() {
  void* self = dlopen(nullptr, RTLD_NOW);
  HMODULE base = self ? BaseOf(self) : nullptr;
  if (self) dlclose(self);
  return base;
}

// The loader's handle of the module at this base, with one reference that
// the caller drops with dlclose; null when no library is loaded there.
void* LoaderHandle(HMODULE module, std::string* file) {
  Dl_info info{};
  if (!module || !dladdr(reinterpret_cast<const void*>(module), &info) || info.dli_fbase != (void*)module)
    return nullptr;
  void* handle = dlopen(info.dli_fname, RTLD_NOW | RTLD_NOLOAD);
  // The program's own name may not reopen; a null name means the program.
  if (!handle && BaseOfProgram() == module) handle = dlopen(nullptr, RTLD_NOW);
  if (file) *file = info.dli_fname ? info.dli_fname : "";
  return handle;
}

HMODULE BaseOf(void* handle) {
  struct link_map* map = nullptr;
  if (dlinfo(handle, RTLD_DI_LINKMAP, &map) != 0 || !map) return nullptr;
  Dl_info info{};
  if (!dladdr(map->l_ld, &info)) return nullptr;
  return reinterpret_cast<HMODULE>(info.dli_fbase);
}

std::string ProgramPath() {
  char buf[PATH_MAX];
  ssize_t n = readlink("/proc/self/exe", buf, sizeof buf - 1);
  if (n <= 0) return std::string();
  buf[n] = 0;
  return buf;
}

}  // namespace

HMODULE LoadLibraryW(LPCWSTR path) {
  return platform::ApiBoundary<HMODULE>(nullptr, [&]() -> HMODULE {
    if (!path || !path[0]) {
      SetLastError(ERROR_INVALID_PARAMETER);
      return nullptr;
    }
    void* handle = dlopen(ToUtf8(path).c_str(), RTLD_NOW | RTLD_LOCAL);
    HMODULE base = handle ? BaseOf(handle) : nullptr;
    if (!base) {
      if (handle) dlclose(handle);
      SetLastError(ERROR_FILE_NOT_FOUND);
    }
    return base;
  });
}

FARPROC GetProcAddress(HMODULE module, LPCSTR name) {
  if (!name) return nullptr;
  void* handle = LoaderHandle(module, nullptr);
  if (!handle) {
    SetLastError(ERROR_INVALID_HANDLE);
    return nullptr;
  }
  void* sym = dlsym(handle, name);
  dlclose(handle);
  if (!sym) SetLastError(ERROR_NOT_SUPPORTED);
  return reinterpret_cast<FARPROC>(sym);
}

BOOL FreeLibrary(HMODULE module) {
  void* handle = LoaderHandle(module, nullptr);
  if (!handle) return FALSE;
  dlclose(handle);  // the lookup's reference
  return dlclose(handle) == 0 ? TRUE : FALSE;
}

DWORD GetModuleFileNameW(HMODULE module, LPWSTR out, DWORD size) {
  return platform::ApiBoundary<DWORD>(0, [&]() -> DWORD {
    std::string path;
    if (module) {
      void* handle = LoaderHandle(module, &path);
      if (!handle) {
        SetLastError(ERROR_INVALID_HANDLE);
        return 0;
      }
      dlclose(handle);
    }
    if (path.empty() || path.find('/') == std::string::npos) path = ProgramPath();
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
  });
}
