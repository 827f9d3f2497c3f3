/*
 * Converts text between 8-bit code pages and UTF-16 and checks the results against literal values.
 * The tests go from single Windows-1252 characters, through the Win32 calls with their return
 * counts and errors, to the C runtime calls and string helpers. Windows-1252 serves as the narrow
 * code page; UTF-8 is requested by name.
 */
#include <gtest/gtest.h>

#include "platform/strings.h"

namespace {

TEST(CodePageTest, Cp1252RoundTripsAllBytes) {
  // An int counter can reach 256 and end the loop; an unsigned char would wrap to 0.
  for (int b = 1; b < 256; ++b) {
    WCHAR w = Cp1252ToWide((unsigned char)b);
    EXPECT_EQ(WideToCp1252(w), b) << b;
  }
  EXPECT_EQ(Cp1252ToWide(0x80), 0x20AC);
  EXPECT_EQ(Cp1252ToWide(0x9F), 0x0178);
  // 0x81 has no printable character in Windows-1252, so it maps to the control code of equal
  // value, which keeps the round trip above complete.
  EXPECT_EQ(Cp1252ToWide(0x81), 0x0081);
  EXPECT_EQ(Cp1252ToWide(0xE9), 0x00E9);
  EXPECT_EQ(WideToCp1252(0x4E00), -1);
}

TEST(CodePageTest, MultiByteToWideChar) {
  WCHAR buf[8];
  // -1: the terminator is converted and counted.
  EXPECT_EQ(MultiByteToWideChar(CP_ACP, 0, "a\x80", -1, buf, 8), 3);
  EXPECT_EQ(buf[1], 0x20AC);
  EXPECT_EQ(buf[2], 0);
  EXPECT_EQ(MultiByteToWideChar(CP_ACP, 0, "abc", -1, nullptr, 0), 4);  // size query
  // Seven units are needed with the terminator, so three are too few and the call returns 0, not a
  // truncated count.
  EXPECT_EQ(MultiByteToWideChar(CP_ACP, 0, "abcdef", -1, buf, 3), 0);
  EXPECT_EQ(GetLastError(), (DWORD)ERROR_INSUFFICIENT_BUFFER);
  EXPECT_EQ(MultiByteToWideChar(CP_UTF8, 0, "\xE2\x82\xAC", 3, buf, 8), 1);
  EXPECT_EQ(buf[0], 0x20AC);
  EXPECT_EQ(MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, "\xC3", 1, buf, 8), 0);
  // The lead byte 0xC3 lacks its continuation byte, so it alone becomes U+FFFD and the x survives:
  // two units.
  EXPECT_EQ(MultiByteToWideChar(CP_UTF8, 0, "\xC3x", 2, buf, 8), 2);
  EXPECT_EQ(buf[0], 0xFFFD);
  EXPECT_EQ(MultiByteToWideChar(12345, 0, "a", 1, buf, 8), 0);
}

TEST(CodePageTest, WideCharToMultiByte) {
  char buf[8];
  BOOL used = FALSE;
  EXPECT_EQ(WideCharToMultiByte(CP_ACP, 0, u"\u20AC\u4E00", -1, buf, 8, nullptr, &used), 3);
  EXPECT_EQ((unsigned char)buf[0], 0x80);
  EXPECT_EQ(buf[1], '?');
  EXPECT_TRUE(used);
  EXPECT_EQ(WideCharToMultiByte(CP_UTF8, 0, u"\u20AC", 1, nullptr, 0, nullptr, nullptr), 3);
  // The surrogate pair joins into one four-byte sequence, and the terminator makes five.
  EXPECT_EQ(WideCharToMultiByte(CP_UTF8, 0, u"\U0001F600", -1, buf, 8, nullptr, nullptr), 5);
  EXPECT_EQ(std::string(buf), "\xF0\x9F\x98\x80");
}

TEST(CodePageTest, CrtConversionsAndHelpers) {
  char narrow[8];
  // The C runtime count leaves out the terminator, unlike the Win32 calls given -1.
  EXPECT_EQ(wcstombs(nullptr, u"abc", 0), 3u);
  EXPECT_EQ(wcstombs(narrow, u"ab\u00E9", 8), 3u);
  EXPECT_EQ(std::string(narrow), "ab\xE9");
  EXPECT_EQ(wcstombs(narrow, u"abcdef", 3), 3u);  // no room for the terminator
  EXPECT_EQ(narrow[2], 'c');
  WCHAR wide[8];
  EXPECT_EQ(mbstowcs(wide, "x\x93y", 8), 3u);
  EXPECT_EQ(wide[1], 0x201C);
  EXPECT_EQ(wide[3], 0);
  EXPECT_EQ(Utf8ToWide("Gr\xC3\xBC\xC3\x9F"), u"Grüß");
  EXPECT_EQ(WideToUtf8(u"Grüß"), "Gr\xC3\xBC\xC3\x9F");
  EXPECT_EQ(NarrowToWide("\x80"), u"€");
  EXPECT_EQ(WideToNarrow(u"€\u4E00"), "\x80?");
}

}  // namespace
