// Entry points of the server library and its registration keys.
#include "netrelay/Module.h"

#include <atomic>
#include <string>

#include "netrelay/Boundary.h"
#include "netrelay/ClassFactory.h"
#include "netrelay/ITransportControl.h"
#include "netrelay/TransportControl.h"
#include "platform/debug.h"
#include "platform/registry.h"
#include "platform/resource.h"
#include "platform/strings.h"

namespace {

// Counts references to the static factory. Together with the locks and the live transport objects
// it decides whether the library may be unloaded.
std::atomic<LONG> g_factoryRefs{0};
std::atomic<LONG> g_locks{0};

const WCHAR kClsidKey[] = u"CLSID\\{87642DE8-D2B5-42F7-9EDC-9F6458CD220F}";
const WCHAR kClsidText[] = u"{87642DE8-D2B5-42F7-9EDC-9F6458CD220F}";
const WCHAR kTypeLibText[] = u"{4D77F1D0-B831-4687-89F4-1CEA24B61EE0}";
const WCHAR kTypeLibKey[] = u"TypeLib\\{4D77F1D0-B831-4687-89F4-1CEA24B61EE0}";
const WCHAR kProgId[] = u"Netrelay.TransportControl.1";
const WCHAR kIndependentProgId[] = u"Netrelay.TransportControl";
const WCHAR kClassName[] = u"TransportControl Class";
// Characters of a path without the terminator; the buffer that uses it is one larger.
const DWORD kMaxModulePath = 260;

// A key (key, or key and subkey joined by a backslash) and its default
// value: a text, none, or the module's path.
enum class Value { kNone, kText, kModulePath };
// key is an owned string because two of the paths are joined at run time; subkey and text point to
// literals or to the constants above and are not freed.
struct RegistrationKey {
  std::u16string key;
  const WCHAR* subkey;
  Value kind;
  const WCHAR* text;
};

// The table is a function static: it is built on the first call and the returned pointer stays
// valid afterwards. Rows are written in this order, and RegisterServer gives a failure of the
// first row its own result, so a new row does not belong at the top. The last two rows use the
// joined paths: typeLib10 with subkey 0 names TypeLib\{...}\1.0\0, and typeLib100 adds win32 below
// that.
const RegistrationKey* RegistrationKeys(size_t* count) {
  static const std::u16string typeLib10 = std::u16string(kTypeLibKey) + u"\\1.0";
  static const std::u16string typeLib100 = typeLib10 + u"\\0";
  static const RegistrationKey keys[] = {
      {u"CLSID", kClsidText, Value::kText, u"TransportControl"},
      {kClsidKey, u"InprocServer32", Value::kModulePath, nullptr},
      {kClsidKey, u"ProgID", Value::kText, kProgId},
      {kClsidKey, u"Programmable", Value::kNone, nullptr},
      {kClsidKey, u"TypeLib", Value::kText, kTypeLibText},
      {kClsidKey, u"VersionIndependentProgID", Value::kText, kIndependentProgId},
      {kIndependentProgId, nullptr, Value::kText, kClassName},
      {kIndependentProgId, u"CLSID", Value::kText, kClsidText},
      {kIndependentProgId, u"CurVer", Value::kText, kProgId},
      {kProgId, nullptr, Value::kText, kClassName},
      {kProgId, u"CLSID", Value::kText, kClsidText},
      {u"TypeLib", kTypeLibText, Value::kNone, nullptr},
      {kTypeLibKey, u"1.0", Value::kNone, nullptr},
      {typeLib10, u"0", Value::kModulePath, nullptr},
      {typeLib100, u"win32", Value::kModulePath, nullptr},
  };
  *count = sizeof keys / sizeof keys[0];
  return keys;
}

void DebugError(const WCHAR* format, LONG code) { OutputDebugStringW(FormatW(format, int(code)).c_str()); }

BOOL SetStringValue(HKEY key, const WCHAR* name, const WCHAR* text) {
  // REG_SZ data is sized in bytes and includes the terminator: "Free" gives (4 + 1) * 2 = 10.
  DWORD bytes = DWORD((wcslen(text) + 1) * sizeof(WCHAR));
  LONG rc = RegSetValueExW(key, name, 0, REG_SZ, reinterpret_cast<const BYTE*>(text), bytes);
  if (rc != ERROR_SUCCESS) {
    DebugError(u"SetKeyVal RegSetValueEx failed error= %d\n", rc);
    return FALSE;
  }
  return TRUE;
}

// Creates the key with full access and sets its default value, if any.
BOOL SetKeyVal(const std::u16string& key, const WCHAR* subkey, const WCHAR* value) {
  // With a null subkey the key itself is the path, as for the two ProgID keys that carry the class
  // name.
  std::u16string path = subkey ? key + u"\\" + subkey : key;
  HKEY handle = nullptr;
  // Opens the key if it already exists, so registering again overwrites the values instead of
  // failing.
  LONG rc = RegCreateKeyExW(HKEY_CLASSES_ROOT, path.c_str(), 0, nullptr, REG_OPTION_NON_VOLATILE, KEY_ALL_ACCESS,
                            nullptr, &handle, nullptr);
  if (rc != ERROR_SUCCESS) {
    DebugError(u"SetKeyVal RegCreateKeyEx failed error= %d\n", rc);
    return FALSE;
  }
  // A null value only creates the key and counts as success. The result is kept so that the handle
  // is closed on both outcomes.
  BOOL ok = value ? SetStringValue(handle, nullptr, value) : TRUE;
  RegCloseKey(handle);
  return ok;
}

// Separate from the table because ThreadingModel is a named value, while SetKeyVal writes only a
// key's default value. It reopens the InprocServer32 key that the table has created.
BOOL SetThreadingModel() {
  std::u16string path = std::u16string(kClsidKey) + u"\\InprocServer32";
  HKEY handle = nullptr;
  LONG rc = RegCreateKeyExW(HKEY_CLASSES_ROOT, path.c_str(), 0, nullptr, REG_OPTION_NON_VOLATILE, KEY_ALL_ACCESS,
                            nullptr, &handle, nullptr);
  if (rc != ERROR_SUCCESS) {
    DebugError(u"SetKeyVal RegCreateKeyEx failed error= %d\n", rc);
    return FALSE;
  }
  BOOL ok = SetStringValue(handle, u"ThreadingModel", u"Free");
  RegCloseKey(handle);
  return ok;
}

}  // namespace

HMODULE NetrelayModule() { return PlatformCurrentModule(); }

LONG ModuleFactoryRefs() { return g_factoryRefs.load(); }
LONG ModuleAddFactoryRef() { return ++g_factoryRefs; }

LONG ModuleReleaseFactoryRef() {
  LONG refs = g_factoryRefs.load();
  // A failed exchange reloads refs with the current count and the test runs again, so two threads
  // releasing the last reference cannot take the count below zero. After a successful exchange
  // refs still holds the old count: from 1 the counter goes to 0 and refs - 1 returns 0.
  while (refs > 0 && !g_factoryRefs.compare_exchange_weak(refs, refs - 1)) {
  }
  return refs > 0 ? refs - 1 : 0;
}

LONG ModuleLocks() { return g_locks.load(); }

void ModuleLock(BOOL lock) {
  if (lock)
    ++g_locks;
  else
    --g_locks;
}

HRESULT DllGetClassObject(REFCLSID rclsid, REFIID riid, void** ppv) {
  if (!ppv) return E_POINTER;
  *ppv = nullptr;
  if (rclsid != CLSID_TransportControl) return CLASS_E_CLASSNOTAVAILABLE;
  // A successful query adds a factory reference, which holds the library loaded until the client
  // releases it.
  return CTransportControlFactory::Instance().QueryInterface(riid, ppv);
}

HRESULT DllCanUnloadNow(void) {
  // All three counts must be zero: a client may hold only an object after releasing the factory,
  // or only a lock.
  return ModuleFactoryRefs() == 0 && ModuleLocks() == 0 && CTransportControl::LiveObjects() == 0 ? S_OK : S_FALSE;
}

namespace {

HRESULT RegisterServer() {
  WCHAR path[kMaxModulePath + 1] = {};
  // A return of 0 means the path could not be read; nothing has been written to the registry at
  // that point.
  if (!GetModuleFileNameW(NetrelayModule(), path, kMaxModulePath + 1)) return SELFREG_E_CLASS;
  size_t count = 0;
  const RegistrationKey* keys = RegistrationKeys(&count);
  for (size_t i = 0; i < count; ++i) {
    const RegistrationKey& k = keys[i];
    // Rows of kind kNone pass null, which creates the key without a value.
    const WCHAR* value = k.kind == Value::kText ? k.text : k.kind == Value::kModulePath ? path : nullptr;
    if (!SetKeyVal(k.key, k.subkey, value)) return i == 0 ? S_FALSE : SELFREG_E_CLASS;
  }
  return SetThreadingModel() ? S_OK : S_FALSE;
}

HRESULT UnregisterServer() {
  std::u16string inproc = std::u16string(kClsidKey) + u"\\InprocServer32";
  LONG rc = RegDeleteKeyW(HKEY_CLASSES_ROOT, inproc.c_str());
  // The class key is deleted only after its InprocServer32 subkey has gone; rc keeps the first
  // failure for the debug line below.
  if (rc == ERROR_SUCCESS) rc = RegDeleteKeyW(HKEY_CLASSES_ROOT, kClsidKey);
  if (rc != ERROR_SUCCESS) {
    DebugError(u"RegDeleteKey failed error= %d\n", rc);
    return SELFREG_E_CLASS;
  }
  return S_OK;
}

}  // namespace

// Joining the key paths allocates memory, so registration runs inside the boundary and a failed
// allocation returns E_OUTOFMEMORY to the caller.
HRESULT DllRegisterServer(void) { return ComBoundary(RegisterServer); }

HRESULT DllUnregisterServer(void) { return ComBoundary(UnregisterServer); }
