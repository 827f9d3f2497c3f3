// The options screens driven through the real program: every option kept in
// the settings file and shown again after a new start, a running game left
// as it was by Cancel, the system's click settings around a visit, and the
// screens' golden frames.
#include <gtest/gtest.h>

#include <string>

#include "ClickSettings.h"
#include "Golden.h"

namespace {

// Where things are on the canvas.
const char* const kToMenu = "wait 2000\n";
const char* const kOptions = "tap 92 292\nwait 1500\n";  // main menu: Options (a second passes on entry)
const char* const kClassicOptions = "tap 202 92\nwait 300\n";
const char* const kBomberOptions = "tap 202 130\nwait 300\n";
const char* const kJumperOptions = "tap 202 168\nwait 300\n";
const char* const kBack = "tap 181 301\nwait 300\n";  // common options
const char* const kSound = "tap 200 124\nwait 300\n";
const char* const kBar3 = "tap 118 178\nwait 300\n";
const char* const kAnimation = "tap 118 240\nwait 300\n";
const char* const kAccept = "tap 59 301\nwait 300\n";  // per-type options
const char* const kCancel = "tap 181 301\nwait 300\n";
const char* const kAdvanced = "tap 120 115\nwait 300\n";
const char* const kExpert = "tap 120 141\nwait 300\n";
const char* const kColours = "tap 120 208\nwait 300\n";
const char* const kPositions = "tap 120 236\nwait 300\n";
const char* const kLeverMiddle = "tap 100 150\nwait 700\n";

std::string Shot(const std::string& path) { return "shot " + path + "\n"; }

int ByteAt(const std::string& bytes, size_t at) {
  return at < bytes.size() ? static_cast<unsigned char>(bytes[at]) : -1;
}

TEST(OptionsDriveTest, EveryOptionIsStoredAndShownAgainAfterANewStart) {
  const std::string device = FreshFolder("options");
  ASSERT_FALSE(device.empty());
  const std::string d = device + "/";
  DriveRun first = Drive(device, std::string(kToMenu) + kOptions + Shot(d + "common-off.png") + kSound + kBar3 +
                                     kAnimation + Shot(d + "common.png") + kBack + kClassicOptions + kAdvanced +
                                     kPositions + Shot(d + "classic.png") + kAccept + kBomberOptions + kExpert +
                                     kColours + Shot(d + "bomber.png") + kAccept + kJumperOptions + kLeverMiddle +
                                     kPositions + Shot(d + "jumper.png") + kAccept + "quit\n");
  ASSERT_EQ(first.status, 0) << first.output;
  EXPECT_EQ(first.output,
            "screen 1001\nscreen 1000\nscreen 1007\nscreen 1000\nscreen 1009\nscreen 1000\n"
            "screen 1008\nscreen 1000\nscreen 1010\nscreen 1000\nexit 0\n");
  const std::string ini = ReadFile(device + "/kolva.ini");
  ASSERT_GE(ini.size(), 808u);
  struct Stored {
    size_t at;
    int value;
    const char* what;
  } stored[] = {
      {0, 1, "sound"},          {1, 0, "animation"},       {72, 1, "Classic colours"}, {73, 1, "Classic cells"},
      {76, 1, "Classic level"}, {36, 0, "Bomber colours"}, {37, 0, "Bomber cells"},    {40, 2, "Bomber level"},
      {2, 1, "Jumper colours"}, {3, 1, "Jumper cells"},    {4, 1, "Jumper level"},
  };
  for (const Stored& s : stored) EXPECT_EQ(ByteAt(ini, s.at), s.value) << s.what;

  // A new start shows every screen as it was left, the volume included.
  DriveRun second =
      Drive(device, std::string(kToMenu) + kOptions + Shot(d + "common-again.png") + kBack + kClassicOptions +
                        Shot(d + "classic-again.png") + kCancel + kBomberOptions + Shot(d + "bomber-again.png") +
                        kCancel + kJumperOptions + Shot(d + "jumper-again.png") + kCancel + "quit\n");
  ASSERT_EQ(second.status, 0) << second.output;
  for (const char* name : {"common", "classic", "bomber", "jumper"})
    EXPECT_EQ(ReadFile(d + name + "-again.png"), ReadFile(d + name + ".png")) << name;
  EXPECT_EQ(ReadFile(device + "/kolva.ini"), ini);

  ExpectGolden(d + "common-off.png", "options-common-off.png");
  ExpectGolden(d + "common.png", "options-common.png");
  ExpectGolden(d + "classic.png", "options-classic.png");
  ExpectGolden(d + "bomber.png", "options-bomber.png");
  ExpectGolden(d + "jumper.png", "options-jumper.png");
}

TEST(OptionsDriveTest, OptionsOverARunningGame) {
  const std::string device = FreshFolder("options-game");
  const std::string d = device + "/";
  const std::string startClassic = std::string(kToMenu) + "tap 100 90\nwait 500\n";
  const char* const gameOptions = "tap 185 289\nwait 300\n";
  // Cancel: the game is as it was; a changed level with No: the same.
  // Then Yes: a new game at the new level.
  DriveRun run = Drive(device, startClassic + Shot(d + "game.png") + gameOptions + kExpert + kColours + kCancel +
                                   Shot(d + "cancelled.png") + gameOptions + kExpert + kAccept +
                                   Shot(d + "question.png") + "tap 160 194\nwait 300\n" + Shot(d + "kept.png") +
                                   gameOptions + kExpert + kAccept + "tap 80 194\nwait 500\nquit\n");
  ASSERT_EQ(run.status, 0) << run.output;
  EXPECT_EQ(run.output,
            "screen 1001\nscreen 1000\nscreen 1005\nscreen 1009\nscreen 1005\nscreen 1009\n"
            "screen 415\nscreen 1009\nscreen 1005\nscreen 1009\nscreen 415\nscreen 1009\nscreen 1005\n"
            "exit 0\n");
  EXPECT_EQ(ReadFile(d + "cancelled.png"), ReadFile(d + "game.png"));
  EXPECT_EQ(ReadFile(d + "kept.png"), ReadFile(d + "game.png"));
  ExpectGolden(d + "question.png", "options-new-game-question.png");
  EXPECT_EQ(ByteAt(ReadFile(device + "/kolva.ini"), 76), 2);
}

TEST(OptionsDriveTest, TheUsersClickSettingsSurviveVisitsToTheOptions) {
  const std::string device = FreshFolder("options-clicks");
  WriteClicks(device, Clicks{2, 1});
  // The common options are made once and shown again on the second visit.
  DriveRun run = Drive(device, std::string(kToMenu) + kOptions + kSound + kBack + kOptions + kBack + "quit\n");
  ASSERT_EQ(run.status, 0) << run.output;
  const Clicks after = ReadClicks(device);
  EXPECT_EQ(after.screen, 2u);
  EXPECT_EQ(after.key, 1u);
}

}  // namespace
