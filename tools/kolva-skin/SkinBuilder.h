// Builds a skin container from manifest items and their PNG files.
#pragma once

#include <string>
#include <vector>

#include "Manifest.h"

// folder: where relative file names of the items start. On failure returns
// false with a message naming the item.
bool BuildSkin(const std::vector<ManifestItem>& items, const std::string& folder, std::vector<BYTE>* container,
               std::string* error);
