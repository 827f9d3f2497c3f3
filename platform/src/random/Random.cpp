// rand and srand with the device C runtime's sequence. These definitions
// take the place of the C library's for the whole process.
#include <atomic>

#include "platform/random.h"

namespace {
std::atomic<unsigned int> g_state{1};
}

extern "C" {

void srand(unsigned int seed) noexcept { g_state.store(seed); }

int rand(void) noexcept {
  unsigned int s = g_state.load(std::memory_order_relaxed);
  unsigned int next;
  do {
    next = s * 214013u + 2531011u;
  } while (!g_state.compare_exchange_weak(s, next, std::memory_order_relaxed));
  return (int)((next >> 16) & 0x7FFF);
}

}  // extern "C"
