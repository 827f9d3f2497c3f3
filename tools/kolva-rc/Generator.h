// Writes the C++ source that embeds the resources (with the assembler's
// .incbin, which copies multi-megabyte files without the compiler parsing
// them) and registers the module's table when the module loads.
#pragma once

#include <string>
#include <vector>

#include "Manifest.h"

struct RcInput {
  std::string path;  // absolute
  unsigned long long size = 0;
  long long mtime = 0;
};

// `files` holds the resolved input of every resource, in manifest order.
std::string GenerateSource(const RcManifest& manifest, const std::vector<RcInput>& files,
                           const std::string& symbolPrefix, const std::string& manifestPath);
