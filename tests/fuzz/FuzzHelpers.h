// What several targets share: a private device root for the whole run.
#pragma once

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "platform/device.h"

// Makes and selects a fresh device root once; removed when the run ends.
inline const std::string& FuzzDeviceRoot() {
  static const std::string root = [] {
    // In memory where the host has it: the targets sync their writes.
    std::string pattern =
        std::filesystem::is_directory("/dev/shm") ? "/dev/shm/kolva-fuzz-XXXXXX" : "/tmp/kolva-fuzz-XXXXXX";
    std::string made = mkdtemp(pattern.data()) ? pattern : "/tmp/kolva-fuzz";
    PlatformSetDeviceRoot(made.c_str());
    static const std::string kept = made;
    atexit([] { std::filesystem::remove_all(kept); });
    return made;
  }();
  return root;
}
