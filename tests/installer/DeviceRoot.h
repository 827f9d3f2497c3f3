// A fresh device root on the headless backend, on real time: the hooks
// wait for another process, which the virtual clock does not move.
#pragma once

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <string>

#include "platform/backend.h"
#include "platform/device.h"
#include "platform/time.h"

inline std::string FreshDeviceRoot(const char* name) {
  std::string pattern = std::string("/tmp/kolva-") + name + "-XXXXXX";
  char* made = mkdtemp(pattern.data());
  if (!made || !PlatformSetDeviceRoot(made) || !PlatformVideoSelect("headless")) return std::string();
  PlatformClockUseVirtual(FALSE);
  return made;
}
