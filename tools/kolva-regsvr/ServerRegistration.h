// Registering an in-process COM server library in the device's registry,
// as the device's own registration step did: by calling its
// DllRegisterServer (or DllUnregisterServer).
#pragma once

#include <string>

// True when the call returned S_OK; otherwise why not, in `error`.
bool CallServerRegistration(const std::string& library, bool unregister, std::string* error);
