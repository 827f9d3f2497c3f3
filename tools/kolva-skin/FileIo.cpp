/*
 * Moves whole files between disk and byte vectors through C stdio, and reports success as a bool
 * so that callers word the message.
 */
#include "FileIo.h"

#include <cstdio>

bool ReadWholeFile(const std::string& path, std::vector<BYTE>* bytes) {
  FILE* f = fopen(path.c_str(), "rb");
  if (!f) {
    return false;
  }
  bytes->clear();
  BYTE buffer[65536];
  size_t n;
  while ((n = fread(buffer, 1, sizeof(buffer), f)) > 0) {
    bytes->insert(bytes->end(), buffer, buffer + n);
  }
  // The error flag must be read before fclose, which ends the stream.
  const bool ok = !ferror(f);
  fclose(f);
  return ok;
}

bool WriteWholeFile(const std::string& path, const BYTE* bytes, size_t size) {
  FILE* f = fopen(path.c_str(), "wb");
  if (!f) {
    return false;
  }
  const bool written = size == 0 || fwrite(bytes, 1, size, f) == size;
  return fclose(f) == 0 && written;
}
