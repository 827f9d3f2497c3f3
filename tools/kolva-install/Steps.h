// Installing and removing the game on the current device root, in the
// order of the device's cabinet installer: the setup library's first hook
// may cancel; then the files and registry values; then its last hook.
#pragma once

#include <string>

#include "ServiceAddress.h"
#include "SetupLibrary.h"

struct InstallSources {
  std::string deviceFiles;                  // a tree of device files to copy into the root
  std::string netrelay;                     // the transport server library to register
  const ServiceAddress* service = nullptr;  // the score service, when given
};

// 0 done, 1 cancelled or failed (the reason on standard error).
int InstallGame(const CSetupLibrary& setup, const InstallSources& sources);
int RemoveGame(const CSetupLibrary& setup, const std::string& netrelay);
