// The library as a COM server: its module handle, the counters that decide
// whether it may be unloaded, and the exported entry points.
#pragma once

#include "platform/com.h"

// This library's own module handle (its resources are found through it).
HMODULE NetrelayModule();

// Module-wide counters, changed only atomically.
LONG ModuleFactoryRefs();
LONG ModuleAddFactoryRef();
LONG ModuleReleaseFactoryRef();
LONG ModuleLocks();
void ModuleLock(BOOL lock);

KOLVA_DLL_EXPORT HRESULT DllGetClassObject(REFCLSID rclsid, REFIID riid, void** ppv);
KOLVA_DLL_EXPORT HRESULT DllCanUnloadNow(void);
KOLVA_DLL_EXPORT HRESULT DllRegisterServer(void);
KOLVA_DLL_EXPORT HRESULT DllUnregisterServer(void);
