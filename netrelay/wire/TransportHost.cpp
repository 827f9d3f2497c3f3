/*
 * Ties the wire-side code to one transport object. The constructor points the shared fields at the
 * object's own members, so a write through them changes the object itself, while the overrides
 * pass events, messages and packages on to its queue, window and methods. AsyncReceiveThread puts
 * such a host on its own stack, runs the poll loop through it and gives back the object reference
 * as its last act.
 */
#include "netrelay/wire/TransportHost.h"

#include <cstring>

#include "netrelay/Boundary.h"
#include "netrelay/wire/PollThread.h"
#include "platform/window.h"

// Only pointers and a reference are taken, no copies, so the object must outlive the host.
CTransportHost::CTransportHost(CTransportControl& object) : object_(object) {
  fields.running = &object.m_running;
  fields.sockets = object.m_sockets;
  fields.addressRecord = &object.m_serverAddressRecord;
  fields.addressReady = &object.m_addressReady;
  fields.socketReport = &object.m_socketReport;
  fields.serverAddress = object.m_serverAddress;
  fields.hostName = object.m_hostName;
  fields.port = &object.m_port;
  fields.game = &object.m_game;
  fields.connection = &object.m_connection;
}

void CTransportHost::QueueWord(int32_t code, int32_t wParam) {
  object_.m_queue.AppendWordEvent(code, NET_EVENT_NODE_ID, wParam, 0);
}

void CTransportHost::QueueText(int32_t code, const std::string& text) {
  object_.m_queue.AppendTextEvent(code, NET_EVENT_NODE_ID, text.c_str());
}

void CTransportHost::PostToWindow(UINT message, WPARAM wParam, LPARAM lParam) {
  PostMessageW(object_.m_window.load(), message, wParam, lParam);
}

HWND CTransportHost::Window() { return object_.m_window.load(); }

void CTransportHost::PumpEvents() { object_.PostNextEvent(); }

void CTransportHost::AddTraffic(int32_t bytes) {
  LONG err = 0;
  object_.AddTraffic(&err, bytes);
}

void CTransportHost::StorePackage(const std::u16string& package) {
  // The length is passed explicitly, so zero characters inside the package do not cut it short.
  // This method owns the BSTR and frees it once the setter has returned.
  BSTR text = SysAllocStringLen(package.data(), static_cast<UINT>(package.size()));
  object_.put_bsSinglePackage(text);
  SysFreeString(text);
}

void CTransportHost::ClearPackageReady() { object_.m_packageReady = 0; }

// On is stored as -1, not 1, so the flag has to be tested against 0.
void CTransportHost::SetInSendPackage(bool on) { object_.m_inSendPackage = on ? -1 : 0; }

void CTransportHost::DropNodeList() { object_.Empty(); }

DWORD WINAPI AsyncReceiveThread(LPVOID pollParams) {
  SAFEARRAY* array = *static_cast<SAFEARRAY**>(pollParams);
  HookParams params;
  if (array == nullptr || array->pvData == nullptr || array->rgsabound[0].cElements < sizeof params) return 0;
  std::memcpy(&params, array->pvData, sizeof params);
  CTransportControl* object = params.object;
  const HRESULT com = CoInitializeEx(nullptr, COINIT_MULTITHREADED);
  WSADATA data;
  if (WSAStartup(MAKEWORD(1, 1), &data) == 0) {
    // Declared outside the guarded block because the failure handler queues its error through the
    // same host.
    CTransportHost host(*object);
    // The thread still ends with the Release below when the loop throws.
    ThreadBoundary(
        [&] {
          CTraceLog log(u"nr_debug_ra.txt");
          CPollLoop(host, params).Run();
        },
        [&] { host.QueueWord(NET_ERROR, NET_ERR_SYSTEM); });
    WSACleanup();
  }
  // Only a successful CoInitializeEx, S_FALSE included, may be balanced by CoUninitialize.
  if (SUCCEEDED(com)) CoUninitialize();
  // This must stay last: the host and the loop work on the object's members, and the object may be
  // gone once the reference is given back.
  object->Release();
  return 0;
}
