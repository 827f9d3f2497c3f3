// The custom interface of the transport object, with the identifiers of
// its class. Shared with the game, which drives the object through it.
// The methods are the vtable slots in this exact order; every long is 32
// bits. Failures travel in a long out-parameter as a NET_ERROR code.
#pragma once

#include "netrelay/NetMessages.h"
#include "netrelay/PacketNode.h"
#include "platform/com.h"

// {87642DE8-D2B5-42F7-9EDC-9F6458CD220F}
inline constexpr CLSID CLSID_TransportControl = {
    0x87642DE8, 0xD2B5, 0x42F7, {0x9E, 0xDC, 0x9F, 0x64, 0x58, 0xCD, 0x22, 0x0F}};
// {5DA0524C-97C4-45EB-81F0-BEF7F88D728C}
inline constexpr IID IID_ITransportControl = {
    0x5DA0524C, 0x97C4, 0x45EB, {0x81, 0xF0, 0xBE, 0xF7, 0xF8, 0x8D, 0x72, 0x8C}};

struct ITransportControl : public IUnknown {
  STDMETHOD(OpenConnection)(LONG* err, LONG game, BSTR address, LONG port) PURE;  // 3
  STDMETHOD(Reserved)() PURE;
  STDMETHOD(DoParsing)(LONG* found) PURE;  // 5
  STDMETHOD(CloseDisconnection)() PURE;
  STDMETHOD(EnableReceive)() PURE;
  STDMETHOD(PauseReceive)() PURE;
  STDMETHOD(ReadAsyncPackage)(LONG* out) PURE;
  STDMETHOD(Empty)() PURE;  // 10
  STDMETHOD(SetWindow)(LONG window) PURE;
  STDMETHOD(AddToken)(LONG* err, LONG tag, BSTR* text, BSTR* attr1, BSTR* attr2, BSTR* attr3) PURE;
  STDMETHOD(get_bsSinglePackage)(LONG unused, BSTR* out) PURE;
  STDMETHOD(put_bsSinglePackage)(BSTR package) PURE;
  STDMETHOD(IsPackageReady)() PURE;  // 15
  STDMETHOD(ConnectGame)(LONG* err, LONG game, VARIANT_BOOL async) PURE;
  STDMETHOD(Stop)() PURE;
  STDMETHOD(SaveNodeParam)(LONG* err, LONG index, BSTR text) PURE;
  STDMETHOD(GetNodeParam)(LONG* err, LONG index, SHORT unescape, BSTR* out) PURE;
  STDMETHOD(SendAsyncCommand)(LONG* err, BSTR command, BSTR first, BSTR second) PURE;  // 20
  STDMETHOD(SendHook)(LONG* err, BSTR first, BSTR second) PURE;
  STDMETHOD(ReceivePackage)(LONG* err, LONG budget) PURE;
  STDMETHOD(TakeCounter)(LONG* out) PURE;
  STDMETHOD(AddTraffic)(LONG* err, LONG bytes) PURE;
  STDMETHOD(SendPackage)(LONG* err, LONG number, LONG sendBudget, LONG receiveBudget) PURE;  // 25
  STDMETHOD(EventDone)() PURE;
  STDMETHOD(Abort)() PURE;
  STDMETHOD(PostNextEvent)() PURE;
  STDMETHOD(EnableDiscard)() PURE;
  STDMETHOD(DisableDiscard)() PURE;  // 30
  STDMETHOD(SetBlockingDispatch)() PURE;
  STDMETHOD(SetPolledDispatch)() PURE;
  STDMETHOD(SeekEvent)(LONG sequence) PURE;
  STDMETHOD(PushEvent)(LONG code, LONG wParam, LONG lParam) PURE;
  STDMETHOD(GetEventNode)(PacketNode** out) PURE;  // 35
  STDMETHOD(PostNextEventNoWait)() PURE;

 protected:
  ~ITransportControl() = default;
};
