#include <gtest/gtest.h>

#include <string>

#include "ClickSettings.h"
#include "Drive.h"
#include "platform/device.h"
#include "platform/file.h"
#include "platform/registry.h"

namespace {

// The device as the installer and the user left it: the install folder and
// the system's click settings "Screen" 2 and "Key" 1.
std::string PreparedDevice(const char* name) {
  std::string device = FreshFolder(name);
  std::string command = std::string("'") + KOLVA_INSTALL + "' install --device '" + device + "'";
  if (device.empty() || std::system(command.c_str()) != 0) return std::string();
  WriteClicks(device, Clicks{2, 1});
  return device;
}

TEST(StartUpDriveTest, SplashGivesWayToTheMenuAtOneAndAHalfSeconds) {
  struct Case {
    const char* script;
    const char* output;
  } cases[] = {
      {"wait 1400\nquit\n", "screen 1001\nexit 0\n"},
      {"wait 1600\nquit\n", "screen 1001\nscreen 1000\nexit 0\n"},
      {"wait 200\ntap 120 160\nwait 100\nquit\n", "screen 1001\nscreen 1000\nexit 0\n"},
      // The tap's screen is gone: a second tap reaches the menu, not the splash.
      {"wait 200\ntap 5 5\ntap 5 5\nwait 2000\nquit\n", "screen 1001\nscreen 1000\nexit 0\n"},
  };
  for (const Case& c : cases) {
    std::string device = PreparedDevice("startup");
    ASSERT_FALSE(device.empty());
    DriveRun run = Drive(device, c.script);
    EXPECT_EQ(run.status, 0) << c.script << run.output;
    EXPECT_EQ(run.output, c.output) << c.script;
  }
}

TEST(StartUpDriveTest, ClickSettingsAreBackAfterEveryRun) {
  std::string device = PreparedDevice("clicks");
  ASSERT_FALSE(device.empty());
  // Twice on the same device: the second start must not take the first
  // run's silenced values as the user's.
  for (const char* script : {"wait 1600\nkey volup\nwait 100\nquit\n", "wait 100\ntap 120 160\nquit\n"}) {
    DriveRun run = Drive(device, script);
    EXPECT_EQ(run.status, 0) << run.output;
    Clicks after = ReadClicks(device);
    EXPECT_EQ(after.screen, 2u) << script;
    EXPECT_EQ(after.key, 1u) << script;
  }
}

TEST(StartUpDriveTest, StartsWithoutInstallFolderOrClickSettings) {
  std::string device = FreshFolder("bare");
  ASSERT_FALSE(device.empty());
  DriveRun run = Drive(device, "wait 1600\nquit\n");
  EXPECT_EQ(run.status, 0) << run.output;
  EXPECT_EQ(run.output, "screen 1001\nscreen 1000\nexit 0\n");
  // Without the key the game writes no click settings of its own.
  PlatformSetDeviceRoot(device.c_str());
  HKEY key = nullptr;
  EXPECT_NE(RegOpenKeyExW(HKEY_CURRENT_USER, u"\\ControlPanel\\Volume", 0, 0, &key), ERROR_SUCCESS);
}

}  // namespace
