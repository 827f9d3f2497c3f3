/*
 * Plays turns on the Bomber screen through taps, pen messages and widget notifications, then reads
 * the outcome from the model, the bomb bar and the screen. A test starts a numbered game first
 * and, where it needs a fixed position, loads that board over it. Taps move balls and can win
 * bombs, while drags take a bomb from the holder to a point on the canvas. Cells are numbered row
 * by row from 0 to 80, nine to a row.
 */
#include "game/screens/BomberScreen.h"

#include <vector>

#include "framework/ui/Widget.h"
#include "game/bomber/BombKind.h"
#include "game/kits/BomberKit.h"
#include "game/kits/GameType.h"
#include "game/widgets/BombBar.h"
#include "game/widgets/StateImage.h"
#include "tests/game/jumper/BoardScreenFixture.h"

namespace {

// Canvas points of the Bomber board and holder.
constexpr POINT kCrossfireStack = {30, 295};
constexpr POINT kDynamiteStack = {64, 295};
// Cell 40 is column 4, row 4, so its centre is (16 + 92 + 11, 41 + 92 + 11) = (119, 144).
POINT CellCentre(int cell) { return POINT{16 + 23 * (cell % 9) + 11, 41 + 23 * (cell / 9) + 11}; }

class BomberScreenTest : public BoardScreenTest<CBomberKit, CBomberScreen, GAME_BOMBER> {
 protected:
  CBombBar* Bar() { return dynamic_cast<CBombBar*>(screen_->FindWidget(WIDGET_BOMB_BAR)); }
  void Pen(UINT message, POINT at) {
    // Pumping after each post lets the window handle one pen message before the next is queued, so
    // a drag is seen step by step.
    PostMessageW(window_, message, 0, MAKELPARAM(at.x, at.y));
    Pump();
  }
  // A drag from a holder stack to a point, through the window as the stylus does it.
  void Drag(POINT from, POINT to) {
    Pen(WM_LBUTTONDOWN, from);
    Pen(WM_MOUSEMOVE, POINT{(from.x + to.x) / 2, (from.y + to.y) / 2});
    Pen(WM_MOUSEMOVE, to);
    Pen(WM_LBUTTONUP, to);
  }
  bool ControlsShown() {
    CWidget* indicator = screen_->FindWidget(WIDGET_ROTATE_INDICATOR);
    return indicator && indicator->IsVisible();
  }
};

const Rows kRingAroundCentre = {".........", ".........", ".........", "...111...", "...1.1...",
                                "...111...", ".........", ".........", "B........"};

TEST_F(BomberScreenTest, PlusWithoutRunClearsAndWinsCrossfire) {
  Start(1);
  Load({".........", ".........", "...222...", "....2....", ".........", ".........", ".........", "....2....",
        "........."});
  // Moving the ball from 67 to 13 completes the plus 13, 21, 22, 23, 31. Its longest line is
  // three, so the 50 points are the five cluster balls at 10 each.
  TapCell(67);
  TapCell(13);
  EXPECT_EQ(model_->CountBalls(), 0 + 3) << "the emptied board gets the next balls";
  EXPECT_EQ(Bar()->GetStackCount(0), 1);
  EXPECT_EQ(model_->GetScore(), 50);
}

TEST_F(BomberScreenTest, RunAndClusterGoTogetherAndScoreBoth) {
  Start(2);
  // A column of five through the landed cell, and a flat block beside it.
  Load({"....3....", "....3....", "....333..", "....333..", ".........", ".........", ".........", ".........",
        "B...3...."});
  TapCell(76);
  TapCell(40);
  // Cells 22 and 31 belong to both the column and the block, so nine cells are emptied although 5
  // + 6 balls count: 10 points for the run and 6 * 10 for the block.
  for (int cell : {4, 13, 22, 31, 40, 23, 24, 32, 33}) EXPECT_EQ(model_->GetPiece(cell), nullptr) << cell;
  EXPECT_EQ(Bar()->GetBombTotal(), 1) << "the flat block";
  EXPECT_EQ(model_->GetScore(), 10 + 60);
}

TEST_F(BomberScreenTest, SixBombsHeldWinsNothing) {
  Start(3);
  for (int k = 0; k < 6; ++k) screen_->AddBomb(BOMB_FATMAN);
  Load({".........", ".........", ".........", "...111...", "...1.1...", "...11....", ".........", ".........",
        "B....1..."});
  TapCell(77);
  TapCell(50);
  // The ring closed at 50 is still removed, but with six bombs held it brings neither a seventh
  // bomb nor its points.
  EXPECT_EQ(model_->GetPiece(30), nullptr);
  EXPECT_EQ(Bar()->GetBombTotal(), 6);
  EXPECT_EQ(model_->GetScore(), 0);
}

TEST_F(BomberScreenTest, DraggedCrossfireExplodesOnAnEmptyCell) {
  Start(4);
  Load(kRingAroundCentre);
  screen_->AddBomb(BOMB_CROSSFIRE);
  // An undo is stored first, so that the CanUndo check below shows the explosion has discarded it.
  model_->GetUndo().SetUndo();
  Drag(kCrossfireStack, CellCentre(40));
  EXPECT_EQ(screen_->GetHeldBomb(), nullptr);
  EXPECT_EQ(Bar()->GetBombTotal(), 0);
  for (int cell : {31, 39, 41, 49}) EXPECT_EQ(model_->GetPiece(cell), nullptr) << cell;
  for (int cell : {30, 32, 48, 50, 72}) EXPECT_NE(model_->GetPiece(cell), nullptr) << cell;
  EXPECT_FALSE(model_->CanUndo());
  EXPECT_FALSE(app_->IsCapturing());
}

TEST_F(BomberScreenTest, BombDroppedOnABallOrOffTheBoardGoesBack) {
  Start(5);
  Load(kRingAroundCentre);
  screen_->AddBomb(BOMB_CROSSFIRE);
  // Each pass drags the same bomb again, so it relies on the previous pass having put it back. The
  // three points are an occupied cell, a spot outside the board and the holder itself.
  for (POINT to : {CellCentre(30), POINT{5, 5}, kCrossfireStack}) {
    Drag(kCrossfireStack, to);
    EXPECT_EQ(Bar()->GetStackCount(0), 1);
    EXPECT_EQ(model_->CountBalls(), 9);
    EXPECT_FALSE(app_->IsCapturing());
  }
}

TEST_F(BomberScreenTest, RotateTurnsHeldDynamitesAndLaterOnes) {
  Start(6);
  screen_->AddBomb(BOMB_DYNAMITE_1);
  Notify(WIDGET_ROTATE_HOTSPOT, UIN_PRESSED);
  EXPECT_TRUE(ControlsShown());
  // Hover reports of the controls leave them up.
  Notify(WIDGET_ROTATE_HOTSPOT, UIN_RELEASED);
  Notify(WIDGET_ROTATE_BUTTON, UIN_PRESSED);
  Notify(WIDGET_ROTATE_BUTTON, UIN_FOCUS_IN);
  EXPECT_TRUE(ControlsShown());
  Notify(WIDGET_ROTATE_BUTTON, UIN_CLICKED);
  EXPECT_FALSE(ControlsShown());
  auto* indicator = dynamic_cast<CStateImage*>(screen_->FindWidget(WIDGET_ROTATE_INDICATOR));
  EXPECT_EQ(indicator->GetState(), 1);
  // The first dynamite was held before the turn and this one arrives after it. Dropping one at 40
  // takes 39 beside it and leaves 31 and 49, the balls above and below.
  screen_->AddBomb(BOMB_DYNAMITE_1);
  // Both now destroy the columns beside the drop cell.
  Load(kRingAroundCentre);
  Drag(kDynamiteStack, CellCentre(40));
  for (int cell : {31, 49}) EXPECT_NE(model_->GetPiece(cell), nullptr) << cell;
  EXPECT_EQ(model_->GetPiece(39), nullptr);
}

TEST_F(BomberScreenTest, CellTapHidesTheControls) {
  Start(7);
  Notify(WIDGET_ROTATE_HOTSPOT, UIN_PRESSED);
  ASSERT_TRUE(ControlsShown());
  TapCell(0);
  EXPECT_FALSE(ControlsShown());
}

TEST_F(BomberScreenTest, BlackBallStaysSelectedAndDoesNotMove) {
  Start(8);
  Load({"B........", ".........", ".........", ".........", ".........", ".........", ".........", ".........",
        "........."});
  TapCell(0);
  TapCell(1);
  EXPECT_NE(model_->GetPiece(0), nullptr);
  EXPECT_EQ(model_->GetPiece(1), nullptr);
  EXPECT_EQ(screen_->GetMove()->GetSelected(), 0);
}

// Plays a seeded game to its end: each turn the first ball that has a free
// path moves to a cell drawn at random, and any bomb held is dropped.
TEST_F(BomberScreenTest, SeededGamePlaysToTheEnd) {
  Start(9);
  srand(9);
  int turns = 0;
  // The cap stops the loop if the game does not end, and the game-over check after it then fails.
  // Turns whose drawn cell is occupied or out of reach for every ball count too.
  while (!screen_->IsGameOver() && turns < 2000) {
    ++turns;
    if (Bar()->GetBombTotal() > 0) {
      for (int cell = 0; cell < 81; ++cell)
        if (!model_->GetPiece(cell)) {
          // The loop does not ask which stack holds the bomb: it tries all three on the first
          // empty cell until none is left.
          const POINT stacks[3] = {kCrossfireStack, kDynamiteStack, POINT{100, 295}};
          for (POINT from : stacks)
            if (Bar()->GetBombTotal() > 0) Drag(from, CellCentre(cell));
          break;
        }
    }
    const int to = rand() % 81;
    if (model_->GetPiece(to)) continue;
    for (int from = 0; from < 81; ++from) {
      CBall* piece = model_->GetPiece(from);
      if (!piece || !piece->CanMove()) continue;
      CMoveRecord probe;
      probe.SetSelected(from);
      probe.SetTarget(to);
      int path[PATH_MAX_CELLS];
      int length = 0;
      if (!model_->FindPath(&probe, path, &length)) continue;
      if (screen_->GetMove()->GetSelected() != -1) TapCell(screen_->GetMove()->GetSelected());
      TapCell(from);
      TapCell(to);
      break;
    }
  }
  EXPECT_TRUE(screen_->IsGameOver());
  EXPECT_NE(app_->GetCurrentScreen(), screen_);
}

}  // namespace
