/*
 * Runs short scripts through Drive in fresh device folders and checks the exit status and the
 * printed text; the first test also compares the screenshots its script took. A good script must
 * end with status 0, one with a bad line with status 2.
 */
#include <gtest/gtest.h>

#include "Drive.h"

namespace {
// Width and height from a PNG's header.
bool PngSize(const std::string& png, int* w, int* h) {
  // 24 bytes cover the 8-byte signature, the first chunk's length and type, and the two 4-byte
  // sizes.
  if (png.size() < 24 || png.compare(1, 3, "PNG") != 0) return false;
  auto word = [&](size_t at) {
    // Big-endian: bytes 0, 0, 1, 64 give 256 + 64 = 320. Without the unsigned casts a byte such as
    // 240 could turn negative and spoil the upper bits.
    return (static_cast<unsigned char>(png[at]) << 24) | (static_cast<unsigned char>(png[at + 1]) << 16) |
           (static_cast<unsigned char>(png[at + 2]) << 8) | static_cast<unsigned char>(png[at + 3]);
  };
  *w = word(16);
  *h = word(20);
  return true;
}
}  // namespace

TEST(DriveTest, StartTapAndScreenshot) {
  std::string device = FreshFolder("drive");
  ASSERT_FALSE(device.empty());
  std::string before = device + "/before.png", after = device + "/after.png", again = device + "/again.png";
  DriveRun run = Drive(device,
                       "# start, look, tap, look\n"
                       "wait 100\n"
                       "shot " +
                           before +
                           "\n"
                           "seed 7\n"
                           "tap 120 160\n"
                           "wait 50\n"
                           "shot " +
                           after +
                           "\n"
                           "key volup\n"
                           "shot " +
                           again +
                           "\n"
                           "quit\n");
  EXPECT_EQ(run.status, 0) << run.output;
  EXPECT_EQ(run.output, "screen 1001\nscreen 1000\nexit 0\n") << "the tap took the splash to the menu";
  std::string first = ReadFile(before), second = ReadFile(after);
  int w = 0, h = 0;
  ASSERT_TRUE(PngSize(first, &w, &h));
  EXPECT_EQ(w, 240);
  EXPECT_EQ(h, 320);
  EXPECT_NE(first, second) << "the tap reached the screen";
  // The volume key pressed between these two shots must leave the picture the same, byte for byte.
  EXPECT_EQ(second, ReadFile(again));
}

TEST(DriveTest, EndOfScriptClosesTheProgram) {
  std::string device = FreshFolder("drive-end");
  // Without a quit line, running out of script must still end the program with status 0.
  DriveRun run = Drive(device, "wait 10\n");
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(run.output, "screen 1001\nexit 0\n");
}

TEST(DriveTest, BadLinesAreReportedAndEndTheRun) {
  struct Case {
    const char* script;
    const char* message;
  } cases[] = {
      {"tap 10\n", "line 1: expected: tap X Y"},
      {"wait 10\nkey hyper\n", "line 2: unknown key 'hyper'"},
      {"wait -5\n", "line 1: expected: wait NUMBER"},
      {"answer MAYBE\n", "line 1: unknown answer 'MAYBE'"},
      {"dance\n", "line 1: unknown command 'dance'"},
      {"shot /nonexistent-folder/x.png\n", "line 1: cannot write /nonexistent-folder/x.png"},
  };
  for (const Case& c : cases) {
    std::string device = FreshFolder("drive-bad");
    DriveRun run = Drive(device, c.script);
    EXPECT_EQ(run.status, 2) << c.script;
    EXPECT_NE(run.output.find(c.message), std::string::npos) << run.output;
  }
}
