// CoCreateInstance for in-process servers registered in the registry.
#include <map>
#include <mutex>
#include <string>

#include "platform/com.h"
#include "platform/registry.h"
#include "types/ApiBoundary.h"

namespace kolva_com {
bool ThreadInitialized();
}

namespace {

const DWORD kMaxPathUnits = 1024;

// Server libraries stay loaded once loaded: their objects and threads may
// outlive any one creation.
std::mutex g_libraryLock;
// Built on first use, so it does not depend on the order in which static objects are initialised.
// Hold g_libraryLock while using the map.
std::map<std::u16string, HMODULE>& LoadedServers() {
  static std::map<std::u16string, HMODULE> servers;
  return servers;
}

bool ServerPath(REFCLSID clsid, std::u16string* path) {
  // A GUID in braces takes 38 characters and a terminating zero, so 40 units are enough.
  WCHAR text[40];
  if (!StringFromGUID2(clsid, text, 40)) return false;
  std::u16string keyName = std::u16string(u"CLSID\\") + text + u"\\InprocServer32";
  HKEY key = nullptr;
  if (RegOpenKeyExW(HKEY_CLASSES_ROOT, keyName.c_str(), 0, KEY_READ, &key) != ERROR_SUCCESS) return false;
  // The query is offered one unit less than the array holds. The last unit stays zero and ends the
  // string even if the stored value has no terminator.
  WCHAR value[kMaxPathUnits + 1] = {};
  DWORD size = kMaxPathUnits * sizeof(WCHAR);
  DWORD type = 0;
  LONG rc = RegQueryValueExW(key, nullptr, nullptr, &type, reinterpret_cast<BYTE*>(value), &size);
  RegCloseKey(key);
  if (rc != ERROR_SUCCESS || (type != REG_SZ && type != REG_EXPAND_SZ) || !value[0]) return false;
  *path = value;
  return true;
}

HMODULE LoadServer(const std::u16string& path) {
  // Held during the load as well, so two threads asking for the same path cannot both load it.
  // Paths are compared exactly as spelled.
  std::lock_guard<std::mutex> hold(g_libraryLock);
  auto& servers = LoadedServers();
  auto it = servers.find(path);
  if (it != servers.end()) return it->second;
  HMODULE module = LoadLibraryW(path.c_str());
  // A failed load is not remembered, so a later call tries again.
  if (module) servers[path] = module;
  return module;
}

}  // namespace

// Goes from class id to registry path, library, class factory and finally object. Each step has
// its own error code, and after the null check *ppv is null until the factory fills it.
HRESULT CoCreateInstance(REFCLSID clsid, IUnknown* outer, DWORD clsctx, REFIID riid, void** ppv) {
  return platform::ApiBoundary<HRESULT>(E_OUTOFMEMORY, [&]() -> HRESULT {
    if (!ppv) return E_POINTER;
    *ppv = nullptr;
    if (!kolva_com::ThreadInitialized()) return CO_E_NOTINITIALIZED;
    std::u16string path;
    if (!(clsctx & CLSCTX_INPROC_SERVER) || !ServerPath(clsid, &path)) return REGDB_E_CLASSNOTREG;
    HMODULE module = LoadServer(path);
    if (!module) return CO_E_DLLNOTFOUND;
    LPFNGETCLASSOBJECT getClassObject =
        reinterpret_cast<LPFNGETCLASSOBJECT>(GetProcAddress(module, "DllGetClassObject"));
    if (!getClassObject) return CO_E_ERRORINDLL;
    IClassFactory* factory = nullptr;
    HRESULT hr = getClassObject(clsid, IID_IClassFactory, reinterpret_cast<void**>(&factory));
    // A server that reports success without giving a factory is turned into a failure here, before
    // the pointer is used.
    if (FAILED(hr) || !factory) return FAILED(hr) ? hr : E_UNEXPECTED;
    hr = factory->CreateInstance(outer, riid, ppv);
    // The factory is needed for this one creation only, so its reference is dropped whether or not
    // an object came out.
    factory->Release();
    return hr;
  });
}
