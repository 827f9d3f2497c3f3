// Time: the millisecond uptime counter, Sleep, the wall clock, and the
// virtual clock that tests and the headless backend run on.
#pragma once

#include "platform/types.h"

// Milliseconds since the device started, 32 bits, wrapping. It comes from a
// monotonic clock and, like a device's uptime, starts well above 10 s.
DWORD GetTickCount(void);
// The same uptime from the real monotonic clock, also while the virtual
// clock runs: for waits that are real by nature, such as socket waits.
DWORD PlatformRealTickCount(void);

// With the virtual clock, Sleep on the thread that turned it on (the UI
// thread) advances the clock at once and returns; on any other thread it
// waits until the virtual clock reaches the wake time. Sleep(0) yields.
void Sleep(DWORD ms);

// Virtual clock. Turning it on makes the calling thread its driver and
// starts it at PLATFORM_VIRTUAL_CLOCK_START unless it was set before.
#define PLATFORM_VIRTUAL_CLOCK_START 100000u
void PlatformClockUseVirtual(BOOL on);
BOOL PlatformClockIsVirtual(void);
// Moves the virtual clock forward and wakes the threads sleeping on it.
void PlatformClockAdvance(DWORD ms);
void PlatformClockSetVirtual(DWORD now);
// How many threads wait on the virtual clock right now (in Sleep or a
// timed wait), so a driver can advance once the background threads sleep.
DWORD PlatformClockWaiters(void);

// The hook runs at the start of every Sleep made on the thread that set it
// (the display presents its frame there). Null removes it.
void PlatformSetSleepHook(void (*hook)(void));

typedef struct _SYSTEMTIME {
  WORD wYear;
  WORD wMonth;
  WORD wDayOfWeek;
  WORD wDay;
  WORD wHour;
  WORD wMinute;
  WORD wSecond;
  WORD wMilliseconds;
} SYSTEMTIME, *LPSYSTEMTIME;

typedef struct _FILETIME {
  DWORD dwLowDateTime;
  DWORD dwHighDateTime;
} FILETIME, *LPFILETIME;

// UTC and local wall-clock time (the virtual clock does not affect them).
void GetSystemTime(LPSYSTEMTIME st);
void GetLocalTime(LPSYSTEMTIME st);
// 100 ns units since 1601-01-01.
BOOL SystemTimeToFileTime(const SYSTEMTIME* st, LPFILETIME ft);
BOOL FileTimeToSystemTime(const FILETIME* ft, LPSYSTEMTIME st);
