// Opening host files that must be regular files. A FIFO, a device or a
// socket put in a file's place would block an open or a read for ever, so
// they are refused without blocking.
#pragma once

#include <sys/types.h>

#include <string>

namespace platform {

// open(2) that refuses anything but a regular file: -1 with errno EISDIR
// for a folder, ENXIO for a FIFO, device or socket. The descriptor returned
// blocks as usual.
int OpenRegularFile(const std::string& hostPath, int flags, mode_t mode = 0);
// True when nothing is at the path or a regular file is; false (errno set
// as above) for anything else.
bool NoneOrRegular(const std::string& hostPath);

}  // namespace platform
