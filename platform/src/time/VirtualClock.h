// State of the virtual clock, shared by the tick counter, Sleep and the
// timed waits of kernel objects.
#pragma once

#include "platform/types.h"

namespace platform {

bool VirtualClockOn();
DWORD VirtualClockNow();
// True when the calling thread drives the virtual clock (the thread that
// turned it on): its sleeps and time-outs advance the clock.
bool VirtualClockDriverIsCurrent();
// Counts a thread waiting on the virtual clock for its lifetime.
class CVirtualWaiter {
 public:
  CVirtualWaiter();
  virtual ~CVirtualWaiter();
};

// Has `now` reached `deadline`, allowing for the 32-bit wrap.
inline bool TickReached(DWORD now, DWORD deadline) { return (int32_t)(now - deadline) >= 0; }

}  // namespace platform
