// Replaces the program's operator new so that a test can make one
// allocation of its own thread fail with std::bad_alloc, in the test and in
// the platform and server libraries it calls. Include in exactly one file
// of a test program: it defines the replacement.
#pragma once

#include <cstdlib>
#include <new>

// The replacement pairs malloc with free, which GCC cannot see through.
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
#endif

namespace failing_allocation {
// Allocations of this thread still to succeed before one fails; -1: none fails.
inline thread_local int t_left = -1;
}  // namespace failing_allocation

// The next allocation of this thread fails (after `skip` that succeed).
inline void FailNextAllocation(int skip = 0) { failing_allocation::t_left = skip; }
inline void StopFailingAllocations() { failing_allocation::t_left = -1; }

void* operator new(std::size_t size) {
  int& left = failing_allocation::t_left;
  if (left == 0) {
    left = -1;
    throw std::bad_alloc();
  }
  if (left > 0) --left;
  if (void* p = std::malloc(size ? size : 1)) return p;
  throw std::bad_alloc();
}
void* operator new[](std::size_t size) { return operator new(size); }
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
  try {
    return operator new(size);
  } catch (const std::bad_alloc&) {
    return nullptr;
  }
}
void* operator new[](std::size_t size, const std::nothrow_t& tag) noexcept { return operator new(size, tag); }
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }
