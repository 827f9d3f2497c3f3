// Conversions between UTF-16 and the narrow code pages: Windows-1252 (the
// device's code page, CP_ACP) and UTF-8.
#include <cstring>

#include "platform/strings.h"

namespace {

// Windows-1252 bytes 0x80 to 0x9F; the five bytes without a character map
// to the C1 control of the same value, as the device does.
const WCHAR kCp1252High[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

// These three numbers share the Windows-1252 table; the two API functions below reject every other
// code page except CP_UTF8.
bool IsCp1252(UINT cp) { return cp == CP_ACP || cp == CP_OEMCP || cp == CP_1252; }

// Appends the UTF-8 form of one code point.
void PutUtf8(std::string& out, uint32_t cp) {
  if (cp < 0x80) {
    out += (char)cp;
  } else if (cp < 0x800) {
    // The lead byte carries the top bits and the following byte the low six: U+00E9 gives 0xC0 | 3
    // and 0x80 | 0x29, which is C3 A9.
    out += (char)(0xC0 | (cp >> 6));
    out += (char)(0x80 | (cp & 0x3F));
  } else if (cp < 0x10000) {
    out += (char)(0xE0 | (cp >> 12));
    out += (char)(0x80 | ((cp >> 6) & 0x3F));
    out += (char)(0x80 | (cp & 0x3F));
  } else {
    out += (char)(0xF0 | (cp >> 18));
    out += (char)(0x80 | ((cp >> 12) & 0x3F));
    out += (char)(0x80 | ((cp >> 6) & 0x3F));
    out += (char)(0x80 | (cp & 0x3F));
  }
}

// Decodes UTF-8; a malformed sequence becomes U+FFFD and sets *bad.
std::u16string DecodeUtf8(std::string_view in, bool* bad) {
  std::u16string out;
  out.reserve(in.size());
  size_t i = 0;
  while (i < in.size()) {
    unsigned char c = (unsigned char)in[i];
    uint32_t cp;
    int extra;
    if (c < 0x80) {
      out += (WCHAR)c;
      ++i;
      continue;
    } else if (c >= 0xC2 && c <= 0xDF) {
      cp = c & 0x1F;
      extra = 1;
    } else if (c >= 0xE0 && c <= 0xEF) {
      cp = c & 0x0F;
      extra = 2;
    } else if (c >= 0xF0 && c <= 0xF4) {
      cp = c & 0x07;
      extra = 3;
    } else {
      // Stray continuation bytes, C0, C1 and F5 to FF cannot start a valid sequence, so just this
      // one byte is replaced.
      out += (WCHAR)0xFFFD;
      *bad = true;
      ++i;
      continue;
    }
    size_t j = i + 1;
    bool ok = true;
    for (int k = 0; k < extra; ++k, ++j) {
      // The end of the input is tested before the byte is read. On failure j stays at the byte
      // that did not fit, which is then decoded afresh: E2 82 41 gives U+FFFD and then 'A'.
      if (j >= in.size() || ((unsigned char)in[j] & 0xC0) != 0x80) {
        ok = false;
        break;
      }
      cp = (cp << 6) | ((unsigned char)in[j] & 0x3F);
    }
    // Smallest code point allowed for each count of extra bytes. E0 80 80 decodes to 0, below
    // 0x800, and is refused as overlong; ED A0 80 decodes to the surrogate 0xD800 and is refused
    // too.
    static const uint32_t kMin[4] = {0, 0x80, 0x800, 0x10000};
    if (!ok || cp < kMin[extra] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) {
      out += (WCHAR)0xFFFD;
      *bad = true;
      i = j;  // the lead byte and the continuation bytes read so far
      continue;
    }
    if (cp >= 0x10000) {
      // Splits the value into a surrogate pair: U+1F600 less 0x10000 is 0xF600, which gives D83D
      // and DE00.
      cp -= 0x10000;
      out += (WCHAR)(0xD800 + (cp >> 10));
      out += (WCHAR)(0xDC00 + (cp & 0x3FF));
    } else {
      out += (WCHAR)cp;
    }
    i = j;
  }
  return out;
}

// Encodes UTF-16 as UTF-8; a lone surrogate becomes U+FFFD and sets *bad.
std::string EncodeUtf8(std::u16string_view in, bool* bad) {
  std::string out;
  out.reserve(in.size());
  for (size_t i = 0; i < in.size(); ++i) {
    uint32_t c = in[i];
    // The bounds test comes before the look at the next unit, so a high surrogate at the very end
    // reads nothing past the input and is replaced below.
    if (c >= 0xD800 && c <= 0xDBFF && i + 1 < in.size() && in[i + 1] >= 0xDC00 && in[i + 1] <= 0xDFFF) {
      c = 0x10000 + ((c - 0xD800) << 10) + (in[i + 1] - 0xDC00);
      // The low half is used up here; otherwise the next round would meet it as a lone surrogate.
      ++i;
    } else if (c >= 0xD800 && c <= 0xDFFF) {
      c = 0xFFFD;
      *bad = true;
    }
    PutUtf8(out, c);
  }
  return out;
}

std::u16string DecodeCp1252(std::string_view in) {
  std::u16string out;
  out.resize(in.size());
  for (size_t i = 0; i < in.size(); ++i) out[i] = Cp1252ToWide((unsigned char)in[i]);
  return out;
}

// Works unit by unit, so the output is as long as the input and a surrogate pair becomes two
// default characters. *usedDefault is set but not cleared here, so the caller must start it at
// false.
std::string EncodeCp1252(std::u16string_view in, char defaultChar, bool* usedDefault) {
  std::string out;
  out.resize(in.size());
  for (size_t i = 0; i < in.size(); ++i) {
    int b = WideToCp1252(in[i]);
    if (b < 0) {
      *usedDefault = true;
      out[i] = defaultChar;
    } else {
      out[i] = (char)b;
    }
  }
  return out;
}

}  // namespace

WCHAR Cp1252ToWide(unsigned char c) {
  if (c >= 0x80 && c < 0xA0) return kCp1252High[c - 0x80];
  return (WCHAR)c;
}

// Returns the byte as 0 to 255, or -1 when there is none. Units 0x80 to 0x9F must go through the
// table: 0x0081 maps back to 0x81, but 0x0080 has no byte, since slot 0 holds 0x20AC.
int WideToCp1252(WCHAR c) {
  if (c < 0x80 || (c >= 0xA0 && c <= 0xFF)) return c;
  for (int i = 0; i < 32; ++i) {
    if (kCp1252High[i] == c) return 0x80 + i;
  }
  return -1;
}

// A cbSrc of -1 means a terminated string, and the terminator is converted and counted too. The
// text is built in a temporary first, so dst stays untouched on failure.
int MultiByteToWideChar(UINT codePage, DWORD flags, LPCSTR src, int cbSrc, LPWSTR dst, int cchDst) {
  if (!src || cbSrc == 0 || cbSrc < -1 || cchDst < 0 || (cchDst > 0 && !dst) ||
      (!IsCp1252(codePage) && codePage != CP_UTF8)) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return 0;
  }
  size_t n = cbSrc == -1 ? strlen(src) + 1 : (size_t)cbSrc;
  std::string_view in(src, n);
  std::u16string out;
  if (codePage == CP_UTF8) {
    bool bad = false;
    out = DecodeUtf8(in, &bad);
    // Without the flag the U+FFFD replacements stand and the call succeeds. The test comes before
    // the size query below, so a strict caller gets the error there as well.
    if (bad && (flags & MB_ERR_INVALID_CHARS)) {
      SetLastError(ERROR_NO_UNICODE_TRANSLATION);
      return 0;
    }
  } else {
    out = DecodeCp1252(in);
  }
  // A zero cchDst asks for the needed length in WCHARs and writes nothing.
  if (cchDst == 0) return (int)out.size();
  if (out.size() > (size_t)cchDst) {
    SetLastError(ERROR_INSUFFICIENT_BUFFER);
    return 0;
  }
  memcpy(dst, out.data(), out.size() * sizeof(WCHAR));
  return (int)out.size();
}

int WideCharToMultiByte(UINT codePage, DWORD, LPCWSTR src, int cchSrc, LPSTR dst, int cbDst, LPCSTR defaultChar,
                        BOOL* usedDefault) {
  if (!src || cchSrc == 0 || cchSrc < -1 || cbDst < 0 || (cbDst > 0 && !dst) ||
      (!IsCp1252(codePage) && codePage != CP_UTF8) || (codePage == CP_UTF8 && (defaultChar || usedDefault))) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return 0;
  }
  size_t n = cchSrc == -1 ? wcslen(src) + 1 : (size_t)cchSrc;
  std::u16string_view in(src, n);
  std::string out;
  bool used = false;
  if (codePage == CP_UTF8) {
    out = EncodeUtf8(in, &used);
  } else {
    out = EncodeCp1252(in, defaultChar ? *defaultChar : '?', &used);
    // Stored before the size checks, so a size query or a buffer that is too small still reports
    // it. For UTF-8 the flag is dropped, and lone surrogates do not make the call fail.
    if (usedDefault) *usedDefault = used ? TRUE : FALSE;
  }
  if (cbDst == 0) return (int)out.size();
  if (out.size() > (size_t)cbDst) {
    SetLastError(ERROR_INSUFFICIENT_BUFFER);
    return 0;
  }
  memcpy(dst, out.data(), out.size());
  return (int)out.size();
}

// A null dst asks for the full length. Otherwise at most n bytes are written, with a terminator
// only if room is left: "abc" with n = 3 returns 3 and is not terminated. Characters without a
// byte become '?' instead of failing the call.
size_t wcstombs(char* dst, const WCHAR* src, size_t n) {
  size_t len = wcslen(src);
  if (!dst) return len;
  size_t i = 0;
  for (; i < n && i < len; ++i) {
    int b = WideToCp1252(src[i]);
    dst[i] = (char)(b < 0 ? '?' : b);
  }
  if (i < n) dst[i] = 0;
  return i;
}

// Keeps the same length and terminator rules as wcstombs; one byte always makes one WCHAR.
size_t mbstowcs(WCHAR* dst, const char* src, size_t n) {
  size_t len = strlen(src);
  if (!dst) return len;
  size_t i = 0;
  for (; i < n && i < len; ++i) dst[i] = Cp1252ToWide((unsigned char)src[i]);
  if (i < n) dst[i] = 0;
  return i;
}

// Malformed input is not reported to the caller; it shows only as U+FFFD in the result.
std::u16string Utf8ToWide(std::string_view utf8) {
  bool bad = false;
  return DecodeUtf8(utf8, &bad);
}

std::string WideToUtf8(std::u16string_view wide) {
  bool bad = false;
  return EncodeUtf8(wide, &bad);
}

// Null is tested first because building a view from a pointer reads through it.
std::string WideToUtf8(const WCHAR* wide) { return wide ? WideToUtf8(std::u16string_view(wide)) : std::string(); }

std::u16string NarrowToWide(std::string_view cp1252) { return DecodeCp1252(cp1252); }

std::string WideToNarrow(std::u16string_view wide) {
  bool used = false;
  return EncodeCp1252(wide, '?', &used);
}

std::string WideToNarrow(const WCHAR* wide) {
  return wide ? WideToNarrow(std::u16string_view(wide)) : std::string();
}
