/*
 * Hands out transport objects through COM's class factory interface. The factory is one static
 * object, so its reference calls only move the module's counter, which DllCanUnloadNow reads, and
 * free nothing.
 */
#include "netrelay/ClassFactory.h"

#include <new>

#include "netrelay/Boundary.h"
#include "netrelay/GuardedTransportControl.h"
#include "netrelay/Module.h"

HRESULT CTransportControlFactory::QueryInterface(REFIID riid, void** ppv) {
  if (!ppv) return E_POINTER;
  if (riid == IID_IUnknown || riid == IID_IClassFactory) {
    *ppv = static_cast<IClassFactory*>(this);
    AddRef();
    return S_OK;
  }
  *ppv = nullptr;
  return E_NOINTERFACE;
}

ULONG CTransportControlFactory::AddRef() { return ULONG(ModuleAddFactoryRef()); }

ULONG CTransportControlFactory::Release() {
  // Never below zero, and never freed: the factory is static.
  LONG left = ModuleReleaseFactoryRef();
  return left > 0 ? ULONG(left) : 0;
}

HRESULT CTransportControlFactory::CreateInstance(IUnknown*, REFIID riid, void** ppv) {
  if (!ppv) return E_POINTER;
  *ppv = nullptr;
  // Exceptions from the constructor or from QueryInterface become an HRESULT here, with *ppv
  // already null unless QueryInterface has set it.
  return ComBoundary([&] {
    CTransportControl* object = new (std::nothrow) CGuardedTransportControl();
    if (!object) return E_OUTOFMEMORY;
    HRESULT hr = object->QueryInterface(riid, ppv);
    // A refused interface leaves the caller no pointer to release, so the object is deleted here.
    if (FAILED(hr)) delete object;
    return hr;
  });
}

HRESULT CTransportControlFactory::LockServer(BOOL lock) {
  ModuleLock(lock);
  return S_OK;
}

CTransportControlFactory& CTransportControlFactory::Instance() {
  // Built on the first call; the language makes that first construction happen once even when
  // threads race.
  static CTransportControlFactory factory;
  return factory;
}
