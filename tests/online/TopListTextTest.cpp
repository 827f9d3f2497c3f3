#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "online/TopListText.h"

namespace {

std::u16string Wide(const std::string& s) { return std::u16string(s.begin(), s.end()); }
std::string Narrow(const WCHAR* s) {
  std::string out;
  for (; *s; ++s) out += char(*s);
  return out;
}

// The entries as "name=score" separated by "|", then the rank and club score.
std::string Describe(const TopList& list) {
  std::string out;
  for (int i = 0; i < TOP_LIST_ENTRIES; ++i)
    out += Narrow(list.names[i]) + "=" + std::to_string(list.scores[i]) + "|";
  return out + std::to_string(list.clubRank) + "," + std::to_string(list.clubScore);
}

std::string Ten(const std::string& prefix = "") {
  std::string text = prefix;
  for (int i = 0; i < 10; ++i) text += "p" + std::to_string(i) + " " + std::to_string(100 - i) + ",";
  return text;
}

TEST(TopListTextTest, ParsesTheEntriesAndTheClubValues) {
  const std::string full = "p0=100|p1=99|p2=98|p3=97|p4=96|p5=95|p6=94|p7=93|p8=92|p9=91|";
  struct Case {
    const char* what;
    std::string text;
    std::string parsed;
    int rows;
  } const cases[] = {
      {"ten entries", Ten() + "12,3400", full + "12,3400", 10},
      {"rank at the end", Ten() + "12", full + "12,0", 10},
      {"nothing after the entries", Ten(), full + "0,0", 10},
      {"fewer entries", "ann 50,bob 40,", "ann=50|bob=40|=0|=0|=0|=0|=0|=0|=0|=0|7,8", 10},
      {"several spaces", "ann   50,", "ann=50|=0|=0|=0|=0|=0|=0|=0|=0|=0|7,8", 10},
      {"an entry without a score", "ann,bob 40,", "Anonymous=0|bob=40|=0|=0|=0|=0|=0|=0|=0|=0|7,8", 10},
      {"an empty name", ",bob 40,", "Anonymous=0|bob=40|=0|=0|=0|=0|=0|=0|=0|=0|7,8", 10},
      {"a name cut to 20", "abcdefghijklmnopqrstuvwxy 5,", "abcdefghijklmnopqrst=5|=0|=0|=0|=0|=0|=0|=0|=0|=0|7,8",
       10},
      // Damage ends the parse and keeps what came before.
      {"a space after a comma", "ann 50, bob 40,", "ann=50|=0|=0|=0|=0|=0|=0|=0|=0|=0|7,8", 10},
      {"a decimal point", "ann 50,bob 4.5,", "ann=50|=0|=0|=0|=0|=0|=0|=0|=0|=0|7,8", 10},
      {"a minus sign", "ann -50,", "=0|=0|=0|=0|=0|=0|=0|=0|=0|=0|7,8", 10},
      {"a letter in the score", "ann 5x,", "=0|=0|=0|=0|=0|=0|=0|=0|=0|=0|7,8", 10},
      {"a line break", "ann 50\n,", "=0|=0|=0|=0|=0|=0|=0|=0|=0|=0|7,8", 10},
      {"an entry that never closes", "ann 50,bob 40", "ann=50|=0|=0|=0|=0|=0|=0|=0|=0|=0|7,8", 10},
      {"empty", "", "=0|=0|=0|=0|=0|=0|=0|=0|=0|=0|7,8", 10},
  };
  for (const Case& c : cases) {
    TopList list;
    list.clubRank = 7;
    list.clubScore = 8;
    list.scores[9] = 55;
    const std::u16string text = Wide(c.text);
    ParseTopList(text.c_str(), &list);
    EXPECT_EQ(Describe(list), c.parsed) << c.what;
    EXPECT_EQ(BlankAnonymousEntries(&list), c.rows) << c.what;
  }
}

TEST(TopListTextTest, ANullTextChangesNothing) {
  TopList list;
  list.scores[0] = 5;
  list.clubRank = 3;
  ParseTopList(nullptr, &list);
  EXPECT_EQ(list.scores[0], 5);
  EXPECT_EQ(list.clubRank, 3);
}

TEST(TopListTextTest, RowsRunToTheLastNamedEntry) {
  struct Case {
    const char* what;
    std::string text;
    int rows;
    std::string parsed;
  } const cases[] = {
      {"the last three anonymous", "a 9,b 8,c 7,d 6,e 5,f 4,g 3,Anonymous 0,,Anonymous 0,1,2", 7,
       "a=9|b=8|c=7|d=6|e=5|f=4|g=3|=0|=0|=0|1,2"},
      {"one named entry", "a 9,Anonymous 0,,,,,,,,,1,2", 1, "a=9|=0|=0|=0|=0|=0|=0|=0|=0|=0|1,2"},
      // An anonymous entry in the middle keeps its place and hides no row.
      {"anonymous in the middle", "a 9,Anonymous 8,c 7,d 6,e 5,f 4,g 3,h 2,i 1,j 0,1,2", 10,
       "a=9|=8|c=7|d=6|e=5|f=4|g=3|h=2|i=1|j=0|1,2"},
      {"all anonymous", ",,,,,,,,,,4,5", 0, "=0|=0|=0|=0|=0|=0|=0|=0|=0|=0|4,5"},
  };
  for (const Case& c : cases) {
    TopList list;
    const std::u16string text = Wide(c.text);
    ParseTopList(text.c_str(), &list);
    EXPECT_EQ(BlankAnonymousEntries(&list), c.rows) << c.what;
    EXPECT_EQ(Describe(list), c.parsed) << c.what;
  }
}

// The fuzzer's seeds and any input it once found troublesome, read as the
// fuzz target reads them.
TEST(TopListTextTest, FuzzInputsStayInsideTheList) {
  for (const std::string& dir : {std::string(KOLVA_SOURCE_DIR) + "/tests/fuzz/corpus/toplist",
                                 std::string(KOLVA_FIXTURE_DIR) + "/regressions/toplist"}) {
    if (!std::filesystem::is_directory(dir)) continue;
    for (const auto& entry : std::filesystem::directory_iterator(dir)) {
      std::ifstream in(entry.path(), std::ios::binary);
      const std::vector<char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
      std::u16string text(bytes.size() / 2, 0);
      for (size_t i = 0; i < text.size(); ++i)
        text[i] = char16_t(uint8_t(bytes[2 * i]) | uint8_t(bytes[2 * i + 1]) << 8);
      TopList list;
      ParseTopList(text.c_str(), &list);
      const int rows = BlankAnonymousEntries(&list);
      EXPECT_GE(rows, 0) << entry.path();
      EXPECT_LE(rows, TOP_LIST_ENTRIES) << entry.path();
    }
  }
}

}  // namespace
