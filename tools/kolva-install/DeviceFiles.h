// Copying a host folder's tree into the device root, file by file through
// the device's own calls, so every path stays below the root.
#pragma once

#include <string>

#include "platform/types.h"

struct CopyFailures {
  unsigned folders = 0;
  unsigned files = 0;
};

// Each file below `source` lands at the same place below the device root,
// replacing what is there; the folders on the way are made.
CopyFailures CopyIntoDevice(const std::string& source);

// A device folder, made when missing; false when it cannot be.
bool MakeDeviceFolder(const WCHAR* path);
