// The Connection Manager over a host whose network is always up. Tests set
// "Platform\ConnMgr" values to see the failures a device could report.
#include "platform/connmgr.h"

#include "platform/registry.h"
#include "platform/thread.h"
#include "types/ApiBoundary.h"

#include <atomic>

namespace {

// Meanings of the "Result" setting. A value other than fail or timeout connects.
enum : DWORD { kResultConnect = 0, kResultFail = 1, kResultTimeout = 2 };

// What a connection handle points to. The mark is checked before a handle is used and cleared on
// release.
struct Connection {
  uint32_t magic;
};
constexpr uint32_t kConnectionMagic = 0x434d4752;  // "CMGR"

// Gives the fallback when the key or value is missing, or when the value is not a DWORD of full
// size. Nothing is cached, so a test can change a setting between two calls.
DWORD ReadSetting(LPCWSTR name, DWORD fallback) {
  HKEY key = nullptr;
  if (RegOpenKeyExW(HKEY_LOCAL_MACHINE, u"Platform\\ConnMgr", 0, KEY_READ, &key) != ERROR_SUCCESS) return fallback;
  DWORD type = 0, value = 0, size = sizeof value;
  LONG rc = RegQueryValueExW(key, name, nullptr, &type, reinterpret_cast<BYTE*>(&value), &size);
  RegCloseKey(key);
  return rc == ERROR_SUCCESS && type == REG_DWORD && size == sizeof value ? value : fallback;
}

bool IsConnection(HANDLE h) { return h != nullptr && static_cast<Connection*>(h)->magic == kConnectionMagic; }

}  // namespace

// Manual-reset and signalled from the start, so waits on it return at once, however many there
// are. Each call creates a new event, which the caller closes.
HANDLE ConnMgrApiReadyEvent(void) { return CreateEventW(nullptr, TRUE, TRUE, nullptr); }

// The address is checked for null but not examined: every URL maps to the Internet network at
// index 0.
HRESULT ConnMgrMapURL(LPCWSTR url, GUID* network, DWORD* index) {
  if (url == nullptr || network == nullptr) return E_INVALIDARG;
  *network = IID_DestNetInternet;
  if (index != nullptr) *index = 0;
  return S_OK;
}

HRESULT ConnMgrEstablishConnectionSync(CONNMGR_CONNECTIONINFO* info, HANDLE* connection, DWORD /*timeoutMs*/,
                                       DWORD* status) {
  return platform::ApiBoundary<HRESULT>(E_OUTOFMEMORY, [&]() -> HRESULT {
    if (info == nullptr || connection == nullptr) return E_INVALIDARG;
    *connection = nullptr;
    // The simulated timeout returns at once, without waiting.
    const DWORD result = ReadSetting(u"Result", kResultConnect);
    if (result == kResultFail) {
      if (status != nullptr) *status = CONNMGR_STATUS_CONNECTIONFAILED;
      return E_FAIL;
    }
    if (result == kResultTimeout) {
      if (status != nullptr) *status = CONNMGR_STATUS_WAITINGCONNECTION;
      return CONNMGR_E_TIMEOUT;
    }
    *connection = new Connection{kConnectionMagic};
    // Independent of "Result": the call can succeed while the reported status is something other
    // than connected.
    if (status != nullptr) *status = ReadSetting(u"Status", CONNMGR_STATUS_CONNECTED);
    return S_OK;
  });
}

// Reads the setting anew each time, so a test can make an established connection appear to drop.
HRESULT ConnMgrConnectionStatus(HANDLE connection, DWORD* status) {
  if (!IsConnection(connection) || status == nullptr) return E_INVALIDARG;
  *status = ReadSetting(u"Status", CONNMGR_STATUS_CONNECTED);
  return S_OK;
}

HRESULT ConnMgrReleaseConnection(HANDLE connection, LONG /*cache*/) {
  if (!IsConnection(connection)) return E_INVALIDARG;
  Connection* c = static_cast<Connection*>(connection);
  c->magic = 0;
  delete c;
  return S_OK;
}
