/*
 * Keeps one process-wide set of waits that callers can change in place.
 */
#include "netrelay/wire/WireTimings.h"

WireTimings& Timings() {
  static WireTimings timings;
  return timings;
}
