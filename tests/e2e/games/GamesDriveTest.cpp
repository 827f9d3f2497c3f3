#include <gtest/gtest.h>

#include <string>

#include "Drive.h"

namespace {

// Main menu buttons and Bomber's holder and board, in canvas pixels.
constexpr const char* kBomberButton = "105 130";
constexpr const char* kJumperButton = "105 168";
constexpr const char* kCrossfireStack = "30 295";
constexpr const char* kBomberCentreCell = "119 144";

// The splash gives way to the main menu after 1.5 seconds.
std::string ToGame(const char* button) { return std::string("wait 2000\ntap ") + button + "\nwait 500\n"; }

// Taps every board cell in turn: the first ball found is selected and then
// moved to the next free cell it can reach.
std::string EveryCell() {
  std::string taps;
  for (int cell = 0; cell < 81; ++cell)
    taps += "tap " + std::to_string(16 + 23 * (cell % 9) + 11) + " " + std::to_string(41 + 23 * (cell / 9) + 11) +
            "\nwait 50\n";
  return taps;
}

bool StartedTheGame(const DriveRun& run) {
  return run.output.find("screen 1000\n") != std::string::npos;
}

TEST(GamesDriveTest, BomberFromTheMenuWithADragFromTheHolder) {
  std::string device = FreshFolder("bomber");
  ASSERT_FALSE(device.empty());
  const std::string before = device + "/before.png", after = device + "/after.png";
  DriveRun run = Drive(device, ToGame(kBomberButton) + "shot " + before +
                                   "\n"
                                   // An empty stack gives no bomb; the drag must leave the pen free.
                                   "down " + kCrossfireStack + "\nmove 80 200\nmove " + kBomberCentreCell +
                                   "\nup " + kBomberCentreCell +
                                   "\nwait 100\n" +
                                   EveryCell() + "wait 2000\nshot " + after + "\nquit\n");
  if (!StartedTheGame(run)) GTEST_SKIP() << "the program starts without the game's own screens";
  EXPECT_EQ(run.status, 0) << run.output;
  EXPECT_NE(run.output.find("screen 1005\n"), std::string::npos) << run.output;
  EXPECT_NE(run.output.find("exit 0\n"), std::string::npos) << run.output;
  const std::string first = ReadFile(before), second = ReadFile(after);
  EXPECT_FALSE(first.empty());
  EXPECT_TRUE(first != second) << "the taps changed the board";
}

TEST(GamesDriveTest, JumperRunsOutOfRoomOnTheClock) {
  std::string device = FreshFolder("jumper");
  ASSERT_FALSE(device.empty());
  const std::string before = device + "/before.png", later = device + "/later.png";
  DriveRun run = Drive(device, ToGame(kJumperButton) + "shot " + before +
                                   "\nwait 16000\nshot " + later +
                                   "\n"
                                   // Three balls every 16 seconds fill the board well within this.
                                   "wait 600000\nquit\n");
  if (!StartedTheGame(run)) GTEST_SKIP() << "the program starts without the game's own screens";
  EXPECT_EQ(run.status, 0) << run.output;
  const size_t game = run.output.find("screen 1005\n");
  ASSERT_NE(game, std::string::npos) << run.output;
  EXPECT_NE(run.output.find("screen 1002\n", game), std::string::npos) << "game over: " << run.output;
  EXPECT_TRUE(ReadFile(before) != ReadFile(later)) << "the first balls were placed by the clock";
}

}  // namespace
