// GetTickCount, Sleep and the virtual clock.
#include <atomic>
#include <chrono>
#include <ctime>
#include <thread>

#include "platform/time.h"
#include "thread/Dispatcher.h"
#include "time/VirtualClock.h"

namespace {

// A device has been up for a while when the game starts; keeping the real
// counter high keeps code that subtracts start-up margins from it sane.
const uint64_t kRealTickOffset = 60000;

std::atomic<bool> g_virtualOn{false};
// Set once a start value is chosen and never cleared, so turning the clock off and on again
// resumes from the old time.
std::atomic<bool> g_virtualSet{false};
std::atomic<DWORD> g_virtualNow{PLATFORM_VIRTUAL_CLOCK_START};
// The default id matches no running thread, so at first there is no driver.
std::atomic<std::thread::id> g_driver{};

std::atomic<DWORD> g_waiters{0};
thread_local void (*t_sleepHook)(void) = nullptr;

// Adds up in 64 bits, then keeps the low 32, so the result wraps about every 49.7 days. 5 s and
// 250000000 ns give 5250 + 60000 = 65250.
DWORD RealTick() {
  timespec ts;
  clock_gettime(CLOCK_MONOTONIC, &ts);
  uint64_t ms = (uint64_t)ts.tv_sec * 1000u + (uint64_t)ts.tv_nsec / 1000000u;
  return (DWORD)(ms + kRealTickOffset);
}

}  // namespace

namespace platform {

bool VirtualClockOn() { return g_virtualOn.load(); }
DWORD VirtualClockNow() { return g_virtualNow.load(); }
bool VirtualClockDriverIsCurrent() { return g_driver.load() == std::this_thread::get_id(); }
CVirtualWaiter::CVirtualWaiter() { g_waiters.fetch_add(1); }
CVirtualWaiter::~CVirtualWaiter() { g_waiters.fetch_sub(1); }

}  // namespace platform

DWORD PlatformRealTickCount(void) { return RealTick(); }

DWORD GetTickCount(void) { return g_virtualOn.load() ? g_virtualNow.load() : RealTick(); }

// The calling thread becomes the driver; a later call from another thread moves the role there.
void PlatformClockUseVirtual(BOOL on) {
  {
    std::lock_guard<std::mutex> lock(platform::DispatcherLock());
    if (on) {
      if (!g_virtualSet.load()) g_virtualNow.store(PLATFORM_VIRTUAL_CLOCK_START);
      g_virtualSet.store(true);
      g_driver.store(std::this_thread::get_id());
    } else {
      g_driver.store(std::thread::id());
    }
    // Stored after the time, so a lock-free GetTickCount that sees the clock on also sees its
    // start value.
    g_virtualOn.store(on != FALSE);
  }
  // Sleepers on the virtual clock fall back to real time when it goes off.
  platform::DispatcherWakeAll();
}

BOOL PlatformClockIsVirtual(void) { return g_virtualOn.load() ? TRUE : FALSE; }

// The time changes under the dispatcher lock because waiters test it there. Otherwise a change
// between their test and their sleep would lose the wake.
void PlatformClockAdvance(DWORD ms) {
  {
    std::lock_guard<std::mutex> lock(platform::DispatcherLock());
    g_virtualNow.fetch_add(ms);
  }
  platform::DispatcherWakeAll();
}

// Works before the clock is turned on: the value is kept as the start time, but the clock stays
// off.
void PlatformClockSetVirtual(DWORD now) {
  {
    std::lock_guard<std::mutex> lock(platform::DispatcherLock());
    g_virtualNow.store(now);
    g_virtualSet.store(true);
  }
  platform::DispatcherWakeAll();
}

DWORD PlatformClockWaiters(void) { return g_waiters.load(); }

void PlatformSetSleepHook(void (*hook)(void)) { t_sleepHook = hook; }

// The calling thread's hook runs first on every path, even for 0 ms.
void Sleep(DWORD ms) {
  if (t_sleepHook) t_sleepHook();
  if (!g_virtualOn.load()) {
    if (ms == 0)
      std::this_thread::yield();
    else
      std::this_thread::sleep_for(std::chrono::milliseconds(ms));
    return;
  }
  // The driver does not block: at 1000, Sleep(16) moves the clock to 1016 and wakes the others.
  if (platform::VirtualClockDriverIsCurrent()) {
    PlatformClockAdvance(ms);
    return;
  }
  if (ms == 0) {
    std::this_thread::yield();
    return;
  }
  // Other threads sleep until someone moves the clock to their wake time or turns it off. The
  // count lets PlatformClockWaiters show that they are waiting.
  std::unique_lock<std::mutex> lock(platform::DispatcherLock());
  platform::CVirtualWaiter counted;
  DWORD wake = g_virtualNow.load() + ms;
  platform::DispatcherCondition().wait(
      lock, [&] { return !g_virtualOn.load() || platform::TickReached(g_virtualNow.load(), wake); });
}
