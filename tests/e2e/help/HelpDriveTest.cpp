// Help read through the real program: the main menu's Help, the contents
// screen, every page and sub-page against its golden frame, scrolling, and
// the rules page opening on the type of the game in play.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "Golden.h"
#include "Screenshot.h"

namespace {

// Where things are on the canvas.
const char* const kHelp = "tap 148 292\nwait 300\n";  // main menu: Help
const char* const kRules = "tap 73 217\nwait 300\n";  // contents
const char* const kControls = "tap 165 217\nwait 300\n";
const char* const kScoring = "tap 73 249\nwait 300\n";
const char* const kOnline = "tap 165 249\nwait 300\n";
const char* const kBack = "tap 59 301\nwait 300\n";  // contents and pages
const char* const kDown = "tap 225 241\nwait 50\n";  // pages
const char* const kUp = "tap 225 85\nwait 50\n";
const char* const kRight = "tap 200 296\nwait 300\n";
const char* const kNextType = "tap 197 46\nwait 300\n";   // rules page
const char* const kBomber = "tap 100 130\nwait 500\n";    // main menu
const char* const kGameMenu = "tap 224 303\nwait 300\n";  // game screen

struct Shot {
  std::string name;
  std::string steps;  // from the previous shot
};

TEST(HelpDriveTest, EveryPageAgainstItsGoldenFrame) {
  const std::string device = FreshFolder("help");
  ASSERT_FALSE(device.empty());
  const std::vector<Shot> shots = {
      {"contents", std::string("wait 2000\n") + kHelp},
      {"controls", kControls},
      {"scoring", std::string(kBack) + kScoring},
      {"online", std::string(kBack) + kOnline},
      {"classic-1", std::string(kBack) + kRules},
      {"classic-2", kRight},
      {"bomber-1", kNextType},
      {"bomber-2", kRight},
      {"jumper-1", kNextType},
      {"jumper-2", kRight},
      {"jumper-3", kRight},
  };
  std::string script;
  for (const Shot& shot : shots) script += shot.steps + "shot " + device + "/" + shot.name + ".png\n";
  const DriveRun run = Drive(device, script + "quit\n");
  ASSERT_EQ(run.status, 0) << run.output;
  for (const Shot& shot : shots) ExpectGolden(device + "/" + shot.name + ".png", (shot.name + ".png").c_str());
}

TEST(HelpDriveTest, DownAndUpMoveThePageAndComeBack) {
  const std::string device = FreshFolder("help-scroll");
  const std::string top = device + "/top.png", down = device + "/down.png", back = device + "/back.png";
  const DriveRun run = Drive(device, std::string("wait 2000\n") + kHelp + kControls + "shot " + top + "\n" + kDown +
                                         kDown + "shot " + down + "\n" + kUp + kUp + "shot " + back + "\nquit\n");
  ASSERT_EQ(run.status, 0) << run.output;
  EXPECT_NE(ReadFile(down), ReadFile(top));
  EXPECT_EQ(ReadFile(back), ReadFile(top));
}

TEST(HelpDriveTest, RulesDuringABomberGameOpenOnBomber) {
  const std::string device = FreshFolder("help-bomber");
  const std::string rules = device + "/rules.png";
  const DriveRun run = Drive(
      device, std::string("wait 2000\n") + kBomber + kGameMenu + kHelp + kRules + "shot " + rules + "\nquit\n");
  ASSERT_EQ(run.status, 0) << run.output;
  ExpectGolden(rules, "bomber-1.png");
}

}  // namespace
