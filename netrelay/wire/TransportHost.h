// The wire side's view of a transport object: its fields and its queue.
// Made on the stack by each wire-side method of the object.
#pragma once

#include "netrelay/TransportControl.h"
#include "netrelay/wire/WireHost.h"

class CTransportHost : public CWireHost {
 public:
  explicit CTransportHost(CTransportControl& object);

  void QueueWord(int32_t code, int32_t wParam) override;
  void QueueText(int32_t code, const std::string& text) override;
  void PostToWindow(UINT message, WPARAM wParam, LPARAM lParam) override;
  HWND Window() override;
  void PumpEvents() override;
  void AddTraffic(int32_t bytes) override;
  void StorePackage(const std::u16string& package) override;
  void ClearPackageReady() override;
  void SetInSendPackage(bool on) override;
  void DropNodeList() override;

 private:
  CTransportControl& object_;
};

// The poll thread's entry: its argument is the address of the object's
// poll-parameter array, whose HookParams it copies at once. It ends with
// the Release of the reference that StartPollThread took for it.
DWORD WINAPI AsyncReceiveThread(LPVOID pollParams);
