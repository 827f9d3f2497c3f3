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

bool StartedTheGame(const DriveRun& run) { return run.output.find("screen 1000\n") != std::string::npos; }

TEST(GamesDriveTest, BomberFromTheMenuWithADragFromTheHolder) {
  std::string device = FreshFolder("bomber");
  ASSERT_FALSE(device.empty());
  const std::string before = device + "/before.png", after = device + "/after.png";
  DriveRun run =
      Drive(device, ToGame(kBomberButton) + "shot " + before +
                        "\n"
                        // An empty stack gives no bomb; the drag must leave the pen free.
                        "down " +
                        kCrossfireStack + "\nmove 80 200\nmove " + kBomberCentreCell + "\nup " + kBomberCentreCell +
                        "\nwait 100\n" + EveryCell() + "wait 2000\nshot " + after + "\nquit\n");
  if (!StartedTheGame(run)) GTEST_SKIP() << "the program starts without the game's own screens";
  EXPECT_EQ(run.status, 0) << run.output;
  EXPECT_NE(run.output.find("screen 1005\n"), std::string::npos) << run.output;
  EXPECT_NE(run.output.find("exit 0\n"), std::string::npos) << run.output;
  const std::string first = ReadFile(before), second = ReadFile(after);
  EXPECT_FALSE(first.empty());
  EXPECT_TRUE(first != second) << "the taps changed the board";
}

std::string CellPoint(int cell) {
  return std::to_string(16 + 23 * (cell % 9) + 11) + " " + std::to_string(41 + 23 * (cell / 9) + 11);
}

std::string DragTo(int cell) {
  return std::string("down ") + kCrossfireStack + "\nmove 80 200\nmove " + CellPoint(cell) + "\nup " +
         CellPoint(cell) + "\nwait 500\n";
}

// Seven moves of the game that seed 1 gives right after the start, found
// for it: the last one completes a plus of five and wins a Crossfire. Cell
// 12 is then free with balls above, below and to its right; 13 holds one.
TEST(GamesDriveTest, BomberCrossfireDraggedOntoTheBoard) {
  std::string device = FreshFolder("bomber-drop");
  ASSERT_FALSE(device.empty());
  const int moves[][2] = {{10, 3}, {49, 21}, {51, 28}, {72, 46}, {38, 45}, {71, 37}, {33, 38}};
  std::string script = ToGame(kBomberButton) + "seed 1\n";
  for (const auto& move : moves)
    script += "tap " + CellPoint(move[0]) + "\nwait 50\ntap " + CellPoint(move[1]) + "\nwait 1000\n";
  const std::string won = device + "/won.png", back = device + "/back.png", blown = device + "/blown.png",
                    empty = device + "/empty.png";
  script += "shot " + won + "\n" + DragTo(13) + "shot " + back + "\n" + DragTo(12) + "shot " + blown + "\n" +
            DragTo(40) + "shot " + empty + "\nquit\n";
  DriveRun run = Drive(device, script);
  if (!StartedTheGame(run)) GTEST_SKIP() << "the program starts without the game's own screens";
  EXPECT_EQ(run.status, 0) << run.output;
  EXPECT_EQ(run.output.find("screen 1002\n"), std::string::npos) << run.output;
  EXPECT_TRUE(ReadFile(won) == ReadFile(back)) << "a bomb dropped on a ball goes back to the holder";
  EXPECT_TRUE(ReadFile(back) != ReadFile(blown))
      << "the Crossfire exploded (if not, the moves above no longer win it in this seeded game)";
  EXPECT_TRUE(ReadFile(blown) == ReadFile(empty)) << "the holder was empty";
}

TEST(GamesDriveTest, JumperRunsOutOfRoomOnTheClock) {
  std::string device = FreshFolder("jumper");
  ASSERT_FALSE(device.empty());
  const std::string before = device + "/before.png", later = device + "/later.png";
  DriveRun run = Drive(device, ToGame(kJumperButton) + "shot " + before + "\nwait 16000\nshot " + later +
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

// Each main-menu button opens a screen of another library, through the slot
// the program registered, and its Back button returns to a new main menu.
TEST(GamesDriveTest, MenuButtonsOpenTheScreensOfEveryLibrary) {
  // Every screen's Back button stands in one place.
  const char* const kBackButton = "181 301";
  struct Case {
    const char* name;
    const char* button;
    const char* screen;
  };
  const Case cases[] = {
      {"online", "124 206", "screen 1006\n"},
      {"scoreboard", "36 292", "screen 1011\n"},
      {"options", "92 292", "screen 1007\n"},
  };
  for (const Case& c : cases) {
    std::string device = FreshFolder(c.name);
    ASSERT_FALSE(device.empty());
    DriveRun run = Drive(device, ToGame(c.button) + "tap " + kBackButton + "\nwait 200\nquit\n");
    if (!StartedTheGame(run)) GTEST_SKIP() << "the program starts without the game's own screens";
    const size_t opened = run.output.find(c.screen);
    ASSERT_NE(opened, std::string::npos) << c.name << ": " << run.output;
    EXPECT_NE(run.output.find("screen 1000\n", opened), std::string::npos) << c.name << ": " << run.output;
  }
}
