// Basic types of the platform layer: integer and handle types, rectangles,
// points, result codes and the small helper macros the game uses.
#pragma once

#include <cstddef>
#include <cstdint>

// The widths are fixed, so LONG and DWORD stay 32 bits even on hosts whose long has 64; structure
// fields and wrapping counters depend on that.
typedef uint8_t BYTE;
typedef uint16_t WORD;
typedef uint32_t DWORD;
typedef int32_t LONG;
typedef uint32_t ULONG;
typedef int32_t INT;
typedef uint32_t UINT;
// BOOL is a full 32-bit integer and can hold values other than 0 and 1, so test it against zero
// instead of comparing it with TRUE.
typedef int32_t BOOL;
typedef int16_t SHORT;
typedef uint16_t USHORT;
typedef int64_t LONGLONG;
typedef uint64_t ULONGLONG;
typedef char CHAR;
// One WCHAR is one UTF-16 unit. Literals need the u prefix, because wchar_t text does not convert
// to char16_t.
typedef char16_t WCHAR;
typedef WCHAR* LPWSTR;
typedef const WCHAR* LPCWSTR;
typedef CHAR* LPSTR;
typedef const CHAR* LPCSTR;
typedef void* LPVOID;
typedef const void* LPCVOID;
typedef BYTE* LPBYTE;
typedef DWORD* LPDWORD;
typedef LONG* LPLONG;
typedef uint32_t COLORREF;

// Message parameters and results are pointer-sized.
typedef uintptr_t WPARAM;
// This one is signed while WPARAM is not: a negative 32-bit int is sign-extended here and keeps
// its value.
typedef intptr_t LPARAM;
typedef intptr_t LRESULT;
typedef uintptr_t UINT_PTR;
typedef intptr_t INT_PTR;
typedef uintptr_t DWORD_PTR;

#define TRUE 1
#define FALSE 0
#define CALLBACK
#define WINAPI
#define APIENTRY
#define STDAPI extern "C" HRESULT

// Handles are opaque pointers. A window handle holds a small integer id, so
// it survives being passed through a 32-bit long.
#define KOLVA_DECLARE_HANDLE(name) \
  struct name##__;                 \
  typedef struct name##__* name
// HANDLE is a plain void pointer and accepts any object pointer. The handle types declared below
// each point to a different incomplete struct, so passing an HDC for an HWND does not compile.
typedef void* HANDLE;
KOLVA_DECLARE_HANDLE(HWND);
KOLVA_DECLARE_HANDLE(HINSTANCE);
KOLVA_DECLARE_HANDLE(HDC);
KOLVA_DECLARE_HANDLE(HGDIOBJ);
KOLVA_DECLARE_HANDLE(HKEY);
KOLVA_DECLARE_HANDLE(HRSRC);
KOLVA_DECLARE_HANDLE(HMENU);
KOLVA_DECLARE_HANDLE(HICON);
KOLVA_DECLARE_HANDLE(HCURSOR);
KOLVA_DECLARE_HANDLE(HBRUSH);
typedef HINSTANCE HMODULE;
typedef HANDLE HGLOBAL;
// Bitmaps, fonts and pens are aliases of HGDIOBJ, so the compiler cannot tell them apart.
typedef HGDIOBJ HBITMAP;
typedef HGDIOBJ HFONT;
typedef HGDIOBJ HPEN;

// All bits set, not null: a null test does not catch this value.
#define INVALID_HANDLE_VALUE ((HANDLE)(intptr_t)-1)

typedef struct tagRECT {
  LONG left;
  LONG top;
  LONG right;
  LONG bottom;
} RECT, *LPRECT;
typedef const RECT* LPCRECT;

typedef struct tagPOINT {
  LONG x;
  LONG y;
} POINT, *LPPOINT;

typedef struct tagSIZE {
  LONG cx;
  LONG cy;
} SIZE, *LPSIZE;

// A point is inside when left <= x < right and top <= y < bottom: the
// right column and the bottom row are outside.
BOOL PtInRect(const RECT* rc, POINT pt);
BOOL SetRect(RECT* rc, int left, int top, int right, int bottom);
BOOL SetRectEmpty(RECT* rc);
BOOL IsRectEmpty(const RECT* rc);
BOOL IntersectRect(RECT* dst, const RECT* a, const RECT* b);
BOOL UnionRect(RECT* dst, const RECT* a, const RECT* b);
BOOL OffsetRect(RECT* rc, int dx, int dy);
BOOL InflateRect(RECT* rc, int dx, int dy);
BOOL EqualRect(const RECT* a, const RECT* b);
BOOL CopyRect(RECT* dst, const RECT* src);

// The cast through DWORD_PTR lets these take integers and pointers alike. For 0x12345678, LOWORD
// gives 0x5678 and HIWORD 0x1234; bits above the low 32 are ignored.
#define LOWORD(l) ((WORD)(((DWORD_PTR)(l)) & 0xffff))
#define HIWORD(l) ((WORD)((((DWORD_PTR)(l)) >> 16) & 0xffff))
#define LOBYTE(w) ((BYTE)(((DWORD_PTR)(w)) & 0xff))
#define HIBYTE(w) ((BYTE)((((DWORD_PTR)(w)) >> 8) & 0xff))
// Each half is cut to its own width before the shift, so a negative argument cannot spill into the
// other half. MAKEWORD(0x34, 0x12) is 0x1234.
#define MAKEWORD(a, b) ((WORD)(((BYTE)(a)) | (((WORD)((BYTE)(b))) << 8)))
#define MAKELONG(a, b) ((LONG)(((WORD)(a)) | (((DWORD)((WORD)(b))) << 16)))
// The DWORD step keeps the upper half of a 64-bit parameter zero. MAKELONG(0, 0x8000) is negative,
// and widening it directly would fill that half with ones.
#define MAKEWPARAM(l, h) ((WPARAM)(DWORD)MAKELONG(l, h))
#define MAKELPARAM(l, h) ((LPARAM)(DWORD)MAKELONG(l, h))
#define MAKELRESULT(l, h) ((LRESULT)(DWORD)MAKELONG(l, h))
// Going through SHORT restores the sign: a low word of 0xFFFF becomes -1, not 65535.
#define GET_X_LPARAM(lp) ((int)(SHORT)LOWORD(lp))
#define GET_Y_LPARAM(lp) ((int)(SHORT)HIWORD(lp))

// Colours are 0x00BBGGRR.
#define RGB(r, g, b) ((COLORREF)(((BYTE)(r)) | (((WORD)((BYTE)(g))) << 8) | (((DWORD)(BYTE)(b)) << 16)))
// RGB(0x11, 0x22, 0x33) is 0x00332211; the three macros shift by 0, 8 and 16 and keep the low
// byte, giving back 0x11, 0x22 and 0x33.
#define GetRValue(c) ((BYTE)(c))
#define GetGValue(c) ((BYTE)(((WORD)(c)) >> 8))
#define GetBValue(c) ((BYTE)((c) >> 16))

typedef int32_t HRESULT;
// Only the sign bit decides, so S_FALSE also counts as success; compare with S_OK where the two
// differ.
#define SUCCEEDED(hr) (((HRESULT)(hr)) >= 0)
#define FAILED(hr) (((HRESULT)(hr)) < 0)
#define S_OK ((HRESULT)0)
#define S_FALSE ((HRESULT)1)
// With a 64-bit long these literals are positive; the cast to the 32-bit HRESULT makes them
// negative, as FAILED expects.
#define E_NOTIMPL ((HRESULT)0x80004001L)
#define E_NOINTERFACE ((HRESULT)0x80004002L)
#define E_POINTER ((HRESULT)0x80004003L)
#define E_ABORT ((HRESULT)0x80004004L)
#define E_FAIL ((HRESULT)0x80004005L)
#define E_UNEXPECTED ((HRESULT)0x8000FFFFL)
// The 0x8007 codes carry a system error in the low word: 5 here is ERROR_ACCESS_DENIED, and 0x57
// in E_INVALIDARG is 87, ERROR_INVALID_PARAMETER.
#define E_ACCESSDENIED ((HRESULT)0x80070005L)
#define E_OUTOFMEMORY ((HRESULT)0x8007000EL)
#define E_INVALIDARG ((HRESULT)0x80070057L)
#define CLASS_E_NOAGGREGATION ((HRESULT)0x80040110L)
#define CLASS_E_CLASSNOTAVAILABLE ((HRESULT)0x80040111L)
#define REGDB_E_CLASSNOTREG ((HRESULT)0x80040154L)
#define SELFREG_E_CLASS ((HRESULT)0x80040201L)

// Error codes reported through GetLastError and the registry calls.
#define ERROR_SUCCESS 0L
#define ERROR_FILE_NOT_FOUND 2L
#define ERROR_PATH_NOT_FOUND 3L
#define ERROR_ACCESS_DENIED 5L
#define ERROR_INVALID_HANDLE 6L
#define ERROR_NOT_ENOUGH_MEMORY 8L
#define ERROR_INVALID_DATA 13L
#define ERROR_OUTOFMEMORY 14L
#define ERROR_NO_MORE_FILES 18L
#define ERROR_WRITE_FAULT 29L
#define ERROR_READ_FAULT 30L
#define ERROR_GEN_FAILURE 31L
#define ERROR_HANDLE_EOF 38L
#define ERROR_NOT_SUPPORTED 50L
#define ERROR_FILE_EXISTS 80L
#define ERROR_INVALID_PARAMETER 87L
#define ERROR_INSUFFICIENT_BUFFER 122L
#define ERROR_INVALID_NAME 123L
#define ERROR_DIR_NOT_EMPTY 145L
#define ERROR_ALREADY_EXISTS 183L
#define ERROR_MORE_DATA 234L
#define ERROR_NO_MORE_ITEMS 259L
#define ERROR_BADKEY 1010L
#define ERROR_CANTOPEN 1011L
#define ERROR_CANTREAD 1012L
#define ERROR_CANTWRITE 1013L
#define ERROR_KEY_DELETED 1018L
#define ERROR_RESOURCE_DATA_NOT_FOUND 1812L
#define ERROR_RESOURCE_TYPE_NOT_FOUND 1813L
#define ERROR_RESOURCE_NAME_NOT_FOUND 1814L
#define ERROR_TIMEOUT 1460L

DWORD GetLastError(void);
void SetLastError(DWORD code);
