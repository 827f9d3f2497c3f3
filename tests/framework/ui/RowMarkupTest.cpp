#include <gtest/gtest.h>

#include <string>

#include "framework/ui/RowMarkup.h"

namespace {

struct MarkupCase {
  const char* row;
  const char* name;  // null: a text row
};

// The parse reads the shape only; without the spaces the fifth token is the
// closing ">", which no skin item is called.
const MarkupCase kCases[] = {
    {"<img src = 'helpUndo'>", "helpUndo"},
    {"<img src='helpUndo'>", ">"},
    {"<pic at = 'helpHint'>", "helpHint"},
    {"<<img src = 'helpHome'>", "helpHome"},
    {"<img src = 'helpUndo'><b>", "helpUndo"},
    {"button.", nullptr},
    {"", nullptr},
    {"<", nullptr},
    {"<<<", nullptr},
    {"<img", nullptr},
    {"<img src", nullptr},
    {"<img src = ", nullptr},
    {"<img src = ''>", ">"},
    {" <img src = 'helpUndo'>", nullptr},
    {"x<img src = 'helpUndo'>", nullptr},
    {"Tap <img src = 'helpUndo'>", nullptr},
};

TEST(RowMarkupTest, ParseTable) {
  for (const MarkupCase& c : kCases) {
    SCOPED_TRACE(c.row);
    const std::optional<std::string> name = GetImageName(c.row);
    if (c.name) {
      ASSERT_TRUE(name.has_value());
      EXPECT_EQ(*name, c.name);
    } else {
      EXPECT_FALSE(name.has_value());
    }
  }
}

// A parse holds no state between calls: one row's leftovers never reach the
// next.
TEST(RowMarkupTest, ParsesDoNotShareState) {
  EXPECT_FALSE(GetImageName("<img src").has_value());
  EXPECT_EQ(GetImageName("<img src = 'helpHint'>").value_or(""), "helpHint");
  EXPECT_FALSE(GetImageName("button.").has_value());
}

}  // namespace

#include <filesystem>
#include <fstream>
#include <sstream>

namespace {

// Inputs the fuzz run kept: each must parse without a fault.
TEST(RowMarkupTest, KeptFuzzInputsParse) {
  const std::filesystem::path kept = std::filesystem::path(KOLVA_FIXTURE_DIR) / "regressions" / "markup";
  if (!std::filesystem::is_directory(kept)) return;
  for (const auto& entry : std::filesystem::directory_iterator(kept)) {
    std::ifstream in(entry.path(), std::ios::binary);
    std::stringstream bytes;
    bytes << in.rdbuf();
    (void)GetImageName(bytes.str());
  }
}

}  // namespace
