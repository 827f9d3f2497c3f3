// Wall-clock time as SYSTEMTIME and FILETIME.
#include <sys/time.h>

#include <ctime>

#include "platform/time.h"

namespace {

// Seconds from 1601-01-01 to 1970-01-01.
const int64_t kEpochDelta = 11644473600LL;

// tm counts years from 1900 and months from 0, so 124 and 0 become 2024 and 1. Microseconds are
// cut, not rounded: 250999 gives 250 ms.
void FromTm(const tm& t, long usec, LPSYSTEMTIME st) {
  st->wYear = (WORD)(t.tm_year + 1900);
  st->wMonth = (WORD)(t.tm_mon + 1);
  st->wDayOfWeek = (WORD)t.tm_wday;
  st->wDay = (WORD)t.tm_mday;
  st->wHour = (WORD)t.tm_hour;
  st->wMinute = (WORD)t.tm_min;
  st->wSecond = (WORD)t.tm_sec;
  st->wMilliseconds = (WORD)(usec / 1000);
}

}  // namespace

// Seconds and milliseconds come from one clock reading, so they belong together. Null is ignored.
void GetSystemTime(LPSYSTEMTIME st) {
  if (!st) return;
  timeval tv;
  gettimeofday(&tv, nullptr);
  tm t;
  gmtime_r(&tv.tv_sec, &t);
  FromTm(t, tv.tv_usec, st);
}

void GetLocalTime(LPSYSTEMTIME st) {
  if (!st) return;
  timeval tv;
  gettimeofday(&tv, nullptr);
  tm t;
  // The only difference from GetSystemTime: fields follow the local time zone.
  localtime_r(&tv.tv_sec, &t);
  FromTm(t, tv.tv_usec, st);
}

// wDayOfWeek is neither checked nor used. Years before 1601 are refused because FILETIME counts up
// from there.
BOOL SystemTimeToFileTime(const SYSTEMTIME* st, LPFILETIME ft) {
  if (!st || !ft || st->wMonth < 1 || st->wMonth > 12 || st->wDay < 1 || st->wDay > 31 || st->wHour > 23 ||
      st->wMinute > 59 || st->wSecond > 59 || st->wMilliseconds > 999 || st->wYear < 1601) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return FALSE;
  }
  tm t = {};
  t.tm_year = st->wYear - 1900;
  t.tm_mon = st->wMonth - 1;
  t.tm_mday = st->wDay;
  t.tm_hour = st->wHour;
  t.tm_min = st->wMinute;
  t.tm_sec = st->wSecond;
  // timegm reads the fields as UTC and is negative before 1970; the delta brings 1601-01-01 to
  // exactly 0.
  int64_t secs = (int64_t)timegm(&t) + kEpochDelta;
  // Units of 100 ns: 1970-01-01 plus 250 ms gives 116444736000000000 + 2500000.
  uint64_t v = (uint64_t)secs * 10000000ull + (uint64_t)st->wMilliseconds * 10000ull;
  ft->dwLowDateTime = (DWORD)v;
  ft->dwHighDateTime = (DWORD)(v >> 32);
  return TRUE;
}

BOOL FileTimeToSystemTime(const FILETIME* ft, LPSYSTEMTIME st) {
  if (!ft || !st) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return FALSE;
  }
  uint64_t v = ((uint64_t)ft->dwHighDateTime << 32) | ft->dwLowDateTime;
  time_t secs = (time_t)((int64_t)(v / 10000000ull) - kEpochDelta);
  tm t;
  if (!gmtime_r(&secs, &t)) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return FALSE;
  }
  // The remainder goes from 100 ns units to microseconds, then FromTm cuts it to milliseconds:
  // 2500000 becomes 250000, then 250.
  FromTm(t, (long)((v % 10000000ull) / 10), st);
  return TRUE;
}
