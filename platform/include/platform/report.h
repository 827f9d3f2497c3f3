// Problems the user must hear about even without KOLVA_DEBUG: a save that
// failed, a damaged or busy registry. One line on standard error, prefixed
// with the program's name.
#pragma once

#include <string>

#include "platform/types.h"

void PlatformReportProblem(LPCWSTR text);
void PlatformReportProblemA(const char* utf8);

// A short English reason for an error code ("the disk is full").
std::u16string PlatformErrorText(DWORD code);
