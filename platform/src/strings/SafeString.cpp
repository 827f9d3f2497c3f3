// Bounded string calls: never write past the destination, always
// terminate it, and say when the result was cut short.
#include <cstring>

#include "platform/strings.h"

namespace {

bool BadDest(WCHAR* dst, size_t cch) { return !dst || cch == 0 || cch > STRSAFE_MAX_CCH; }

// Copies at most n characters of src to dst (room cch, cch > 0).
HRESULT CopyBounded(WCHAR* dst, size_t cch, const WCHAR* src, size_t n) {
  size_t i = 0;
  // A null src counts as an empty string.
  if (src) {
    for (; i < n && src[i]; ++i) {
      // Reached only with another character still to copy, so an exact fit succeeds: with cch 4,
      // "abc" returns S_OK, while "abcd" stores "abc" and reports the cut.
      if (i + 1 >= cch) {
        dst[i] = 0;
        return STRSAFE_E_INSUFFICIENT_BUFFER;
      }
      dst[i] = src[i];
    }
  }
  dst[i] = 0;
  return S_OK;
}

}  // namespace

HRESULT StringCchCopyW(WCHAR* dst, size_t cchDest, const WCHAR* src) {
  // An accepted cchDest is at most STRSAFE_MAX_CCH, so the room runs out before this source limit
  // does and a long source is reported as cut.
  return StringCchCopyNW(dst, cchDest, src, STRSAFE_MAX_CCH);
}

HRESULT StringCchCopyNW(WCHAR* dst, size_t cchDest, const WCHAR* src, size_t cchSrc) {
  if (BadDest(dst, cchDest)) return STRSAFE_E_INVALID_PARAMETER;
  return CopyBounded(dst, cchDest, src, cchSrc);
}

HRESULT StringCchCatW(WCHAR* dst, size_t cchDest, const WCHAR* src) {
  return StringCchCatNW(dst, cchDest, src, STRSAFE_MAX_CCH);
}

HRESULT StringCchCatNW(WCHAR* dst, size_t cchDest, const WCHAR* src, size_t cchSrc) {
  if (BadDest(dst, cchDest)) return STRSAFE_E_INVALID_PARAMETER;
  // The search stops at cchDest; a terminator found inside it leaves at least the one place that
  // CopyBounded requires.
  size_t len = wcsnlen(dst, cchDest);
  if (len == cchDest) return STRSAFE_E_INVALID_PARAMETER;  // destination not terminated
  return CopyBounded(dst + len, cchDest - len, src, cchSrc);
}

HRESULT StringCchLengthW(const WCHAR* s, size_t cchMax, size_t* length) {
  if (!s || cchMax > STRSAFE_MAX_CCH) {
    if (length) *length = 0;
    return STRSAFE_E_INVALID_PARAMETER;
  }
  size_t n = wcsnlen(s, cchMax);
  // cchMax includes the terminator: "abc" needs 4, and a cchMax of 0 fails.
  if (n == cchMax) {
    if (length) *length = 0;
    return STRSAFE_E_INVALID_PARAMETER;
  }
  if (length) *length = n;
  return S_OK;
}

HRESULT StringCchVPrintfW(WCHAR* dst, size_t cchDest, const WCHAR* fmt, va_list args) {
  if (BadDest(dst, cchDest)) return STRSAFE_E_INVALID_PARAMETER;
  // dst and its size were checked above, so a negative result can only mean that the text was cut.
  return vswprintf(dst, cchDest, fmt, args) < 0 ? STRSAFE_E_INSUFFICIENT_BUFFER : S_OK;
}

HRESULT StringCchPrintfW(WCHAR* dst, size_t cchDest, const WCHAR* fmt, ...) {
  va_list ap;
  va_start(ap, fmt);
  HRESULT hr = StringCchVPrintfW(dst, cchDest, fmt, ap);
  va_end(ap);
  return hr;
}

HRESULT StringCbCopyW(WCHAR* dst, size_t cbDest, const WCHAR* src) {
  // An odd byte is dropped: 7 bytes give 3 characters, and 1 byte gives 0, which is refused as a
  // bad size.
  return StringCchCopyW(dst, cbDest / sizeof(WCHAR), src);
}

HRESULT StringCbCatW(WCHAR* dst, size_t cbDest, const WCHAR* src) {
  return StringCchCatW(dst, cbDest / sizeof(WCHAR), src);
}

HRESULT StringCbPrintfW(WCHAR* dst, size_t cbDest, const WCHAR* fmt, ...) {
  va_list ap;
  va_start(ap, fmt);
  HRESULT hr = StringCchVPrintfW(dst, cbDest / sizeof(WCHAR), fmt, ap);
  va_end(ap);
  return hr;
}
