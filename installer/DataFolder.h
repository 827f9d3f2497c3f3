// The data folder that the maker's games share on the device.
#pragma once

#include "platform/types.h"

inline constexpr const WCHAR* kFamilyDataFolder = u"\\Application Data\\Ludora";

// Deletes every file and link directly in the folder (links themselves,
// never what they lead to), then the folder when that left it empty.
// Sub-folders and what cannot be deleted stay. A folder that is itself a
// link is left alone: what it leads to is not the family's folder.
void ClearFamilyDataFolder();
