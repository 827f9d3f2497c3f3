// rand and srand with the device C runtime's sequence. These definitions
// take the place of the C library's for the whole process. As in the
// device's runtime, each thread has its own state, starting at seed 1, so
// a background thread's draws never shift the game's seeded sequence.
#include "platform/random.h"

namespace {
thread_local unsigned int g_state = 1;
}

extern "C" {

void srand(unsigned int seed) noexcept { g_state = seed; }

int rand(void) noexcept {
  g_state = g_state * 214013u + 2531011u;
  return (int)((g_state >> 16) & 0x7FFF);
}

}  // extern "C"
