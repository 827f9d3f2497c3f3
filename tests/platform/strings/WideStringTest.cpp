#include <gtest/gtest.h>

#include "platform/strings.h"

namespace {

TEST(WideStringTest, CopyCompareSearch) {
  WCHAR buf[32];
  wcscpy(buf, u"Kolva");
  wcscat(buf, u".ini");
  EXPECT_EQ(wcslen(buf), 9u);
  EXPECT_EQ(wcscmp(buf, u"Kolva.ini"), 0);
  EXPECT_LT(wcscmp(u"abc", u"abd"), 0);
  EXPECT_EQ(wcsncmp(u"abcx", u"abcy", 3), 0);
  EXPECT_EQ(_wcsicmp(u"KOLVA.INI", u"kolva.ini"), 0);
  EXPECT_EQ(_wcsicmp(u"ÄÖÜ", u"äöü"), 0);
  EXPECT_NE(_wcsicmp(u"abc", u"abd"), 0);
  // The strings differ at the eighth character, just beyond the limit of 7.
  EXPECT_EQ(_wcsnicmp(u"SKINDATx", u"skindaty", 7), 0);
  EXPECT_EQ(wcschr(buf, u'.'), buf + 5);
  EXPECT_EQ(wcsrchr(u"a\\b\\c", u'\\')[1], u'c');
  EXPECT_EQ(wcsstr(buf, u"va."), buf + 3);
  EXPECT_EQ(wcsstr(buf, u"zz"), nullptr);
  EXPECT_EQ(wcsnlen(buf, 4), 4u);
  // wcsncpy pads with zeros up to the count, so index 4, which held the a of Kolva, becomes 0.
  wcsncpy(buf, u"ab", 5);
  EXPECT_EQ(buf[1], u'b');
  EXPECT_EQ(buf[4], 0);
}

TEST(WideStringTest, CaseMapping) {
  const WCHAR pairs[][2] = {{u'A', u'a'},     {0x00C9, 0x00E9}, {0x0160, 0x0161}, {0x0178, 0x00FF},
                            {0x0416, 0x0436}, {0x0391, 0x03B1}, {u'1', u'1'},     {0x00D7, 0x00D7}};
  for (const auto& p : pairs) {
    EXPECT_EQ(towlower(p[0]), p[1]) << (int)p[0];
    EXPECT_EQ(towupper(p[1]), p[0]) << (int)p[1];
  }
}

TEST(WideStringTest, Numbers) {
  struct Case {
    const char16_t* text;
    long value;
  } cases[] = {{u"42", 42}, {u"  -17x", -17}, {u"+8", 8},        {u"", 0},
               {u"abc", 0}, {u"007", 7},      {u"4294967297", 1}};  // wraps like the device's 32-bit arithmetic
  for (const Case& c : cases) {
    EXPECT_EQ(_wtol(c.text), c.value) << WideToUtf8(c.text);
    EXPECT_EQ(_wtoi(c.text), (int)c.value);
  }
  WCHAR* end = nullptr;
  EXPECT_EQ(wcstol(u"0x1F rest", &end, 16), 31);
  EXPECT_EQ(*end, u' ');
  WCHAR buf[40];
  EXPECT_EQ(WideToUtf8(_itow(-123, buf, 10)), "-123");
  EXPECT_EQ(WideToUtf8(_itow(255, buf, 16)), "ff");
}

TEST(WideStringTest, SafeCopyAndCat) {
  WCHAR buf[6];
  EXPECT_EQ(StringCchCopyW(buf, 6, u"hello"), S_OK);
  // Six characters need seven units, so the copy is cut to five and the buffer reads hello again.
  EXPECT_EQ(StringCchCopyW(buf, 6, u"hello!"), STRSAFE_E_INSUFFICIENT_BUFFER);
  EXPECT_EQ(WideToUtf8(buf), "hello");
  EXPECT_EQ(StringCchCopyW(buf, 6, u"ab"), S_OK);
  // The joined text abcdef is one character too long; what fits is kept and terminated.
  EXPECT_EQ(StringCchCatW(buf, 6, u"cdef"), STRSAFE_E_INSUFFICIENT_BUFFER);
  EXPECT_EQ(WideToUtf8(buf), "abcde");
  EXPECT_EQ(StringCchCatW(buf, 6, u"x"), STRSAFE_E_INSUFFICIENT_BUFFER);
  EXPECT_EQ(StringCchCopyW(nullptr, 6, u"x"), STRSAFE_E_INVALID_PARAMETER);
  size_t len = 99;
  EXPECT_EQ(StringCchLengthW(u"abc", 10, &len), S_OK);
  EXPECT_EQ(len, 3u);
  // The limit counts the terminator, so a three-character string is not found to end within 3
  // units.
  EXPECT_EQ(StringCchLengthW(u"abc", 3, &len), STRSAFE_E_INVALID_PARAMETER);
}

}  // namespace
