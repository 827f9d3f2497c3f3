// SetTimer and KillTimer over the timer table.
#include "platform/timer.h"
#include "types/ApiBoundary.h"
#include "window/Host.h"
#include "window/TimerTable.h"
#include "window/WindowTable.h"

using namespace kolva;

UINT_PTR SetTimer(HWND window, UINT_PTR id, UINT elapseMs, TIMERPROC proc) {
  return platform::ApiBoundary<UINT_PTR>(0, [&]() -> UINT_PTR {
    // A null window passes this check; the table then makes a timer without a window.
    if (window && !CWindowTable::Get().LookupAlive(window)) {
      SetLastError(ERROR_INVALID_WINDOW_HANDLE);
      return 0;
    }
    UINT_PTR result = CTimerTable::Get().Set(window, id, elapseMs, proc);
    // A host already idling got its time limit before this timer existed, so wake it to let a
    // shorter one count.
    HostWake();
    return result;
  });
}

BOOL KillTimer(HWND window, UINT_PTR id) { return CTimerTable::Get().Kill(window, id); }
