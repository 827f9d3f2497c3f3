// The platform's C-style calls are an edge no C++ exception may pass: each
// call, or the one place its work goes through, runs that work here. An
// allocation failure sets the last error ERROR_NOT_ENOUGH_MEMORY, anything
// else ERROR_GEN_FAILURE, and the call returns `failure` (FALSE, null or
// an error code, as the call reports failures). Only standard exceptions
// are caught: a thread's exit (ExitThread unwinds the stack) passes through.
#pragma once

#include <exception>
#include <new>

#include "platform/types.h"

namespace platform {

// glibc ends a thread (ExitThread) with a forced unwind that no clause here
// takes; UBSan's null check of the clauses' reference still fires on it.
template <class R, class Body>
__attribute__((no_sanitize("null"))) R ApiBoundary(R failure, Body&& body) {
  try {
    return body();
  } catch (const std::bad_alloc&) {
    SetLastError(ERROR_NOT_ENOUGH_MEMORY);
  } catch (const std::exception&) {
    SetLastError(ERROR_GEN_FAILURE);
  }
  return failure;
}

}  // namespace platform
