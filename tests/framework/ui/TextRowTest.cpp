/*
 * Checks that CTextRow copies its text, keeps the font handle it is given and widens long texts in
 * full.
 */
#include <gtest/gtest.h>

#include <string>

#include "framework/ui/TextRow.h"

namespace {

// The handle is only stored and compared, so it needs no real font behind it.
HFONT FakeFont() { return reinterpret_cast<HFONT>(0x1234); }

TEST(TextRowTest, KeepsItsOwnCopyOfTheTextAndTheGivenFont) {
  char text[] = "Color Preview";
  CTextRow row(text, FakeFont());
  text[0] = 'X';
  EXPECT_STREQ(row.GetText(), "Color Preview");
  EXPECT_EQ(row.GetFont(), FakeFont());

  CTextRow copy = row;
  EXPECT_STREQ(copy.GetText(), "Color Preview");
}

TEST(TextRowTest, NullTextIsAnEmptyRow) {
  CTextRow row(nullptr, nullptr);
  EXPECT_STREQ(row.GetText(), "");
  EXPECT_TRUE(row.GetWideText().empty());
}

// Service texts can be longer than any fixed conversion buffer.
TEST(TextRowTest, WideTextKeepsEveryCharacterOfALongRow) {
  // 3000 + 1 + 1 = 3002 characters; the one before the last lies outside ASCII and must become a
  // single wide character.
  const std::string text = std::string(3000, 'a') + "\xE9" + "z";
  const std::u16string wide = CTextRow(text.c_str(), nullptr).GetWideText();
  ASSERT_EQ(wide.size(), 3002u);
  EXPECT_EQ(wide[3000], u'\u00E9');
  EXPECT_EQ(wide.back(), u'z');
}

}  // namespace
