// The one lock and condition that every wait on a kernel object and every
// virtual-clock sleep uses. Signalling an object or advancing the virtual
// clock wakes all waiters, which then check their own condition; a handheld
// game has a handful of threads, so one condition is simple and enough.
#pragma once

#include <condition_variable>
#include <mutex>

namespace platform {

std::mutex& DispatcherLock();
std::condition_variable& DispatcherCondition();
// Wakes every waiter; call with or without the lock held.
void DispatcherWakeAll();

}  // namespace platform
