// What the real program shows, read back from kolva-drive's screenshots:
// the next-balls bar shows the balls that come next, and no screen lets the
// skins' magenta colour key through.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <string>
#include <vector>

#include "Screenshot.h"

namespace {

// Classic's board and next-balls bar, and the buttons used here.
constexpr int kBarLeft = 22, kBarTop = 278, kBarStep = 23;
const char* const kStartClassic = "wait 2000\ntap 100 90\nwait 500\n";
const char* const kUndo = "tap 120 290\nwait 1000\n";
const char* const kMenuAndResume = "tap 218 290\nwait 500\ntap 120 245\nwait 500\n";

// A ball is centred in a cell-sized box, on the board and in the bar alike,
// with the same picture: a few pixels of its body at fixed places in the box
// tell its colour exactly.
using Look = std::array<int, 9>;

Look LookAt(const Picture& p, int boxLeft, int boxTop) {
  static const int kSpots[3][2] = {{6, 12}, {12, 6}, {16, 15}};
  Look look{};
  for (int s = 0; s < 3; ++s)
    for (int c = 0; c < 3; ++c) look[s * 3 + c] = p.At(boxLeft + kSpots[s][0], boxTop + kSpots[s][1])[c];
  return look;
}

std::vector<Look> BarLooks(const Picture& p) {
  std::vector<Look> looks;
  for (int i = 0; i < 3; ++i) looks.push_back(LookAt(p, kBarLeft + i * kBarStep, kBarTop));
  return looks;
}

std::string TapCell(int cell) {
  return "tap " + std::to_string(CellLeft(cell) + kCell / 2) + " " + std::to_string(CellTop(cell) + kCell / 2) +
         "\nwait 20\n";
}

TEST(LooksDriveTest, NextBarShowsTheBallsThatComeNext) {
  std::string device = FreshFolder("looks-bar");
  ASSERT_FALSE(device.empty());
  const std::string start = device + "/start.png";
  DriveRun first = Drive(device, std::string(kStartClassic) + "shot " + start + "\nquit\n");
  ASSERT_EQ(first.status, 0) << first.output;
  Picture s0;
  ASSERT_TRUE(Load(start, &s0));
  int from = -1, to = -1;
  for (int cell = 0; cell < 81 && from < 0; ++cell)
    if (HasBall(s0, cell)) from = cell;
  for (int cell = 80; cell >= 0 && to < 0; --cell)
    if (!HasBall(s0, cell)) to = cell;
  ASSERT_GE(from, 0);

  // The same game again (the virtual clock seeds it the same way): a move
  // that places the queue, Undo, then the main menu and Resume.
  const std::string before = device + "/before.png", moved = device + "/moved.png", undone = device + "/undone.png",
                    resumed = device + "/resumed.png";
  DriveRun run = Drive(device, std::string(kStartClassic) + "shot " + before + "\n" + TapCell(from) + TapCell(to) +
                                   "wait 1000\nshot " + moved + "\n" + kUndo + "shot " + undone + "\n" +
                                   kMenuAndResume + "shot " + resumed + "\nquit\n");
  ASSERT_EQ(run.status, 0) << run.output;
  Picture b, m, u, r;
  ASSERT_TRUE(Load(before, &b) && Load(moved, &m) && Load(undone, &u) && Load(resumed, &r));

  // The balls that the move brought onto the board are the ones the bar
  // showed before it.
  std::vector<Look> shown = BarLooks(b), placed;
  for (int cell = 0; cell < 81; ++cell)
    if (cell != to && !HasBall(b, cell) && HasBall(m, cell))
      placed.push_back(LookAt(m, CellLeft(cell), CellTop(cell)));
  ASSERT_EQ(placed.size(), 3u) << "the move placed the three queued balls";
  std::sort(shown.begin(), shown.end());
  std::sort(placed.begin(), placed.end());
  EXPECT_EQ(shown, placed) << "the bar shows the colours of the queued balls";

  // Undo brings the old queue back, and a return from the menu keeps it.
  EXPECT_EQ(BarLooks(u), BarLooks(b));
  EXPECT_EQ(BarLooks(r), BarLooks(b));
}

// Magenta is the skins' colour key: wherever it shows, a picture was drawn
// without its key or a keyed picture was drawn as a plain one.
int KeyPixels(const Picture& p) {
  int n = 0;
  for (int y = 0; y < p.height; ++y)
    for (int x = 0; x < p.width; ++x) {
      const BYTE* px = p.At(x, y);
      n += px[0] > 0xF0 && px[1] < 0x10 && px[2] > 0xF0;
    }
  return n;
}

TEST(LooksDriveTest, NoScreenShowsTheColourKey) {
  struct Run {
    const char* name;
    const char* steps;
  };
  // The splash with its logo, the main menu, and each game type at its start
  // and after its first seconds.
  const Run runs[] = {
      {"splash", "wait 300\n"},
      {"menu", "wait 2000\n"},
      {"classic", "wait 2000\ntap 105 92\nwait 3000\n"},
      {"bomber", "wait 2000\ntap 105 130\nwait 3000\n"},
      {"jumper", "wait 2000\ntap 105 167\nwait 8000\n"},
  };
  for (const Run& run : runs) {
    std::string device = FreshFolder("looks-key");
    ASSERT_FALSE(device.empty());
    const std::string shot = device + "/" + run.name + ".png";
    DriveRun done = Drive(device, std::string(run.steps) + "shot " + shot + "\nquit\n");
    ASSERT_EQ(done.status, 0) << run.name << ": " << done.output;
    Picture p;
    ASSERT_TRUE(Load(shot, &p)) << run.name;
    EXPECT_EQ(KeyPixels(p), 0) << run.name;
  }
}

}  // namespace
