// Constants of the packed-data format shared by the unpacker and the packer.
#pragma once

#include "platform/types.h"

namespace packed {

constexpr DWORD kHeaderSize = 12;
constexpr DWORD kBlockSize = 65536;  // input bytes per block record at most
constexpr DWORD kMaxBlockCount = kBlockSize + 1;
constexpr DWORD kBlockOverhead = 12;  // count, first and last
constexpr BYTE kPlaceholder = '?';    // last-column byte of the end-marker row
constexpr DWORD kRunMin = 3;
constexpr DWORD kRunMax = 130;
constexpr DWORD kLiteralMax = 127;
constexpr DWORD kFlagsRunLength = 0;  // the run-length stage is present
constexpr DWORD kFlagsNoRunLength = 1;

}  // namespace packed
