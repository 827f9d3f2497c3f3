/*
 * Starts the platform by setting the device folder, if one is given, before the video backend,
 * reporting the first failure on stderr and returning FALSE without trying the next step.
 */
#include <cstdio>

#include "platform/backend.h"
#include "platform/device.h"
#include "platform/entry.h"

BOOL PlatformStart(const char* deviceRoot, const char* video) {
  if (deviceRoot && !PlatformSetDeviceRoot(deviceRoot)) {
    fprintf(stderr, "kolva: cannot use the device folder %s\n", deviceRoot);
    return FALSE;
  }
  if (!PlatformVideoSelect(video)) {
    fprintf(stderr, "kolva: cannot start the %s video backend\n", video && video[0] ? video : "default");
    return FALSE;
  }
  return TRUE;
}

void PlatformFinish(void) { PlatformVideoShutdown(); }
