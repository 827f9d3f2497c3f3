// A second module with its own resource table.
#include "platform/resource.h"

extern "C" HMODULE ResourceTestLibraryModule() { return PlatformCurrentModule(); }
