// A name typed end to end: taps on the on-screen keyboard and a host key,
// through the real window, dispatcher and timers, into the name box of a
// small screen made for the test.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "Drive.h"
#include "Screenshot.h"

namespace {
// Keys stand on an 18 by 20 grid from (3, 3) inside the keyboard, which
// sits at (0, 218); a key is 17 by 18, a wide key `width` columns.
std::string TapKey(int column, int row, int width = 1) {
  const int x = 3 + column * 18 + (width * 18 - 1) / 2;
  const int y = 218 + 3 + row * 20 + 9;
  return "tap " + std::to_string(x) + " " + std::to_string(y) + "\nwait 50\n";
}

const std::string kShift = TapKey(0, 3), kCaps = TapKey(11, 3, 2), kBackspace = TapKey(11, 2, 2),
                  kLeft = TapKey(0, 4, 2);

std::vector<std::string> Texts(const std::string& output) {
  std::vector<std::string> texts;
  std::istringstream in(output);
  std::string line;
  while (std::getline(in, line))
    if (line.rfind("text ", 0) == 0) texts.push_back(line.substr(5));
  return texts;
}

TEST(TextEntryDriveTest, NameTypedWithShiftCapsBackspaceAndAHostKey) {
  std::string device = FreshFolder("textentry");
  ASSERT_FALSE(device.empty());
  const std::string shot = device + "/typed.png";
  // Shift, A, n, n: shift holds for one key. "-", "3", "3", backspace.
  // Caps, O, K: caps stays on; caps off. The host's z key, then the caret
  // moved left once and "y" typed before the z.
  const std::string script = "wait 500\n" + kShift + TapKey(0, 2) + TapKey(6, 3) + TapKey(6, 3) + TapKey(11, 0) +
                             TapKey(3, 0) + TapKey(3, 0) + kBackspace + kCaps + TapKey(8, 1) + TapKey(7, 2) +
                             kCaps + "key z\nwait 50\n" + kLeft + TapKey(5, 1) + "wait 400\nshot " + shot +
                             "\nquit\n";
  DriveRun run = Drive(device, script);
  ASSERT_EQ(run.status, 0) << run.output;
  EXPECT_NE(run.output.find("screen 77"), std::string::npos) << run.output;
  const std::vector<std::string> expected = {"A",     "An",     "Ann",     "Ann-",     "Ann-3",    "Ann-33",
                                             "Ann-3", "Ann-3O", "Ann-3OK", "Ann-3OKz", "Ann-3OKyz"};
  EXPECT_EQ(Texts(run.output), expected) << run.output;

  // The typed name is drawn inside the box (dark glyphs on the light box).
  Picture p;
  ASSERT_TRUE(Load(shot, &p));
  int dark = 0;
  for (int y = 62; y < 80; ++y)
    for (int x = 12; x < 120; ++x) dark += p.At(x, y)[0] < 80 && p.At(x, y)[1] < 80 && p.At(x, y)[2] < 80;
  EXPECT_GT(dark, 30);
}
}  // namespace
