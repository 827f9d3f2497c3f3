#include <gtest/gtest.h>

#include "platform/strings.h"

namespace {

std::string U8(const std::u16string& s) { return WideToUtf8(s); }

struct IntCase {
  const char16_t* fmt;
  long long value;
  const char* expected;
};

TEST(FormatTest, IntegerConversions) {
  const IntCase cases[] = {
      {u"%d", 42, "42"},
      {u"%d", -7, "-7"},
      {u"%i", 0, "0"},
      {u"%.6d", 123, "000123"},
      {u"%.6d", 1234567, "1234567"},
      {u"%02d", 5, "05"},
      {u"%02d", 123, "123"},
      {u"%5d", 42, "   42"},
      {u"%-5d|", 42, "42   |"},
      {u"%+d", 3, "+3"},
      {u"% d", 3, " 3"},
      {u"%05d", -42, "-0042"},
      {u"%x", 255, "ff"},
      {u"%X", 255, "FF"},
      {u"%#x", 255, "0xff"},
      {u"%08X", 0xBEEF, "0000BEEF"},
      {u"%u", 4294967295LL, "4294967295"},
      {u"%o", 8, "10"},
      {u"%.0d", 0, ""},
      {u"%.2d", 3, "03"},
      {u"%5.3d", 7, "  007"},
      {u"%d", -2147483648LL, "-2147483648"},
  };
  for (const IntCase& c : cases) {
    EXPECT_EQ(U8(FormatW(c.fmt, (int)c.value)), c.expected) << U8(c.fmt);
  }
}

TEST(FormatTest, LengthPrefixes) {
  EXPECT_EQ(U8(FormatW(u"%ld %lu", -5L, 7UL)), "-5 7");
  EXPECT_EQ(U8(FormatW(u"%lld", 1234567890123LL)), "1234567890123");
  EXPECT_EQ(U8(FormatW(u"%I64d", 1234567890123LL)), "1234567890123");
  // The h prefix keeps the low 16 bits: 65535 is 0xFFFF, which reads as -1 when signed.
  EXPECT_EQ(U8(FormatW(u"%hd", 65535)), "-1");
}

TEST(FormatTest, StringsAndCharacters) {
  EXPECT_EQ(U8(FormatW(u"%s\\Res\\%s", u"\\Program Files\\Kolva", u"ARIALN.TTF")),
            "\\Program Files\\Kolva\\Res\\ARIALN.TTF");
  EXPECT_EQ(U8(FormatW(u"%S", "caf\xE9")), "café");  // narrow is Windows-1252
  EXPECT_EQ(U8(FormatW(u"%hs|%ls", "a", u"b")), "a|b");
  EXPECT_EQ(U8(FormatW(u"%c%c", u'O', 0x20AC)), "O€");
  // Going through unsigned char keeps the value at 0x80; a signed char would extend to a negative
  // int.
  EXPECT_EQ(U8(FormatW(u"%C", (int)(unsigned char)'\x80')), "€");
  EXPECT_EQ(U8(FormatW(u"[%5s][%-5s][%.2s]", u"ab", u"ab", u"abcdef")), "[   ab][ab   ][ab]");
  EXPECT_EQ(U8(FormatW(u"%s", (const WCHAR*)nullptr)), "(null)");
  EXPECT_EQ(U8(FormatW(u"100%%")), "100%");
  // A star takes its width from the arguments before the value: width 4 for 1, then width 3,
  // left-aligned, for 2.
  EXPECT_EQ(U8(FormatW(u"%*d|%-*d", 4, 1, 3, 2)), "   1|2  ");
  EXPECT_EQ(U8(FormatW(u"%s%s", u"status", u" ....")), "status ....");
}

TEST(FormatTest, OddFormatsDoNotCrash) {
  EXPECT_EQ(U8(FormatW(u"end%")), "end%");
  EXPECT_EQ(U8(FormatW(u"%q")), "%q");
  EXPECT_EQ(FormatW(u"%999999999d", 1).size(), 65536u);  // width is capped
  EXPECT_EQ(U8(FormatW(u"%.2f", 3.14159)), "3.14");
}

TEST(FormatTest, BoundedFormattingNeverOverflows) {
  for (size_t count = 1; count <= 12; ++count) {
    WCHAR buf[16];
    for (WCHAR& c : buf) c = u'#';
    // The count includes the terminator, so 10 characters need a count of 11. At 10 the call
    // returns -1 but still leaves nine characters, terminated.
    int n = swprintf(buf, count, u"%s-%d", u"abcdef", 123);  // "abcdef-123" is 10 characters
    EXPECT_EQ(n, count > 10 ? 10 : -1) << count;
    EXPECT_EQ(wcslen(buf), count > 10 ? 10 : count - 1);
    // Units from count onwards must still hold the marker, or the call wrote past its limit.
    for (size_t i = count; i < 16; ++i) EXPECT_EQ(buf[i], u'#') << "wrote past " << count;
  }
  WCHAR small[4];
  EXPECT_EQ(StringCchPrintfW(small, 4, u"%d", 12345), STRSAFE_E_INSUFFICIENT_BUFFER);
  // Truncation keeps the first three digits and uses the fourth unit for the terminator.
  EXPECT_EQ(U8(small), "123");
  EXPECT_EQ(StringCchPrintfW(small, 4, u"%d", 12), S_OK);
  EXPECT_EQ(StringCchPrintfW(small, 0, u"%d", 1), STRSAFE_E_INVALID_PARAMETER);
}

TEST(FormatTest, WsprintfStopsAtItsLimit) {
  std::u16string big(3000, u'x');
  std::u16string buf(3000, u'#');
  // This call takes no buffer size; it stops at its own fixed limit, so the 3000-unit buffer
  // leaves room to see that the unit after the terminator is untouched.
  int n = wsprintfW(buf.data(), u"%s", big.c_str());
  EXPECT_EQ(n, WSPRINTF_MAX_CHARS - 1);
  EXPECT_EQ(buf[WSPRINTF_MAX_CHARS - 1], 0);
  EXPECT_EQ(buf[WSPRINTF_MAX_CHARS], u'#');
}

}  // namespace
