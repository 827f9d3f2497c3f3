// Length, copy, compare and search on WCHAR strings.
#include <cstdlib>
#include <cstring>

#include "platform/strings.h"

size_t wcslen(const WCHAR* s) {
  const WCHAR* p = s;
  while (*p) ++p;
  return (size_t)(p - s);
}

// The bound is tested before s[n] is read, so at most max characters are touched; a return of max
// means no terminator was found among them.
size_t wcsnlen(const WCHAR* s, size_t max) {
  size_t n = 0;
  while (n < max && s[n]) ++n;
  return n;
}

WCHAR* wcscpy(WCHAR* dst, const WCHAR* src) {
  WCHAR* d = dst;
  while ((*d++ = *src++) != 0) {
  }
  return dst;
}

// Leaves dst unterminated when src has n or more characters; after a shorter one the rest is
// filled with zeros up to n.
WCHAR* wcsncpy(WCHAR* dst, const WCHAR* src, size_t n) {
  size_t i = 0;
  for (; i < n && src[i]; ++i) dst[i] = src[i];
  for (; i < n; ++i) dst[i] = 0;
  return dst;
}

WCHAR* wcscat(WCHAR* dst, const WCHAR* src) {
  wcscpy(dst + wcslen(dst), src);
  return dst;
}

// n limits the characters taken, not the size of dst, which needs room for up to n more plus the
// terminator.
WCHAR* wcsncat(WCHAR* dst, const WCHAR* src, size_t n) {
  WCHAR* d = dst + wcslen(dst);
  size_t i = 0;
  for (; i < n && src[i]; ++i) d[i] = src[i];
  d[i] = 0;
  return dst;
}

int wcscmp(const WCHAR* a, const WCHAR* b) {
  while (*a && *a == *b) {
    ++a;
    ++b;
  }
  return (int)*a - (int)*b;
}

int wcsncmp(const WCHAR* a, const WCHAR* b, size_t n) {
  for (size_t i = 0; i < n; ++i) {
    // Equal terminators end the comparison, so nothing after them is read.
    if (a[i] != b[i] || !a[i]) return (int)a[i] - (int)b[i];
  }
  return 0;
}

int _wcsicmp(const WCHAR* a, const WCHAR* b) {
  for (;; ++a, ++b) {
    WCHAR ca = towlower(*a), cb = towlower(*b);
    if (ca != cb || !ca) return (int)ca - (int)cb;
  }
}

int _wcsnicmp(const WCHAR* a, const WCHAR* b, size_t n) {
  for (size_t i = 0; i < n; ++i) {
    WCHAR ca = towlower(a[i]), cb = towlower(b[i]);
    if (ca != cb || !ca) return (int)ca - (int)cb;
  }
  return 0;
}

WCHAR* wcschr(const WCHAR* s, WCHAR c) {
  for (;; ++s) {
    // Tested before the end check, so searching for 0 finds the terminator.
    if (*s == c) return const_cast<WCHAR*>(s);
    if (!*s) return nullptr;
  }
}

WCHAR* wcsrchr(const WCHAR* s, WCHAR c) {
  const WCHAR* last = nullptr;
  for (;; ++s) {
    if (*s == c) last = s;
    if (!*s) return const_cast<WCHAR*>(last);
  }
}

WCHAR* wcsstr(const WCHAR* s, const WCHAR* find) {
  size_t n = wcslen(find);
  if (n == 0) return const_cast<WCHAR*>(s);
  for (; *s; ++s) {
    // wcsncmp stops at a terminator in s, so a match starting near the end does not read past it.
    if (*s == *find && wcsncmp(s, find, n) == 0) return const_cast<WCHAR*>(s);
  }
  return nullptr;
}

// The copy comes from malloc and is the caller's to free; the result is null when memory runs out.
WCHAR* _wcsdup(const WCHAR* s) {
  size_t n = wcslen(s) + 1;
  WCHAR* d = (WCHAR*)malloc(n * sizeof(WCHAR));
  if (d) memcpy(d, s, n * sizeof(WCHAR));
  return d;
}

WCHAR* _wcslwr(WCHAR* s) {
  for (WCHAR* p = s; *p; ++p) *p = towlower(*p);
  return s;
}

WCHAR* _wcsupr(WCHAR* s) {
  for (WCHAR* p = s; *p; ++p) *p = towupper(*p);
  return s;
}
