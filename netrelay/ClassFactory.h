// The class factory of the transport object. One static instance lives as
// long as the library; its reference count is the module's.
#pragma once

#include "platform/com.h"

class CTransportControlFactory : public IClassFactory {
 public:
  virtual ~CTransportControlFactory() = default;

  STDMETHOD(QueryInterface)(REFIID riid, void** ppv) override;
  STDMETHOD_(ULONG, AddRef)() override;
  STDMETHOD_(ULONG, Release)() override;
  // The outer object is ignored: the object is never aggregated.
  STDMETHOD(CreateInstance)(IUnknown* outer, REFIID riid, void** ppv) override;
  STDMETHOD(LockServer)(BOOL lock) override;

  static CTransportControlFactory& Instance();
};
