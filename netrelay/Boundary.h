// The edges where Netrelay meets its callers: the COM methods, the exported
// functions and its own thread. No C++ exception may pass one, so each edge
// runs its body through one of these. Only standard exceptions are caught:
// a thread's exit (ExitThread unwinds the stack) passes through.
#pragma once

#include <exception>
#include <new>

#include "netrelay/NetMessages.h"
#include "platform/types.h"

// A COM method or export: an allocation failure returns E_OUTOFMEMORY, any
// other exception E_UNEXPECTED; a method with an err out-parameter also
// finds NET_ERR_SYSTEM there.
template <class Body>
HRESULT ComBoundary(LONG* err, Body&& body) {
  HRESULT failure = E_UNEXPECTED;
  try {
    return body();
  } catch (const std::bad_alloc&) {
    failure = E_OUTOFMEMORY;
  } catch (const std::exception&) {
  }
  if (err) *err = NET_ERR_SYSTEM;
  return failure;
}

template <class Body>
HRESULT ComBoundary(Body&& body) {
  return ComBoundary(nullptr, body);
}

// A thread's body: an exception ends it and is reported (a NET_ERROR event
// as a rule); a report that fails in turn is dropped.
// glibc ends a thread with a forced unwind that no clause here takes;
// UBSan's null check of the clauses' reference still fires on it.
template <class Body, class Report>
__attribute__((no_sanitize("null"))) void ThreadBoundary(Body&& body, Report&& report) {
  try {
    body();
  } catch (const std::exception&) {
    try {
      report();
    } catch (const std::exception&) {
    }
  }
}
