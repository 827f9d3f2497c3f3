// Turns a loaded script into one PNG file per item variant and a list of
// what was made (name, position, size, colour key, storage type, file).
#pragma once

#include <string>
#include <vector>

#include "Script.h"

namespace art {

struct RenderedItem {
  std::string name;
  int x = 0, y = 0, w = 0, h = 0;
  long key = -1;
  int store = 0;
  std::string file;
};

// A file name that is safe on every file system for any item name.
std::string FileNameFor(const std::string& itemName);

bool RenderScript(const Script& script, const std::string& outDir, std::vector<RenderedItem>& made,
                  std::string& error);

}  // namespace art
