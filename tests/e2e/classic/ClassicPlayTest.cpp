// Classic played through the real program: the menu starts a game, taps
// move a ball, the Undo and Hint buttons, and whole games to the end. The
// board is read back from screenshots; the virtual clock makes every run of
// the same script the same game.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "ClassicScripts.h"
#include "Golden.h"

namespace {

// Where things are on the canvas.
constexpr int kClassicX = 100, kClassicY = 90;  // main menu: Classic
constexpr int kUndoX = 120, kUndoY = 290;       // game screen: Undo
constexpr int kHintX = 152, kHintY = 290;       // game screen: Hint
constexpr int kMenuX = 218, kMenuY = 290;       // game screen: Menu
constexpr int kResumeX = 120, kResumeY = 245;   // main menu: Resume
constexpr int kExitX = 204, kExitY = 292;       // main menu: Exit
constexpr int kYesX = 80, kYesY = 194;          // confirm box: Yes
constexpr int kNoX = 160, kNoY = 194;           // confirm box: No

// Offsets in the settings file of the Classic block.
constexpr size_t kClassicBest = 80;
constexpr size_t kClassicPlayed = 92;

std::string Tap(int x, int y) { return "tap " + std::to_string(x) + " " + std::to_string(y) + "\nwait 200\n"; }

std::vector<bool> Balls(const Picture& p) {
  std::vector<bool> balls(81, false);
  for (int cell = 0; cell < 81; ++cell) balls[cell] = HasBall(p, cell);
  return balls;
}

int Count(const std::vector<bool>& balls) {
  int n = 0;
  for (bool b : balls) n += b;
  return n;
}

int Int32At(const std::string& bytes, size_t at) {
  if (bytes.size() < at + 4) return -1;
  return static_cast<int>(static_cast<unsigned char>(bytes[at]) | static_cast<unsigned char>(bytes[at + 1]) << 8 |
                          static_cast<unsigned char>(bytes[at + 2]) << 16 |
                          static_cast<unsigned>(static_cast<unsigned char>(bytes[at + 3])) << 24);
}

TEST(ClassicPlayTest, MoveUndoAndHintOnTheBoard) {
  std::string device = FreshFolder("classic");
  ASSERT_FALSE(device.empty());
  const std::string s0 = device + "/s0.png";
  DriveRun first = Drive(device, std::string(kStartClassic) + "shot " + s0 + "\nquit\n");
  ASSERT_EQ(first.status, 0) << first.output;
  EXPECT_EQ(first.output, "screen 1001\nscreen 1000\nscreen 1005\nexit 0\n");
  Picture start;
  ASSERT_TRUE(Load(s0, &start));
  std::vector<bool> balls = Balls(start);
  ASSERT_EQ(Count(balls), 3);
  int from = -1, to = -1;
  for (int cell = 0; cell < 81 && from < 0; ++cell)
    if (balls[cell]) from = cell;
  // The empty cell farthest from the ball: the move runs along a path.
  for (int cell = 80; cell >= 0 && to < 0; --cell)
    if (!balls[cell] && cell != from + 1 && cell != from - 1) to = cell;

  // The same start again, then the move, Undo and Hint.
  const std::string moved = device + "/moved.png", undone = device + "/undone.png", hinted = device + "/hinted.png";
  const std::string again = device + "/again.png";
  DriveRun run = Drive(device, std::string(kStartClassic) + "shot " + again + "\n" + TapCell(from) + TapCell(to) +
                                   "wait 1000\nshot " + moved + "\n" + Tap(kUndoX, kUndoY) + "wait 1000\nshot " +
                                   undone + "\n" + Tap(kHintX, kHintY) + "wait 2000\nshot " + hinted + "\nquit\n");
  ASSERT_EQ(run.status, 0) << run.output;
  EXPECT_EQ(ReadFile(again), ReadFile(s0)) << "the same script gives the same game";

  Picture afterMove;
  ASSERT_TRUE(Load(moved, &afterMove));
  std::vector<bool> now = Balls(afterMove);
  EXPECT_FALSE(now[from]);
  EXPECT_TRUE(now[to]);
  // Nothing cleared with four balls: the three queued balls were placed.
  EXPECT_EQ(Count(now), 6);
  // Undo puts back the board, the queue, the score and the disabled Undo.
  EXPECT_EQ(ReadFile(undone), ReadFile(s0));
  // The hint shows its move and leaves everything as it was.
  EXPECT_EQ(ReadFile(hinted), ReadFile(s0));
  ExpectGolden(moved, "board-in-play.png");
}

TEST(ClassicPlayTest, MenuBoxesOverAGameAndResume) {
  std::string device = FreshFolder("classic-menu");
  const std::string game = device + "/game.png", resumed = device + "/resumed.png", kept = device + "/kept.png";
  const std::string menuShot = device + "/menu.png";
  // Menu, then Classic again: the box asks; No keeps the game, Resume shows
  // it as it was; Yes starts a new one.
  DriveRun run = Drive(device, std::string(kStartClassic) + "shot " + game + "\n" + Tap(kMenuX, kMenuY) + "shot " +
                                   menuShot + "\n" + Tap(kClassicX, kClassicY) + Tap(kNoX, kNoY) +
                                   Tap(kResumeX, kResumeY) + "shot " + resumed + "\n" + Tap(kMenuX, kMenuY) +
                                   Tap(kClassicX, kClassicY) + Tap(kYesX, kYesY) + "shot " + kept + "\nquit\n");
  ASSERT_EQ(run.status, 0) << run.output;
  // The box (415) is a screen of its own; it hands back to the menu.
  EXPECT_EQ(run.output,
            "screen 1001\nscreen 1000\nscreen 1005\nscreen 1000\nscreen 415\nscreen 1000\nscreen 1005\n"
            "screen 1000\nscreen 415\nscreen 1000\nscreen 1005\nexit 0\n");
  EXPECT_EQ(ReadFile(resumed), ReadFile(game));
  ExpectGolden(menuShot, "main-menu.png");
  Picture fresh;
  ASSERT_TRUE(Load(kept, &fresh));
  EXPECT_EQ(Count(Balls(fresh)), 3);
}

TEST(ClassicPlayTest, ExitAsksAndYesClosesTheProgram) {
  std::string device = FreshFolder("classic-exit");
  // No keeps the program; Yes closes it before the script's end.
  DriveRun run = Drive(device, "wait 2000\n" + Tap(kExitX, kExitY) + Tap(kNoX, kNoY) + Tap(kExitX, kExitY) +
                                   Tap(kYesX, kYesY) + "wait 1000\n");
  ASSERT_EQ(run.status, 0) << run.output;
  EXPECT_EQ(run.output, "screen 1001\nscreen 1000\nscreen 414\nscreen 1000\nscreen 414\nscreen 1000\nexit 0\n");
}

TEST(ClassicPlayTest, GameToTheEndKeepsItsCountAndBestScoreAcrossStarts) {
  std::string device = FreshFolder("classic-end");
  const std::string over = device + "/over.png";
  DriveRun run = Drive(device, PlayToTheEnd("shot " + over + "\nquit\n"));
  ASSERT_EQ(run.status, 0) << run.output;
  EXPECT_NE(run.output.find("screen 1005\nscreen 1002\n"), std::string::npos) << run.output;
  std::string ini = ReadFile(device + "/kolva.ini");
  EXPECT_EQ(Int32At(ini, kClassicPlayed), 1);
  const int best = Int32At(ini, kClassicBest);
  EXPECT_GE(best, 0);
  ExpectGolden(over, "game-over.png");

  // A second start reads what the first one kept and adds to it.
  DriveRun again = Drive(device, PlayToTheEnd("shot " + over + "\nquit\n"));
  ASSERT_EQ(again.status, 0) << again.output;
  ini = ReadFile(device + "/kolva.ini");
  EXPECT_EQ(Int32At(ini, kClassicPlayed), 2);
  EXPECT_GE(Int32At(ini, kClassicBest), best);
}

}  // namespace
