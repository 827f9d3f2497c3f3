/*
 * Loads a COM server library, calls one of its two registration entry points by name and turns
 * each kind of failure into a message.
 */
#include "ServerRegistration.h"

#include <cstdio>
#include <cstring>

#include "platform/com.h"
#include "platform/strings.h"

bool CallServerRegistration(const std::string& library, bool unregister, std::string* error) {
  // A name without a folder means the file here, not a search of the
  // library path.
  std::string path = library.find('/') != std::string::npos ? library : "./" + library;
  HMODULE module = LoadLibraryW(Utf8ToWide(path).c_str());
  if (!module) {
    *error = "cannot load " + library;
    return false;
  }
  const char* entry = unregister ? "DllUnregisterServer" : "DllRegisterServer";
  LPFNREGISTERSERVER call = reinterpret_cast<LPFNREGISTERSERVER>(GetProcAddress(module, entry));
  if (!call) {
    *error = library + " has no " + entry;
    FreeLibrary(module);
    return false;
  }
  HRESULT hr = call();
  FreeLibrary(module);
  // Any code but S_OK counts as failure, even a success code such as S_FALSE, which is reported as
  // 0x00000001. The library is already unloaded here, so only the number is used.
  if (hr != S_OK) {
    char code[16];
    std::snprintf(code, sizeof code, "0x%08X", unsigned(hr));
    *error = std::string(entry) + " in " + library + " failed (" + code + ")";
    return false;
  }
  return true;
}
