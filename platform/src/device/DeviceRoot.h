// The root's change counter, so that areas caching state of one root (the
// registry database) notice when tests or --device switch roots.
#pragma once

#include <string>

#include "platform/types.h"

namespace platform {

unsigned DeviceRootGeneration();
// Creates a folder and its parents (mode 0700); false on failure.
bool MakeFolders(const std::string& path);
// As PlatformMapDevicePath, except that a link as the last component may lead
// anywhere or nowhere: for calls that act on the entry itself, never through
// it (deleting it).
bool MapDeviceEntry(LPCWSTR devicePath, std::string* hostPath);

}  // namespace platform
