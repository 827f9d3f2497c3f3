// The device root: the host folder that holds everything the handheld
// kept (its files, registry and named objects), and the mapping of device
// paths below it.
#pragma once

#include <string>

#include "platform/types.h"

// The root folder, created on first use: $KOLVA_DEVICE, else
// $XDG_DATA_HOME/kolva/device, else ~/.local/share/kolva/device.
// The pointer stays valid for the life of the process.
const char* PlatformDeviceRoot(void);

// Uses `path` (created when missing) as the root from now on; --device and
// tests call it. FALSE when the folder cannot be made.
BOOL PlatformSetDeviceRoot(const char* path);

// Maps a device path such as "\Program Files\Kolva\kolva.ini" to its host
// path below the root. Both '\' and '/' separate; components that exist
// are matched without regard to case, new ones are kept as given. A path
// that would leave the root ("..", a link leading outside) is refused with
// ERROR_ACCESS_DENIED; a name holding a character the device forbids
// (control characters and : * ? " < > |) with ERROR_INVALID_NAME. An empty
// path is the root itself.
BOOL PlatformMapDevicePath(LPCWSTR devicePath, std::string* hostPath);
