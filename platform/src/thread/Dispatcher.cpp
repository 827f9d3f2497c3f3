#include "thread/Dispatcher.h"

namespace platform {

// Function-local statics, so they exist before any static initialiser that
// creates a kernel object, and are never destroyed while threads may run.
std::mutex& DispatcherLock() {
  static std::mutex* lock = new std::mutex;
  return *lock;
}

std::condition_variable& DispatcherCondition() {
  static std::condition_variable* cv = new std::condition_variable;
  return *cv;
}

void DispatcherWakeAll() { DispatcherCondition().notify_all(); }

}  // namespace platform
