// The manifest of `kolva-skin build`: what each line says, which lines are
// refused, and the container built from it.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "Manifest.h"
#include "SkinBuilder.h"
#include "framework/skin/ByteOrder.h"
#include "framework/skin/Skin.h"

namespace {

// A failed parse is reported but does not end the test, so callers that index the result check its
// size first.
std::vector<ManifestItem> Parse(const std::string& text) {
  std::vector<ManifestItem> items;
  std::string error;
  EXPECT_TRUE(ParseManifest(text, &items, &error)) << error;
  return items;
}

// One text covers the whole syntax, so a change to one line can move the line numbers and indexes
// checked below.
TEST(Manifest, FieldsQuotesCommentsAndDefaults) {
  const auto items = Parse(
      "# a comment\n"
      "\n"
      "Plain file=a.png\n"
      "\"bomb%d Pushed\" file=\"dir with space/b.png\" type=6 key=255,0,255 x=-3 y=280  # trailing\n"
      "\"say \\\"#\\\"\" file=c.png key=0x07E0 type=4 flag=0 read=0 decode=0 percent=50 extra=7 spare=9 "
      "verbatim=1\r\n"
      "Keyless file=d.png key=none\n");
  ASSERT_EQ(items.size(), 4u);
  EXPECT_EQ(items[0].name, "Plain");
  EXPECT_EQ(items[0].file, "a.png");
  // The first item gives only a name and a file, so this and the following checks fix the
  // defaults.
  EXPECT_EQ(items[0].type, 9u);
  EXPECT_EQ(items[0].key, 0xFFFFFFFFu);
  EXPECT_EQ(items[0].flag, 1);
  EXPECT_EQ(items[0].read, 1);
  EXPECT_EQ(items[0].decode, 1);
  EXPECT_EQ(items[0].percent, 100u);
  EXPECT_EQ(items[0].line, 3);
  EXPECT_EQ(items[1].name, "bomb%d Pushed");
  EXPECT_EQ(items[1].file, "dir with space/b.png");
  EXPECT_EQ(items[1].type, 6u);
  EXPECT_TRUE(items[1].keyIsRgb);
  // The three parts are packed with 8 bits each; red and blue are equal here, so the check does
  // not tell their order.
  EXPECT_EQ(items[1].key, 0x00FF00FFu);
  EXPECT_EQ(items[1].x, -3);
  EXPECT_EQ(items[1].y, 280);
  // Inside quotes a backslash keeps the quote mark and '#' does not start a comment.
  EXPECT_EQ(items[2].name, "say \"#\"");
  EXPECT_FALSE(items[2].keyIsRgb);
  EXPECT_EQ(items[2].key, 0x07E0u);
  EXPECT_EQ(items[2].flag, 0);
  EXPECT_EQ(items[2].decode, 0);
  EXPECT_EQ(items[2].percent, 50u);
  EXPECT_EQ(items[2].extra, 7u);
  EXPECT_EQ(items[2].spare, 9u);
  // This field is followed by "\r\n", so the carriage return must not become part of its value.
  EXPECT_TRUE(items[2].verbatim);
  // key=none gives the same value as leaving the key out.
  EXPECT_EQ(items[3].key, 0xFFFFFFFFu);
}

TEST(Manifest, RefusedLinesNameTheirLine) {
  // Each message must contain the given part, not equal it. The last case has a good first line,
  // which shows that the error counts lines.
  const struct {
    const char* text;
    const char* says;
  } cases[] = {
      {"A type=9\n", "no file="},
      {"A file=a.png type=12\n", "bad field 'type=12'"},
      {"A file=a.png key=256,0,0\n", "bad field 'key=256,0,0'"},
      {"A file=a.png key=1,2\n", "bad field"},
      {"A file=a.png colour=red\n", "bad field 'colour=red'"},
      {"A file=a.png x=12px\n", "bad field 'x=12px'"},
      {"A file=a.png stray\n", "bad field 'stray'"},
      {"\"A file=a.png\n", "unclosed quote"},
      {"\"\" file=a.png\n", "1 to 63 bytes"},
      {"OK file=a.png\nBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBB file=b.png\n", "line 2"},
  };
  for (const auto& c : cases) {
    std::vector<ManifestItem> items;
    std::string error;
    EXPECT_FALSE(ParseManifest(c.text, &items, &error)) << c.text;
    EXPECT_NE(error.find(c.says), std::string::npos) << c.text << " said: " << error;
  }
}

// Checks the container twice: byte by byte against the expected layout, then through CSkin, which
// must find the same items.
TEST(SkinBuilder, SortedEntriesPackedDataAndKeys) {
  const std::string folder = std::string(KOLVA_SOURCE_DIR) + "/tests/";
  const auto items = Parse(
      "zeta file=framework/skin/fixture/rows31.png type=9\n"
      "Alpha file=framework/skin/fixture/key565.png type=5 key=0,252,0\n"
      "mid file=framework/skin/fixture/flipped.png type=8 x=5 y=-6\n"
      "Alpha file=framework/skin/fixture/flipped.png type=2\n"
      "logo file=platform/imagekit/fixture/colour.jpg type=7 verbatim=1\n");
  std::vector<BYTE> container;
  std::string error;
  ASSERT_TRUE(BuildSkin(items, folder, &container, &error)) << error;
  ASSERT_EQ(ReadLe16(&container[0]), 0x4453);
  ASSERT_EQ(ReadLe32(&container[8]), 5u);
  // Byte order of names; the two "Alpha" keep the manifest's order.
  const char* expected[] = {"Alpha", "Alpha", "logo", "mid", "zeta"};
  // Data begins behind the 12-byte header and five entries of 116 bytes, at 592.
  DWORD offset = 12 + 5 * 116;
  for (int i = 0; i < 5; ++i) {
    SkinEntry e;
    ASSERT_TRUE(ReadSkinEntry(&container[12 + 116 * i], &e));
    EXPECT_STREQ(e.name, expected[i]);
    EXPECT_EQ(e.dataOffset, offset) << e.name;  // data follows the entries, in entry order
    // Rows of type 8 take three bytes a pixel, rounded up to a multiple of four: 10 pixels are 30
    // bytes, stored as 32. The other types are counted by their dataSize.
    offset += e.storageType == 8 ? static_cast<DWORD>(((e.width * 3 + 3) & ~3) * e.height) : e.dataSize;
  }
  // Nothing may be left over or missing behind the last item's data.
  EXPECT_EQ(offset, container.size());
  SkinEntry first;
  ReadSkinEntry(&container[12], &first);
  // Type 5 belongs to the "Alpha" that comes first in the manifest, so equal names were not
  // swapped by the sorting.
  EXPECT_EQ(first.storageType, 5u);
  // Green 252 keeps its upper six bits, 63, which shifted left by five is 0x07E0.
  EXPECT_EQ(first.colourKey, 0x07E0u);  // R,G,B stored as RGB565 for the RGB565 types

  CSkin skin;
  ASSERT_EQ(skin.LoadFromMemory(container.data(), static_cast<DWORD>(container.size())), 1);
  LONG w = 0;
  LONG h = 0;
  EXPECT_NE(skin.GetItemPixels("Alpha", &w, &h), nullptr);
  EXPECT_EQ(w, 10);  // the later "Alpha" wins
  // The logo is stored verbatim as a JPEG, so its pixels and size show that the reader decodes it.
  EXPECT_NE(skin.GetItemPixels("logo", &w, &h), nullptr);
  EXPECT_EQ(w, 16);
  EXPECT_EQ(h, 8);
  POINT at = {0, 0};
  ASSERT_EQ(skin.GetItemPosition("mid", &at), 1);
  // A negative position must come back with its sign.
  EXPECT_EQ(at.y, -6);
  EXPECT_NE(skin.GetItemPixels("mid", &w, &h), nullptr);
  EXPECT_NE(skin.GetItemPixels("zeta", &w, &h), nullptr);
}

// These lines pass the manifest parser, as Parse expects, so the refusal has to come from
// BuildSkin. The cases are an unreadable file, a JPEG without verbatim=1, a type that needs
// verbatim=1 and a picture type that does not take it.
TEST(SkinBuilder, RefusesWhatItCannotStore) {
  const std::string folder = std::string(KOLVA_SOURCE_DIR) + "/tests/";
  const struct {
    const char* text;
    const char* says;
  } cases[] = {
      {"a file=missing.png\n", "cannot read"},
      {"a file=platform/imagekit/fixture/colour.jpg\n", "not a picture"},
      {"a file=framework/skin/fixture/rows31.png type=3\n", "verbatim=1"},
      {"a file=framework/skin/fixture/rows31.png type=9 verbatim=1\n", "picture type"},
  };
  for (const auto& c : cases) {
    const auto items = Parse(c.text);
    std::vector<BYTE> container;
    std::string error;
    EXPECT_FALSE(BuildSkin(items, folder, &container, &error)) << c.text;
    EXPECT_NE(error.find(c.says), std::string::npos) << c.text << " said: " << error;
  }
}

}  // namespace
