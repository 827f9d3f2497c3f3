// The device C runtime's random numbers: state = state * 214013 + 2531011,
// rand() = (state >> 16) & 0x7FFF, seed 1 until srand is called.
//
// The platform library defines rand and srand itself; being loaded before
// the C library, its definitions are the ones every module of the process
// calls. Each thread has its own state, seeded 1, as on the device.
#pragma once

#include <cstdlib>

#undef RAND_MAX
#define RAND_MAX 0x7FFF

// Declared by <cstdlib>: int rand(void); void srand(unsigned int seed);
