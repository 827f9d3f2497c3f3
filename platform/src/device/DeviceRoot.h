// The root's change counter, so that areas caching state of one root (the
// registry database) notice when tests or --device switch roots.
#pragma once

#include <string>

namespace platform {

unsigned DeviceRootGeneration();
// Creates a folder and its parents (mode 0700); false on failure.
bool MakeFolders(const std::string& path);

}  // namespace platform
