// printf-style formatting of WCHAR strings with the device's conventions:
// %s is a wide string, %S a narrow one.
#include <cstdio>
#include <cstring>

#include "platform/strings.h"

// Tables below are laid out by hand.
// clang-format off

namespace {

// Keeps a hostile width or precision from asking for gigabytes.
const int kMaxField = 65536;

// What was parsed from one conversion. A precision of -1 means none was given, which differs from
// 0: for the value zero, %d prints 0 and %.0d prints nothing.
struct Spec {
  bool left = false;
  bool plus = false;
  bool space = false;
  bool alt = false;
  bool zero = false;
  int width = 0;
  int precision = -1;
  int size = 0;  // -2 hh, -1 h, 0 int, 1 l, 2 ll / I64, 3 z
};

void Pad(std::u16string& out, int n, WCHAR c) {
  if (n > 0) out.append((size_t)n, c);
}

// Places `body` (with its sign or prefix) in the field.
void PutField(std::u16string& out, const Spec& sp, std::u16string_view prefix,
              std::u16string_view body, bool zeroPadAllowed) {
  int len = (int)(prefix.size() + body.size());
  int pad = sp.width > len ? sp.width - len : 0;
  // Zeros go between prefix and digits, spaces outside both: -42 has length 3, so %05d pads by 2
  // and gives -0042. Left alignment is tested first and so overrides the '0' flag.
  if (sp.left) {
    out += prefix;
    out += body;
    Pad(out, pad, u' ');
  } else if (sp.zero && zeroPadAllowed) {
    out += prefix;
    Pad(out, pad, u'0');
    out += body;
  } else {
    Pad(out, pad, u' ');
    out += prefix;
    out += body;
  }
}

// Takes the magnitude in v and the sign apart from it; negative matters only for d and i.
void PutInteger(std::u16string& out, const Spec& sp, WCHAR conv, unsigned long long v,
                bool negative) {
  int base = (conv == u'x' || conv == u'X' || conv == u'p') ? 16 : (conv == u'o' ? 8 : 10);
  const char* digits = (conv == u'X' || conv == u'p') ? "0123456789ABCDEF" : "0123456789abcdef";
  // Room enough for 64 bits in the smallest base used, octal, which needs 22 digits.
  WCHAR tmp[72];
  int n = 0;
  // Digits come out lowest first and are reversed below. Zero yields none here, so the default
  // precision of 1 supplies its single '0'.
  while (v) {
    tmp[n++] = (WCHAR)digits[v % (unsigned)base];
    v /= (unsigned)base;
  }
  bool wasZero = (n == 0);
  std::u16string body;
  int precision = sp.precision < 0 ? 1 : sp.precision;
  // Precision is a minimum digit count: %.5d of 42 puts three zeros in front and gives 00042.
  if (n < precision) body.append((size_t)(precision - n), u'0');
  while (n) body += tmp[--n];
  std::u16string prefix;
  if (conv == u'd' || conv == u'i') {
    if (negative) prefix = u"-";
    else if (sp.plus) prefix = u"+";
    else if (sp.space) prefix = u" ";
  } else if (sp.alt && !wasZero && base == 16) {
    prefix = conv == u'X' ? u"0X" : u"0x";
  } else if (sp.alt && base == 8 && (body.empty() || body[0] != u'0')) {
    // Added only if the digits do not already start with 0: %#o of 8 turns 10 into 010, while
    // %#.3o gives 010 with no further zero.
    prefix = u"0";
  }
  // An explicit precision switches off zero padding: %08.3d of 5 gives five spaces and then 005.
  PutField(out, sp, prefix, body, sp.precision < 0);
}

void PutString(std::u16string& out, const Spec& sp, std::u16string_view s) {
  if (sp.precision >= 0 && (size_t)sp.precision < s.size()) s = s.substr(0, (size_t)sp.precision);
  PutField(out, sp, u"", s, false);
}

// Floating point goes through the C library's narrow formatting.
void PutDouble(std::u16string& out, const Spec& sp, WCHAR conv, double v) {
  // The longest format built is 11 characters: the percent sign, five flags, "*.*", the conversion
  // letter and the terminator.
  char fmt[32];
  char* f = fmt;
  *f++ = '%';
  if (sp.left) *f++ = '-';
  if (sp.plus) *f++ = '+';
  if (sp.space) *f++ = ' ';
  if (sp.alt) *f++ = '#';
  if (sp.zero) *f++ = '0';
  *f++ = '*';
  *f++ = '.';
  *f++ = '*';
  *f++ = (char)conv;
  *f = 0;
  int precision = sp.precision < 0 ? 6 : sp.precision;
  // The first call only measures, so the buffer fits whatever the width, precision and value need.
  // The extra character is for the terminator, which is not copied to out.
  int n = snprintf(nullptr, 0, fmt, sp.width, precision, v);
  if (n <= 0) return;
  std::string tmp((size_t)n + 1, '\0');
  snprintf(tmp.data(), tmp.size(), fmt, sp.width, precision, v);
  for (int i = 0; i < n; ++i) out += (WCHAR)(unsigned char)tmp[(size_t)i];
}

}  // namespace

// Walks the format once, copying plain text. For each conversion it reads flags, width, precision,
// size and letter in that order, then takes the matching argument. The argument types must agree
// with the format, as nothing here can check them. A null format gives an empty string.
std::u16string VFormatW(const WCHAR* fmt, va_list args) {
  std::u16string out;
  if (!fmt) return out;
  va_list ap;
  // Reading from a copy leaves the caller's list where it was.
  va_copy(ap, args);
  for (const WCHAR* p = fmt; *p; ++p) {
    if (*p != u'%') {
      out += *p;
      continue;
    }
    const WCHAR* start = p++;
    if (*p == u'%') {
      out += u'%';
      continue;
    }
    Spec sp;
    for (;; ++p) {
      if (*p == u'-') sp.left = true;
      else if (*p == u'+') sp.plus = true;
      else if (*p == u' ') sp.space = true;
      else if (*p == u'#') sp.alt = true;
      else if (*p == u'0') sp.zero = true;
      else break;
    }
    if (*p == u'*') {
      sp.width = va_arg(ap, int);
      // A negative width argument acts like the '-' flag: -8 means width 8, aligned left.
      if (sp.width < 0) {
        sp.left = true;
        sp.width = -sp.width;
      }
      ++p;
    } else {
      while (iswdigit(*p)) {
        // Once the cap is reached, further digits are skipped but no longer added. The value can
        // reach 655359 at most, which fits an int, and is cut to kMaxField below.
        if (sp.width < kMaxField) sp.width = sp.width * 10 + (*p - u'0');
        ++p;
      }
    }
    if (*p == u'.') {
      ++p;
      sp.precision = 0;
      if (*p == u'*') {
        // A negative argument stays negative and so counts as no precision given.
        sp.precision = va_arg(ap, int);
        ++p;
      } else {
        while (iswdigit(*p)) {
          if (sp.precision < kMaxField) sp.precision = sp.precision * 10 + (*p - u'0');
          ++p;
        }
      }
    }
    if (sp.width > kMaxField) sp.width = kMaxField;
    if (sp.precision > kMaxField) sp.precision = kMaxField;
    // For text conversions these override the letter: %hs is narrow and %lS is wide. With neither
    // set, the letter decides.
    bool narrowArg = false, wideArg = false;
    if (*p == u'h') {
      ++p;
      sp.size = -1;
      narrowArg = true;
      if (*p == u'h') {
        sp.size = -2;
        ++p;
      }
    } else if (*p == u'l') {
      ++p;
      sp.size = 1;
      wideArg = true;
      if (*p == u'l') {
        sp.size = 2;
        ++p;
      }
    } else if (p[0] == u'I' && p[1] == u'6' && p[2] == u'4') {
      p += 3;
      sp.size = 2;
    } else if (*p == u'z' || *p == u'I') {
      ++p;
      sp.size = 3;
    } else if (*p == u'w') {
      ++p;
      wideArg = true;
    }
    WCHAR conv = *p;
    switch (conv) {
      case u'd':
      case u'i': {
        long long v;
        if (sp.size == 2) v = va_arg(ap, long long);
        else if (sp.size == 1) v = va_arg(ap, long);
        else if (sp.size == 3) v = (long long)va_arg(ap, ptrdiff_t);
        else v = va_arg(ap, int);
        // Variadic arguments narrower than int arrive promoted to int, so h and hh cut the value
        // after reading it: 70000 with %hd prints 4464.
        if (sp.size == -1) v = (short)v;
        if (sp.size == -2) v = (signed char)v;
        // Negating in unsigned arithmetic also covers the smallest long long, whose magnitude has
        // no signed form.
        unsigned long long mag = v < 0 ? 0ull - (unsigned long long)v : (unsigned long long)v;
        PutInteger(out, sp, conv, mag, v < 0);
        break;
      }
      case u'u':
      case u'x':
      case u'X':
      case u'o': {
        unsigned long long v;
        if (sp.size == 2) v = va_arg(ap, unsigned long long);
        else if (sp.size == 1) v = va_arg(ap, unsigned long);
        else if (sp.size == 3) v = va_arg(ap, size_t);
        else v = va_arg(ap, unsigned int);
        if (sp.size == -1) v = (unsigned short)v;
        if (sp.size == -2) v = (unsigned char)v;
        PutInteger(out, sp, conv, v, false);
        break;
      }
      case u'p': {
        Spec ps = sp;
        // Pads with zeros to the full pointer width, 16 digits for an 8-byte pointer, and replaces
        // any precision in the format.
        ps.precision = (int)(sizeof(void*) * 2);
        PutInteger(out, ps, u'p', (uintptr_t)va_arg(ap, void*), false);
        break;
      }
      case u'c':
      case u'C': {
        int c = va_arg(ap, int);
        bool narrow = narrowArg || (conv == u'C' && !wideArg);
        WCHAR ch = narrow ? Cp1252ToWide((unsigned char)c) : (WCHAR)c;
        PutField(out, sp, u"", std::u16string_view(&ch, 1), false);
        break;
      }
      case u's':
      case u'S': {
        bool narrow = narrowArg || (conv == u'S' && !wideArg);
        if (narrow) {
          const char* s = va_arg(ap, const char*);
          if (!s) {
            PutString(out, sp, u"(null)");
          } else {
            // With a precision the scan stops there, so the string need not be terminated: %.3S
            // looks at no more than three bytes.
            size_t n = sp.precision >= 0 ? strnlen(s, (size_t)sp.precision) : strlen(s);
            PutString(out, sp, NarrowToWide(std::string_view(s, n)));
          }
        } else {
          const WCHAR* s = va_arg(ap, const WCHAR*);
          if (!s) {
            PutString(out, sp, u"(null)");
          } else {
            size_t n = sp.precision >= 0 ? wcsnlen(s, (size_t)sp.precision) : wcslen(s);
            PutString(out, sp, std::u16string_view(s, n));
          }
        }
        break;
      }
      case u'f':
      case u'F':
      case u'e':
      case u'E':
      case u'g':
      case u'G':
        PutDouble(out, sp, conv, va_arg(ap, double));
        break;
      // The argument is still taken from the list, so that later conversions get their own.
      case u'n':
        (void)va_arg(ap, void*);  // writing through arguments is refused
        break;
      default:
        // Unknown or cut-off conversion: show it as written.
        out.append(start, (size_t)(p - start) + (conv ? 1 : 0));
        // Steps back so that the loop's ++p lands on the terminator and not past it: "50%" prints
        // as written and ends there.
        if (!conv) --p;
        break;
    }
  }
  va_end(ap);
  return out;
}

std::u16string FormatW(const WCHAR* fmt, ...) {
  va_list ap;
  va_start(ap, fmt);
  std::u16string s = VFormatW(fmt, ap);
  va_end(ap);
  return s;
}

// Count includes the terminator. Text that does not fit is cut, terminated and reported as -1:
// "abcd" with count 4 leaves "abc", with count 5 it returns 4.
int vswprintf(WCHAR* buf, size_t count, const WCHAR* fmt, va_list args) {
  if (!buf || count == 0) return -1;
  std::u16string s = VFormatW(fmt, args);
  if (s.size() >= count) {
    memcpy(buf, s.data(), (count - 1) * sizeof(WCHAR));
    buf[count - 1] = 0;
    return -1;
  }
  memcpy(buf, s.data(), s.size() * sizeof(WCHAR));
  buf[s.size()] = 0;
  return (int)s.size();
}

int _vsnwprintf(WCHAR* buf, size_t count, const WCHAR* fmt, va_list args) {
  return vswprintf(buf, count, fmt, args);
}

int swprintf(WCHAR* buf, size_t count, const WCHAR* fmt, ...) {
  va_list ap;
  va_start(ap, fmt);
  int n = vswprintf(buf, count, fmt, ap);
  va_end(ap);
  return n;
}

int _snwprintf(WCHAR* buf, size_t count, const WCHAR* fmt, ...) {
  va_list ap;
  va_start(ap, fmt);
  int n = vswprintf(buf, count, fmt, ap);
  va_end(ap);
  return n;
}

// No buffer size is passed, so buf must have room for the result, up to WSPRINTF_MAX_CHARS units
// with the terminator. Cut text returns its shortened length, not -1.
int wvsprintfW(WCHAR* buf, const WCHAR* fmt, va_list args) {
  if (!buf) return 0;
  int n = vswprintf(buf, WSPRINTF_MAX_CHARS, fmt, args);
  return n < 0 ? WSPRINTF_MAX_CHARS - 1 : n;
}

int wsprintfW(WCHAR* buf, const WCHAR* fmt, ...) {
  va_list ap;
  va_start(ap, fmt);
  int n = wvsprintfW(buf, fmt, ap);
  va_end(ap);
  return n;
}
// clang-format on
