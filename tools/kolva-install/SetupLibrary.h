// The setup library and its four hooks, loaded by name as the device's
// installer loads them.
#pragma once

#include <string>

#include "installer/SetupHooks.h"
#include "platform/com.h"

class CSetupLibrary {
 public:
  CSetupLibrary() = default;
  CSetupLibrary(const CSetupLibrary&) = delete;
  CSetupLibrary& operator=(const CSetupLibrary&) = delete;
  ~CSetupLibrary();

  // False, with the reason, when the library or one of its hooks is missing.
  bool Load(const std::string& path, std::string* error);

  InstallInitHook installInit = nullptr;
  InstallExitHook installExit = nullptr;
  UninstallInitHook uninstallInit = nullptr;
  UninstallExitHook uninstallExit = nullptr;

 private:
  HMODULE module_ = nullptr;
};
