// The transport object as COM hands it out: every method of the interface
// runs the object's own through ComBoundary, so an allocation failure inside
// ends as E_OUTOFMEMORY (and NET_ERR_SYSTEM in err) instead of leaving the
// library as an exception. The class factory makes only this kind.
#pragma once

#include "netrelay/TransportControl.h"

class CGuardedTransportControl final : public CTransportControl {
 public:
  STDMETHOD(OpenConnection)(LONG* err, LONG game, BSTR address, LONG port) override;
  STDMETHOD(Reserved)() override;
  STDMETHOD(DoParsing)(LONG* found) override;
  STDMETHOD(CloseDisconnection)() override;
  STDMETHOD(EnableReceive)() override;
  STDMETHOD(PauseReceive)() override;
  STDMETHOD(ReadAsyncPackage)(LONG* out) override;
  STDMETHOD(Empty)() override;
  STDMETHOD(SetWindow)(LONG window) override;
  STDMETHOD(AddToken)(LONG* err, LONG tag, BSTR* text, BSTR* attr1, BSTR* attr2, BSTR* attr3) override;
  STDMETHOD(get_bsSinglePackage)(LONG unused, BSTR* out) override;
  STDMETHOD(put_bsSinglePackage)(BSTR package) override;
  STDMETHOD(IsPackageReady)() override;
  STDMETHOD(ConnectGame)(LONG* err, LONG game, VARIANT_BOOL async) override;
  STDMETHOD(Stop)() override;
  STDMETHOD(SaveNodeParam)(LONG* err, LONG index, BSTR text) override;
  STDMETHOD(GetNodeParam)(LONG* err, LONG index, SHORT unescape, BSTR* out) override;
  STDMETHOD(SendAsyncCommand)(LONG* err, BSTR command, BSTR first, BSTR second) override;
  STDMETHOD(SendHook)(LONG* err, BSTR first, BSTR second) override;
  STDMETHOD(ReceivePackage)(LONG* err, LONG budget) override;
  STDMETHOD(TakeCounter)(LONG* out) override;
  STDMETHOD(AddTraffic)(LONG* err, LONG bytes) override;
  STDMETHOD(SendPackage)(LONG* err, LONG number, LONG sendBudget, LONG receiveBudget) override;
  STDMETHOD(EventDone)() override;
  STDMETHOD(Abort)() override;
  STDMETHOD(PostNextEvent)() override;
  STDMETHOD(EnableDiscard)() override;
  STDMETHOD(DisableDiscard)() override;
  STDMETHOD(SetBlockingDispatch)() override;
  STDMETHOD(SetPolledDispatch)() override;
  STDMETHOD(SeekEvent)(LONG sequence) override;
  STDMETHOD(PushEvent)(LONG code, LONG wParam, LONG lParam) override;
  STDMETHOD(GetEventNode)(PacketNode** out) override;
  STDMETHOD(PostNextEventNoWait)() override;
};
