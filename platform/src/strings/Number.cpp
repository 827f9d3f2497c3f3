// Number parsing and printing on WCHAR strings.
#include <climits>

#include "platform/strings.h"

namespace {

int DigitValue(WCHAR c) {
  if (c >= u'0' && c <= u'9') return c - u'0';
  if (c >= u'a' && c <= u'z') return c - u'a' + 10;
  if (c >= u'A' && c <= u'Z') return c - u'A' + 10;
  // Larger than the highest base of 36, so one comparison with the base ends the digit loop for
  // other characters, the terminator included.
  return 99;
}

// Parses like strtoul; *negative tells the sign, *overflow a value too big
// for an unsigned long long.
unsigned long long ParseUnsigned(const WCHAR* s, WCHAR** end, int base, bool* negative, bool* overflow) {
  const WCHAR* p = s;
  *negative = false;
  *overflow = false;
  while (iswspace(*p)) ++p;
  if (*p == u'+' || *p == u'-') {
    *negative = (*p == u'-');
    ++p;
  }
  // The prefix counts only if a hex digit follows. "0xg" in base 0 is therefore read as octal 0,
  // with *end at the 'x'.
  if ((base == 0 || base == 16) && p[0] == u'0' && (p[1] == u'x' || p[1] == u'X') && DigitValue(p[2]) < 16) {
    p += 2;
    base = 16;
  } else if (base == 0) {
    base = (p[0] == u'0') ? 8 : 10;
  }
  unsigned long long v = 0;
  const WCHAR* digits = p;
  if (base >= 2 && base <= 36) {
    for (; DigitValue(*p) < base; ++p) {
      unsigned long long next = v * (unsigned)base + (unsigned)DigitValue(*p);
      // After a wrap, dividing no longer gives back v. The loop goes on regardless, so *end lands
      // after the last digit.
      if (next / (unsigned)base != v) *overflow = true;
      v = next;
    }
  }
  // With no digits, or a base outside 2 to 36, *end goes back to the very start, before spaces and
  // sign.
  if (end) *end = const_cast<WCHAR*>(p == digits ? s : p);
  return v;
}

WCHAR* PrintSigned(long long value, WCHAR* buf, int radix) {
  if (radix < 2 || radix > 36) {
    buf[0] = 0;
    return buf;
  }
  WCHAR tmp[72];
  int n = 0;
  bool negative = value < 0 && radix == 10;
  // Only radix 10 shows a sign; others print the low 32 bits, so -1 in radix 16 gives ffffffff.
  unsigned long long v = negative
                             ? 0ull - (unsigned long long)value
                             : (radix == 10 ? (unsigned long long)value : (unsigned long long)(unsigned int)value);
  do {
    int d = (int)(v % (unsigned)radix);
    tmp[n++] = (WCHAR)(d < 10 ? u'0' + d : u'a' + d - 10);
    v /= (unsigned)radix;
  } while (v);
  WCHAR* out = buf;
  if (negative) *out++ = u'-';
  while (n) *out++ = tmp[--n];
  *out = 0;
  return buf;
}

}  // namespace

long wcstol(const WCHAR* s, WCHAR** end, int base) {
  bool negative, overflow;
  unsigned long long v = ParseUnsigned(s, end, base, &negative, &overflow);
  if (negative) {
    // The negative range reaches one further than the positive, so LONG_MAX + 1 is still a valid
    // magnitude here.
    if (overflow || v > (unsigned long long)LONG_MAX + 1) return LONG_MIN;
    return (long)(0ull - v);
  }
  if (overflow || v > (unsigned long long)LONG_MAX) return LONG_MAX;
  return (long)v;
}

unsigned long wcstoul(const WCHAR* s, WCHAR** end, int base) {
  bool negative, overflow;
  unsigned long long v = ParseUnsigned(s, end, base, &negative, &overflow);
  if (overflow || v > ULONG_MAX) return ULONG_MAX;
  // A minus sign negates modulo the type's range, so "-1" gives ULONG_MAX.
  return negative ? (unsigned long)(0ull - v) : (unsigned long)v;
}

// The device's _wtoi/_wtol wrap on overflow like its 32-bit arithmetic;
// results are kept in the 32-bit range so files written there read alike.
int _wtoi(const WCHAR* s) {
  bool negative, overflow;
  unsigned long long v = ParseUnsigned(s, nullptr, 10, &negative, &overflow);
  // Wrapping while parsing keeps the low 32 bits right, so overflow can be ignored: "4294967297"
  // gives 1.
  uint32_t low = (uint32_t)v;
  return (int)(negative ? 0u - low : low);
}

long _wtol(const WCHAR* s) { return _wtoi(s); }

WCHAR* _itow(int value, WCHAR* buf, int radix) { return PrintSigned(value, buf, radix); }

// Cut to 32 bits first, so a wider long holding 4294967295 prints -1 in radix 10.
WCHAR* _ltow(long value, WCHAR* buf, int radix) { return PrintSigned((long long)(int32_t)value, buf, radix); }
