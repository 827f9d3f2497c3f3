/*
 * Writes debug text to stderr as UTF-8, but only when KOLVA_DEBUG is set to something other than
 * empty or "0".
 */
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <mutex>

#include "platform/debug.h"
#include "platform/strings.h"

namespace {

bool Enabled() {
  // The variable is read once, at the first message; later changes have no effect.
  static const bool enabled = [] {
    const char* v = getenv("KOLVA_DEBUG");
    return v && *v && strcmp(v, "0") != 0;
  }();
  return enabled;
}

void Write(const std::string& utf8) {
  static std::mutex lock;
  // Keeps messages from different threads from mixing.
  std::lock_guard<std::mutex> guard(lock);
  fwrite(utf8.data(), 1, utf8.size(), stderr);
  fflush(stderr);
}

}  // namespace

void OutputDebugStringW(LPCWSTR text) {
  if (text && Enabled()) Write(WideToUtf8(text));
}

void OutputDebugStringA(LPCSTR text) {
  if (text && Enabled()) Write(WideToUtf8(NarrowToWide(text)));
}
