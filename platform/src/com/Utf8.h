// UTF-16 to and from UTF-8 for the host calls of the COM layer (library
// paths, symbol names).
#pragma once

#include <string>

#include "platform/types.h"

namespace kolva_com {

std::string ToUtf8(LPCWSTR text);
std::u16string FromUtf8(const char* text);

}  // namespace kolva_com
