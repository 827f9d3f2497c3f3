/*
 * Brings the platform up in order: device folder, video, then audio. The first failure is printed
 * to stderr and ends the start; PlatformFinish shuts down video.
 */
#include <cstdio>

#include "platform/audio.h"
#include "platform/backend.h"
#include "platform/device.h"
#include "platform/entry.h"

BOOL PlatformStart(const char* deviceRoot, const char* video) {
  if (deviceRoot && !PlatformSetDeviceRoot(deviceRoot)) {
    fprintf(stderr, "kolva: cannot use the device folder %s\n", deviceRoot);
    return FALSE;
  }
  if (!PlatformVideoSelect(video) || !PlatformAudioSelect(nullptr)) {
    fprintf(stderr, "kolva: %s\n", PlatformBackendError());
    return FALSE;
  }
  return TRUE;
}

void PlatformFinish(void) { PlatformVideoShutdown(); }
