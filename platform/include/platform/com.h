// COM for in-process servers: GUIDs and their text form, the IUnknown and
// IClassFactory interfaces, apartment set-up, CoCreateInstance through the
// registry, loading server libraries, BSTR, SAFEARRAY of bytes and
// VARIANT_BOOL, with the OLE automation rules the transport relies on.
#pragma once

#include "platform/types.h"

// ---- GUIDs ----------------------------------------------------------------

typedef struct _GUID {
  uint32_t Data1;
  uint16_t Data2;
  uint16_t Data3;
  uint8_t Data4[8];
} GUID;
typedef GUID IID;
typedef GUID CLSID;
typedef const GUID& REFGUID;
typedef const IID& REFIID;
typedef const CLSID& REFCLSID;
typedef CLSID* LPCLSID;

inline bool IsEqualGUID(REFGUID a, REFGUID b) {
  if (a.Data1 != b.Data1 || a.Data2 != b.Data2 || a.Data3 != b.Data3) return false;
  for (int i = 0; i < 8; ++i)
    if (a.Data4[i] != b.Data4[i]) return false;
  return true;
}
#define IsEqualIID(a, b) IsEqualGUID(a, b)
#define IsEqualCLSID(a, b) IsEqualGUID(a, b)
inline bool operator==(REFGUID a, REFGUID b) { return IsEqualGUID(a, b); }
inline bool operator!=(REFGUID a, REFGUID b) { return !IsEqualGUID(a, b); }

typedef WCHAR OLECHAR;
typedef OLECHAR* LPOLESTR;
typedef const OLECHAR* LPCOLESTR;

// Writes "{XXXXXXXX-XXXX-XXXX-XXXX-XXXXXXXXXXXX}" (upper case, 39 units with
// the terminator); returns the units written including the terminator, or 0
// when the buffer is too small.
int StringFromGUID2(REFGUID guid, LPOLESTR out, int cchMax);
// Parses the braced text form (either case). NOERROR, or CO_E_CLASSSTRING
// with *clsid zeroed for anything else.
HRESULT CLSIDFromString(LPCOLESTR text, LPCLSID clsid);
#define IIDFromString CLSIDFromString

#define NOERROR S_OK
#define CO_E_NOTINITIALIZED ((HRESULT)0x800401F0L)
#define CO_E_CLASSSTRING ((HRESULT)0x800401F3L)
#define CO_E_DLLNOTFOUND ((HRESULT)0x800401F8L)
#define CO_E_ERRORINDLL ((HRESULT)0x800401F9L)
#define RPC_E_CHANGED_MODE ((HRESULT)0x80010106L)
#define DISP_E_BADINDEX ((HRESULT)0x8002000BL)
#define DISP_E_ARRAYISLOCKED ((HRESULT)0x8002000DL)

// ---- Interfaces -----------------------------------------------------------
// Interfaces are abstract classes whose virtual methods are the vtable slots
// in order. They have no virtual destructor (it would take slots); objects
// are destroyed only by their own Release.

#define STDMETHODCALLTYPE
#define STDMETHOD(method) virtual HRESULT STDMETHODCALLTYPE method
#define STDMETHOD_(type, method) virtual type STDMETHODCALLTYPE method
#define PURE = 0

struct IUnknown {
  STDMETHOD(QueryInterface)(REFIID riid, void** ppv) PURE;
  STDMETHOD_(ULONG, AddRef)() PURE;
  STDMETHOD_(ULONG, Release)() PURE;

 protected:
  ~IUnknown() = default;
};
typedef IUnknown* LPUNKNOWN;

struct IClassFactory : public IUnknown {
  STDMETHOD(CreateInstance)(IUnknown* outer, REFIID riid, void** ppv) PURE;
  STDMETHOD(LockServer)(BOOL lock) PURE;

 protected:
  ~IClassFactory() = default;
};

inline constexpr IID IID_IUnknown = {0x00000000, 0x0000, 0x0000, {0xC0, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x46}};
inline constexpr IID IID_IClassFactory = {
    0x00000001, 0x0000, 0x0000, {0xC0, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x46}};
inline constexpr IID IID_IDispatch = {0x00020400, 0x0000, 0x0000, {0xC0, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x46}};
inline constexpr GUID GUID_NULL = {0, 0, 0, {0, 0, 0, 0, 0, 0, 0, 0}};

// The exports an in-process server library offers.
typedef HRESULT (*LPFNGETCLASSOBJECT)(REFCLSID, REFIID, void**);
typedef HRESULT (*LPFNCANUNLOADNOW)(void);
typedef HRESULT (*LPFNREGISTERSERVER)(void);

// Marks a server library's entry points: C names, visible although the
// library hides everything else.
#define KOLVA_DLL_EXPORT extern "C" __attribute__((visibility("default")))

// ---- Apartments and object creation ---------------------------------------

#define COINIT_MULTITHREADED 0x0
#define COINIT_APARTMENTTHREADED 0x2

#define CLSCTX_INPROC_SERVER 0x1
#define CLSCTX_INPROC_HANDLER 0x2
#define CLSCTX_LOCAL_SERVER 0x4
#define CLSCTX_ALL (CLSCTX_INPROC_SERVER | CLSCTX_INPROC_HANDLER | CLSCTX_LOCAL_SERVER)

// Per thread: S_OK the first time, S_FALSE for every further call; each
// successful call needs its CoUninitialize. Both models behave alike here
// (objects are called on the caller's thread), but a thread keeps the model
// it started with: the other one gives RPC_E_CHANGED_MODE.
HRESULT CoInitializeEx(LPVOID reserved, DWORD coinit);
void CoUninitialize(void);

// In-process servers only: the default value of
// HKEY_CLASSES_ROOT\CLSID\{clsid}\InprocServer32 names the library, which is
// loaded once and kept; its DllGetClassObject gives the class factory.
// REGDB_E_CLASSNOTREG when the class is not registered (or no in-process
// context is asked for), CO_E_DLLNOTFOUND / CO_E_ERRORINDLL when the library
// cannot be loaded or lacks the export, CO_E_NOTINITIALIZED without
// CoInitializeEx on this thread.
HRESULT CoCreateInstance(REFCLSID clsid, IUnknown* outer, DWORD clsctx, REFIID riid, void** ppv);

// ---- Libraries ------------------------------------------------------------
// A module handle is the library's load base, as in platform/resource.h, so
// a loaded server's resources are found through the handle LoadLibraryW
// gives. A server library finds its own handle with PlatformCurrentModule.

typedef void (*FARPROC)(void);

// Loads a shared library by file path (a host path, or a bare name searched
// the usual way); every call needs its FreeLibrary. NULL on failure, with
// GetLastError ERROR_FILE_NOT_FOUND.
HMODULE LoadLibraryW(LPCWSTR path);
FARPROC GetProcAddress(HMODULE module, LPCSTR name);
BOOL FreeLibrary(HMODULE module);
// The full host path of a loaded module (NULL: the program); returns its
// length in units, or 0 (also when it does not fit, with
// ERROR_INSUFFICIENT_BUFFER).
DWORD GetModuleFileNameW(HMODULE module, LPWSTR out, DWORD size);

// ---- BSTR -----------------------------------------------------------------
// A BSTR points to zero-terminated UTF-16 preceded by a 32-bit byte length.
// NULL is a valid BSTR and counts as empty.

typedef OLECHAR* BSTR;

BSTR SysAllocString(const OLECHAR* text);
// Copies len units from text, or leaves them zero when text is NULL.
BSTR SysAllocStringLen(const OLECHAR* text, UINT len);
void SysFreeString(BSTR text);
UINT SysStringLen(BSTR text);
UINT SysStringByteLen(BSTR text);

// ---- VARIANT_BOOL ---------------------------------------------------------

typedef int16_t VARIANT_BOOL;
#define VARIANT_TRUE ((VARIANT_BOOL)-1)
#define VARIANT_FALSE ((VARIANT_BOOL)0)

// ---- SAFEARRAY ------------------------------------------------------------

typedef uint16_t VARTYPE;
#define VT_EMPTY 0
#define VT_UI1 17

typedef struct tagSAFEARRAYBOUND {
  ULONG cElements;
  LONG lLbound;
} SAFEARRAYBOUND;

typedef struct tagSAFEARRAY {
  USHORT cDims;
  USHORT fFeatures;
  ULONG cbElements;
  ULONG cLocks;
  LPVOID pvData;
  SAFEARRAYBOUND rgsabound[1];
} SAFEARRAY, *LPSAFEARRAY;

// One-dimensional arrays of bytes (VT_UI1) only; other types give NULL.
// The data are zero-filled.
SAFEARRAY* SafeArrayCreateVector(VARTYPE vt, LONG lLbound, ULONG cElements);
// Locks the array and gives its data.
HRESULT SafeArrayAccessData(SAFEARRAY* psa, void** data);
HRESULT SafeArrayUnaccessData(SAFEARRAY* psa);
// Frees the array and its data; DISP_E_ARRAYISLOCKED while it is accessed.
// S_OK for NULL.
HRESULT SafeArrayDestroy(SAFEARRAY* psa);
// Frees the array's data only; the array stays, empty, until SafeArrayDestroy.
// DISP_E_ARRAYISLOCKED while it is accessed.
HRESULT SafeArrayDestroyData(SAFEARRAY* psa);
// Dimensions count from 1.
HRESULT SafeArrayGetUBound(SAFEARRAY* psa, UINT nDim, LONG* plUbound);
HRESULT SafeArrayGetLBound(SAFEARRAY* psa, UINT nDim, LONG* plLbound);
UINT SafeArrayGetDim(SAFEARRAY* psa);
