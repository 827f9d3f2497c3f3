// The scoreboard in the real program: a player with stored scores opens it
// from the main menu, steps through a level and the pages, and goes back.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "Drive.h"
#include "Golden.h"

namespace {

// Classic's best scores of the three levels, its last scores and games
// played, at their places in the settings file.
void WriteScores(const std::string& device) {
  std::vector<char> image(808, 0);
  auto put = [&](int at, unsigned value) {
    for (int i = 0; i < 4; ++i) image[at + i] = char((value >> (8 * i)) & 0xFF);
  };
  put(80, 1250);
  put(84, 4321);
  put(88, 98765);
  put(96, 640);
  put(100, 12);
  put(92, 37);
  // kolva-drive runs the game without an install folder: the file lies at
  // the device root.
  std::ofstream(std::filesystem::path(device) / "kolva.ini", std::ios::binary).write(image.data(), image.size());
}

TEST(ScoresDriveTest, TheStoredScoresShowPageByPage) {
  const std::string device = FreshFolder("scores");
  ASSERT_FALSE(device.empty());
  WriteScores(device);
  const std::string classic = device + "/classic.png", advanced = device + "/advanced.png",
                    online = device + "/online.png";
  DriveRun run =
      Drive(device, "seed 1\nwait 2000\ntap 36 292\nwait 500\nshot " + classic + "\ntap 189 90\nwait 500\nshot " +
                        advanced + "\ntap 43 48\nwait 500\nshot " + online + "\ntap 181 301\nwait 200\nquit\n");
  EXPECT_EQ(run.status, 0) << run.output;
  const size_t opened = run.output.find("screen 1011\n");
  ASSERT_NE(opened, std::string::npos) << run.output;
  EXPECT_NE(run.output.find("screen 1000\n", opened), std::string::npos) << run.output;
  ExpectGolden(classic, "classic-beginner.png");
  ExpectGolden(advanced, "classic-advanced.png");
  ExpectGolden(online, "online.png");
}

}  // namespace
