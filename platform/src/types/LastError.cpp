/*
 * Keeps a separate last error for each thread, starting at ERROR_SUCCESS.
 */
#include "platform/types.h"

namespace {
thread_local DWORD g_lastError = ERROR_SUCCESS;
}

DWORD GetLastError(void) { return g_lastError; }
void SetLastError(DWORD code) { g_lastError = code; }
