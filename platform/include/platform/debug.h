// Debug output: written to standard error only when the environment
// variable KOLVA_DEBUG is set (to anything but "0"); otherwise dropped.
#pragma once

#include "platform/types.h"

void OutputDebugStringW(LPCWSTR text);
void OutputDebugStringA(LPCSTR text);
