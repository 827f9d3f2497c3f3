// CRC-32 with the reflected polynomial 0xEDB88320 (initial value all ones,
// final inversion), the checksum the packed-data header carries.
#pragma once

#include <cstddef>

#include "platform/types.h"

DWORD Crc32(const BYTE* data, size_t size);
