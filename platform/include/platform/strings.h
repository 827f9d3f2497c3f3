// Wide (UTF-16) string functions, formatting and code-page conversions.
//
// WCHAR is char16_t, so these are overloads of the C runtime names for
// char16_t strings; the wchar_t versions of libc are 32-bit and unused.
// Narrow texts are Windows-1252 (CP_ACP), the device's code page.
#pragma once

#include <cstdarg>
#include <cstddef>
#include <string>
#include <string_view>

#include "platform/types.h"

// ---- length, copy, compare, search -------------------------------------
size_t wcslen(const WCHAR* s);
size_t wcsnlen(const WCHAR* s, size_t max);
WCHAR* wcscpy(WCHAR* dst, const WCHAR* src);
WCHAR* wcsncpy(WCHAR* dst, const WCHAR* src, size_t n);
WCHAR* wcscat(WCHAR* dst, const WCHAR* src);
WCHAR* wcsncat(WCHAR* dst, const WCHAR* src, size_t n);
int wcscmp(const WCHAR* a, const WCHAR* b);
int wcsncmp(const WCHAR* a, const WCHAR* b, size_t n);
int _wcsicmp(const WCHAR* a, const WCHAR* b);
int _wcsnicmp(const WCHAR* a, const WCHAR* b, size_t n);
WCHAR* wcschr(const WCHAR* s, WCHAR c);
WCHAR* wcsrchr(const WCHAR* s, WCHAR c);
WCHAR* wcsstr(const WCHAR* s, const WCHAR* find);
WCHAR* _wcsdup(const WCHAR* s);  // free() the result
WCHAR* _wcslwr(WCHAR* s);
WCHAR* _wcsupr(WCHAR* s);

// The kernel's string calls; a null string counts as empty for lstrlenW.
inline int lstrlenW(LPCWSTR s) { return s ? (int)wcslen(s) : 0; }
inline LPWSTR lstrcpyW(LPWSTR dst, LPCWSTR src) { return wcscpy(dst, src); }
inline LPWSTR lstrcatW(LPWSTR dst, LPCWSTR src) { return wcscat(dst, src); }
inline int lstrcmpW(LPCWSTR a, LPCWSTR b) { return wcscmp(a, b); }
inline int lstrcmpiW(LPCWSTR a, LPCWSTR b) { return _wcsicmp(a, b); }

// Case mapping of one character: ASCII, Latin-1, Latin Extended-A, Greek
// and Cyrillic basic letters; others are returned unchanged.
WCHAR towlower(WCHAR c);
WCHAR towupper(WCHAR c);
BOOL iswdigit(WCHAR c);
BOOL iswspace(WCHAR c);
BOOL iswalpha(WCHAR c);

// ---- numbers -----------------------------------------------------------
// Leading white space, an optional sign and decimal digits; stops at the
// first other character; 0 when there are no digits.
int _wtoi(const WCHAR* s);
long _wtol(const WCHAR* s);
long wcstol(const WCHAR* s, WCHAR** end, int base);
unsigned long wcstoul(const WCHAR* s, WCHAR** end, int base);
WCHAR* _itow(int value, WCHAR* buf, int radix);
WCHAR* _ltow(long value, WCHAR* buf, int radix);

// ---- formatting --------------------------------------------------------
// printf-style formatting into WCHAR buffers. %s and %ls take a WCHAR
// string, %S and %hs a narrow (Windows-1252) string, %c a WCHAR, %C and
// %hc a narrow character. Also d i u x X o p c %, flags - + space # 0,
// width and precision (numbers or *), length prefixes h l ll I64.
// A null string prints "(null)".
//
// The bounded functions never write more than `count` characters,
// terminator included, and always terminate when count > 0. They return
// the number of characters written without the terminator, or -1 when the
// output was cut short.
int vswprintf(WCHAR* buf, size_t count, const WCHAR* fmt, va_list args);
int swprintf(WCHAR* buf, size_t count, const WCHAR* fmt, ...);
int _snwprintf(WCHAR* buf, size_t count, const WCHAR* fmt, ...);
int _vsnwprintf(WCHAR* buf, size_t count, const WCHAR* fmt, va_list args);

// wsprintfW writes at most 1024 characters (terminator included), the
// limit of the device's own function; the buffer must hold that many or
// the caller must know the output is shorter.
#define WSPRINTF_MAX_CHARS 1024
int wsprintfW(WCHAR* buf, const WCHAR* fmt, ...);
int wvsprintfW(WCHAR* buf, const WCHAR* fmt, va_list args);
#define wsprintf wsprintfW
#define wvsprintf wvsprintfW

// The same formatting into a growing string.
std::u16string FormatW(const WCHAR* fmt, ...);
std::u16string VFormatW(const WCHAR* fmt, va_list args);

// ---- bounded "safe" string calls ---------------------------------------
#define STRSAFE_E_INSUFFICIENT_BUFFER ((HRESULT)0x8007007AL)
#define STRSAFE_E_INVALID_PARAMETER ((HRESULT)0x80070057L)
#define STRSAFE_MAX_CCH 2147483647u

// On too small a buffer the result is truncated, terminated and
// STRSAFE_E_INSUFFICIENT_BUFFER is returned; cchDest 0 is invalid.
HRESULT StringCchCopyW(WCHAR* dst, size_t cchDest, const WCHAR* src);
HRESULT StringCchCopyNW(WCHAR* dst, size_t cchDest, const WCHAR* src, size_t cchSrc);
HRESULT StringCchCatW(WCHAR* dst, size_t cchDest, const WCHAR* src);
HRESULT StringCchCatNW(WCHAR* dst, size_t cchDest, const WCHAR* src, size_t cchSrc);
HRESULT StringCchLengthW(const WCHAR* s, size_t cchMax, size_t* length);
HRESULT StringCchPrintfW(WCHAR* dst, size_t cchDest, const WCHAR* fmt, ...);
HRESULT StringCchVPrintfW(WCHAR* dst, size_t cchDest, const WCHAR* fmt, va_list args);
HRESULT StringCbCopyW(WCHAR* dst, size_t cbDest, const WCHAR* src);
HRESULT StringCbCatW(WCHAR* dst, size_t cbDest, const WCHAR* src);
HRESULT StringCbPrintfW(WCHAR* dst, size_t cbDest, const WCHAR* fmt, ...);

// ---- code pages --------------------------------------------------------
#define CP_ACP 0
#define CP_OEMCP 1
#define CP_1252 1252
#define CP_UTF8 65001
#define MB_PRECOMPOSED 0x00000001
#define MB_ERR_INVALID_CHARS 0x00000008
#define WC_NO_BEST_FIT_CHARS 0x00000400

// Windows semantics: a source length of -1 means zero-terminated (the
// terminator is converted and counted); a destination size of 0 asks for
// the size needed. Returns characters written or needed, 0 on failure
// (ERROR_INSUFFICIENT_BUFFER, ERROR_INVALID_PARAMETER,
// ERROR_NO_UNICODE_TRANSLATION). CP_ACP, CP_OEMCP and 1252 are
// Windows-1252; characters it lacks become defaultChar (default '?').
#define ERROR_NO_UNICODE_TRANSLATION 1113L
int MultiByteToWideChar(UINT codePage, DWORD flags, LPCSTR src, int cbSrc, LPWSTR dst, int cchDst);
int WideCharToMultiByte(UINT codePage, DWORD flags, LPCWSTR src, int cchSrc, LPSTR dst, int cbDst,
                        LPCSTR defaultChar, BOOL* usedDefault);

// The C runtime's conversions with the device code page (Windows-1252).
// With a null destination they return the length needed (no terminator).
// Otherwise they write at most n units, the terminator included when it
// fits, and return the count written without it.
size_t wcstombs(char* dst, const WCHAR* src, size_t n);
size_t mbstowcs(WCHAR* dst, const char* src, size_t n);

// C++ helpers.
std::u16string Utf8ToWide(std::string_view utf8);
std::string WideToUtf8(std::u16string_view wide);
std::string WideToUtf8(const WCHAR* wide);
std::u16string NarrowToWide(std::string_view cp1252);
std::string WideToNarrow(std::u16string_view wide);
std::string WideToNarrow(const WCHAR* wide);
WCHAR Cp1252ToWide(unsigned char c);
// The Windows-1252 byte of a character, or -1 when it has none.
int WideToCp1252(WCHAR c);
