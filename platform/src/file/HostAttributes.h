// The device's attributes of a host entry.
#pragma once

#include <sys/stat.h>

#include <string>

#include "platform/types.h"

namespace platform {

// Folder, read-only, hidden (a name starting with a dot, the host's own
// convention) and reparse point (a link, never followed to decide it; its
// other attributes are those of what it leads to, when it leads anywhere).
// FILE_ATTRIBUTE_NORMAL when none applies. False when the entry is missing;
// st then holds nothing, else the target's status (the link's own when it
// leads nowhere).
bool HostAttributes(const std::string& hostPath, DWORD* attributes, struct stat* st);

}  // namespace platform
