/*
 * Loads a shared library, looks up its four hooks by exported name and unloads it with the object,
 * so the hook pointers must not be used once the object is destroyed.
 */
#include "SetupLibrary.h"

#include "platform/strings.h"

namespace {

template <typename Hook>
bool Find(HMODULE module, const char* name, Hook* hook, std::string* error) {
  *hook = reinterpret_cast<Hook>(GetProcAddress(module, name));
  if (!*hook) *error = std::string("the setup library has no ") + name;
  return *hook != nullptr;
}

}  // namespace

CSetupLibrary::~CSetupLibrary() {
  if (module_) FreeLibrary(module_);
}

bool CSetupLibrary::Load(const std::string& path, std::string* error) {
  module_ = LoadLibraryW(Utf8ToWide(path).c_str());
  if (!module_) {
    *error = "cannot load the setup library " + path;
    return false;
  }
  // The chain stops at the first missing hook, so `error` names that one; the library stays loaded
  // until the destructor runs.
  return Find(module_, "Install_Init", &installInit, error) && Find(module_, "Install_Exit", &installExit, error) &&
         Find(module_, "Uninstall_Init", &uninstallInit, error) &&
         Find(module_, "Uninstall_Exit", &uninstallExit, error);
}
