// The platform's C-style calls are an edge no C++ exception may pass: each
// call, or the one place its work goes through, runs that work here. An
// allocation failure sets the last error ERROR_NOT_ENOUGH_MEMORY, anything
// else ERROR_GEN_FAILURE, and the call returns `failure` (FALSE, null or
// an error code, as the call reports failures). Only a thread's exit
// (ExitThread unwinds the stack) passes through.
#pragma once

#include <cxxabi.h>

#include <new>

#include "platform/types.h"

namespace platform {

template <class R, class Body>
R ApiBoundary(R failure, Body&& body) {
  try {
    return body();
  } catch (abi::__forced_unwind&) {
    throw;  // a thread's exit unwinding through the call, not an error
  } catch (const std::bad_alloc&) {
    SetLastError(ERROR_NOT_ENOUGH_MEMORY);
  } catch (...) {
    SetLastError(ERROR_GEN_FAILURE);
  }
  return failure;
}

}  // namespace platform
