// The next-balls bars: what they show of the queue and where, and the bars
// the kits make.
#include <gtest/gtest.h>

#include <memory>

#include "../board/BoardFixture.h"
#include "game/kits/BomberKit.h"
#include "game/kits/ChampionshipKit.h"
#include "game/kits/ClassicKit.h"
#include "game/kits/GameType.h"
#include "game/kits/JumperKit.h"
#include "game/kits/TournamentKit.h"
#include "game/model/Ball.h"
#include "game/model/GameModel.h"
#include "game/model/QueuedBall.h"
#include "game/widgets/ClusterNextBar.h"
#include "game/widgets/NextBar.h"

// Tables below are laid out by hand.
// clang-format off

using namespace board_fixture;

namespace {

// Indexed by colour: letter i fills the pictures of colour i, so one pixel read from the canvas
// tells which ball was drawn.
const char kBallLetters[] = "rgyco";

// Builds a skin in which each picture is a single solid letter. The backgrounds for 3, 4 and 5
// balls differ (b, s, p), so a pixel also shows which of them was picked.
std::vector<Item> BarItems() {
  std::vector<Item> items = {
      {"BarNext", Solid(70, 25, 'b')},
      {"BarNext3", Solid(92, 84, 'b')},
      {"BarNext4", Solid(92, 84, 's')},
      {"BarNext5", Solid(92, 84, 'p')},
      {"ballJumpingNext0", Solid(3, 3, 'w')},
      {"ballJumpingNext1", Solid(3, 3, 'w')},
  };
  for (int c = 0; c < 5; ++c) {
    char name[16];
    // The precision pads to two digits: colour 3 gives "ball03" and, below, "ballNext03", which
    // fits the buffer with its terminator.
    snprintf(name, sizeof name, "ball%.2d", c);
    items.push_back({name, Solid(3, 3, kBallLetters[c])});
    snprintf(name, sizeof name, "ballNext%.2d", c);
    items.push_back({name, Solid(3, 3, kBallLetters[c])});
  }
  return items;
}

class NextBarTest : public ::testing::Test {
 protected:
  void SetUp() override {
    canvas.Load(BarItems());
    canvas.SetBoard(CBoardGeometry::BoardRectOf(GAME_CLASSIC), 23, 9, 9);
    model.SetShowNextBalls(true);
    SetGameModel(&model);
  }
  // The model is a member of the fixture, so the global pointer must be cleared before it is
  // destroyed.
  void TearDown() override { SetGameModel(nullptr); }

  // Queues one ball per entry, in order from position 0. The bar must already have that many
  // positions, since a position past its count is refused.
  static void Fill(CNextBar& bar, const std::vector<int>& colours) {
    for (size_t i = 0; i < colours.size(); ++i) {
      CQueuedBall* queued = new CQueuedBall();
      // A joker is set as a piece of its own class; the other entries need only a colour number.
      if (colours[i] == COLOUR_JUMPING) queued->SetPiece(new CJumpingBall());
      else queued->SetColour(colours[i]);
      // From here on the bar owns the queued ball and deletes it.
      ASSERT_TRUE(bar.SetQueuedBall(queued, (int)i));
    }
  }
  // The middle pixel of a 3-pixel ball centred in the 23-pixel box at (x, y).
  char BallAt(int x, int y) const { return canvas.At(x + 12, y + 12); }

  BoardCanvas canvas;
  CGameModel model;
};

// A bar of 3 balls 70 pixels wide steps by 23.
TEST_F(NextBarTest, PlainBarShowsTheBallsSideBySide) {
  CNextBar bar(22, 278, 70, 25, 3);
  Fill(bar, {0, 1, 2});
  bar.Draw(canvas.Surface());
  // The bar's corner pixel lies outside the first ball, so it shows the background.
  EXPECT_EQ(canvas.At(22, 278), 'b');
  EXPECT_EQ(BallAt(22, 278), 'r');
  EXPECT_EQ(BallAt(45, 278), 'g');
  EXPECT_EQ(BallAt(68, 278), 'y');
}

TEST_F(NextBarTest, BackgroundOnlyWhenNextBallsAreHidden) {
  CNextBar bar(22, 278, 70, 25, 3);
  Fill(bar, {0, 1, 2});
  // Two separate conditions hide the balls: the option being off, and, further down, no game model
  // at all. The background is drawn in both.
  model.SetShowNextBalls(false);
  bar.Draw(canvas.Surface());
  EXPECT_EQ(BallAt(22, 278), 'b');
  EXPECT_EQ(BallAt(45, 278), 'b');
  SetGameModel(nullptr);
  bar.Draw(canvas.Surface());
  EXPECT_EQ(BallAt(68, 278), 'b');
}

// Between placing and refilling, a position whose piece is on the board
// shows empty, not as a black ball.
TEST_F(NextBarTest, PlacedPositionShowsEmpty) {
  CNextBar bar(22, 278, 70, 25, 3);
  Fill(bar, {0, 1, 2});
  // The caller owns a released piece, hence the unique_ptr. The queued ball itself stays at
  // position 1, now without a piece.
  std::unique_ptr<CBall> placed(bar.GetQueuedBall(1)->ReleasePiece());
  bar.Draw(canvas.Surface());
  EXPECT_EQ(BallAt(22, 278), 'r');
  EXPECT_EQ(BallAt(45, 278), 'b');
  EXPECT_EQ(BallAt(68, 278), 'y');
}

TEST_F(NextBarTest, QueuePositionsAndCount) {
  CNextBar bar(0, 0, 0, 0, 3);
  EXPECT_EQ(bar.GetBallCount(), 3);
  EXPECT_EQ(bar.GetQueuedBall(0), nullptr);
  CQueuedBall* first = new CQueuedBall();
  EXPECT_TRUE(bar.SetQueuedBall(first, 0));
  // Replacing deletes the old queued ball (a sanitizer run sees a leak
  // otherwise).
  EXPECT_TRUE(bar.SetQueuedBall(new CQueuedBall(), 0));
  // This ball lives on the stack and position 3 is past the end of a bar of 3. The refusal must
  // therefore leave ownership with the caller, or the bar would delete a local.
  CQueuedBall outside;
  EXPECT_FALSE(bar.SetQueuedBall(&outside, 3));
  // Growing to 5 makes position 4 valid but empty.
  bar.SetBallCount(5);
  EXPECT_EQ(bar.GetQueuedBall(4), nullptr);
  // Five is the largest count: asking for 9 leaves 5, in the bar and in its queue alike.
  bar.SetBallCount(9);
  EXPECT_EQ(bar.GetBallCount(), 5);
  EXPECT_EQ(bar.GetQueue()->GetBallCount(), 5);
  const RECT* r = bar.GetRect();
  EXPECT_EQ(r->right, 0);
  CNextBar placed(22, 278, 70, 25, 3);
  // The constructor takes a position and a size: 22 + 70 = 92 and 278 + 25 = 303.
  EXPECT_EQ(placed.GetRect()->right, 92);
  EXPECT_EQ(placed.GetHitRect()->bottom, 303);
  EXPECT_TRUE(placed.IsFocusable());
  // SetRect takes edges instead of a size, so the bottom is 4 and not 2 + 4 = 6. The hit rectangle
  // moves along with it.
  placed.SetRect(1, 2, 3, 4);
  EXPECT_EQ(placed.GetHitRect()->left, 1);
  EXPECT_EQ(placed.GetHitRect()->bottom, 4);
}

// The spots are the top left corners of the ball boxes in canvas coordinates, for a bar placed at
// (145, 234), listed in queue order.
struct ClusterCase {
  int count;
  char background;
  std::vector<POINT> spots;
};

// Joins the canvas and model of the plain fixture with a parameter, so the cases draw on the same
// skin.
class ClusterBar : public NextBarTest, public ::testing::WithParamInterface<ClusterCase> {};

TEST_P(ClusterBar, BallsAtTheFixedSpotsOfTheCount) {
  const ClusterCase& c = GetParam();
  CClusterNextBar bar(145, 234, 92, 84, 3);
  // The count has to be set before filling, because a bar of 3 would refuse positions 3 and 4.
  bar.SetBallCount(c.count);
  std::vector<int> colours;
  for (int i = 0; i < c.count; ++i) colours.push_back(i);
  // A joker shows its own bar picture.
  colours[1] = COLOUR_JUMPING;
  Fill(bar, colours);
  bar.Draw(canvas.Surface());
  // One pixel inside the bar's corner, clear of the balls, tells which background the count
  // selected.
  EXPECT_EQ(canvas.At(146, 235), c.background);
  for (int i = 0; i < c.count; ++i)
    EXPECT_EQ(BallAt(c.spots[(size_t)i].x, c.spots[(size_t)i].y), i == 1 ? 'w' : kBallLetters[i]) << i;
}

INSTANTIATE_TEST_SUITE_P(Counts, ClusterBar,
                         ::testing::Values(ClusterCase{3, 'b', {{180, 243}, {197, 268}, {164, 268}}},
                                           ClusterCase{4, 's', {{180, 242}, {197, 259}, {180, 276}, {163, 259}}},
                                           ClusterCase{5, 'p',
                                                       {{180, 240}, {199, 253}, {192, 275}, {169, 275},
                                                        {161, 253}}}));

TEST_F(NextBarTest, ClusterBarOfAnotherCountDrawsNoBalls) {
  // Two balls can be queued, but this count has neither a layout nor a picture. The letter 'z' is
  // what the canvas shows where nothing was drawn; (180, 243) would be the first spot of a bar of
  // 3.
  CClusterNextBar bar(145, 234, 92, 84, 2);
  Fill(bar, {0, 1});
  bar.Draw(canvas.Surface());
  EXPECT_EQ(BallAt(180, 243), 'z');
  EXPECT_EQ(canvas.At(146, 235), 'z') << "the skin has no \"BarNext2\"";
}

// The rectangle holds edges, as GetRect returns them. The maker returns a new kit that the test
// owns.
struct KitBarCase {
  const char* name;
  CGameKit* (*make)();
  RECT rect;
  bool cluster;
};

class KitBar : public ::testing::TestWithParam<KitBarCase> {};

TEST_P(KitBar, KitsMakeTheirBar) {
  std::unique_ptr<CGameKit> kit(GetParam().make());
  // The caller owns the bar as well. Being declared after the kit, it is destroyed first.
  std::unique_ptr<CNextBar> bar(kit->CreateNextBar());
  ASSERT_NE(bar, nullptr);
  // A cluster bar is also a CNextBar, so only the dynamic type tells the two apart.
  EXPECT_EQ(dynamic_cast<CClusterNextBar*>(bar.get()) != nullptr, GetParam().cluster);
  EXPECT_EQ(bar->GetBallCount(), 3);
  const RECT* r = bar->GetRect();
  EXPECT_EQ(r->left, GetParam().rect.left);
  EXPECT_EQ(r->top, GetParam().rect.top);
  EXPECT_EQ(r->right, GetParam().rect.right);
  EXPECT_EQ(r->bottom, GetParam().rect.bottom);
}

// A lambda converts to the maker's function pointer only if it returns exactly CGameKit*, hence
// the casts on the derived kits. The edges are position plus size: for Jumper 145 + 92 = 237 and
// 234 + 84 = 318.
INSTANTIATE_TEST_SUITE_P(
    Kits, KitBar,
    ::testing::Values(KitBarCase{"Base", [] { return new CGameKit; }, {0, 0, 0, 0}, false},
                      KitBarCase{"Classic", [] { return static_cast<CGameKit*>(new CClassicKit); },
                                 {22, 278, 92, 303}, false},
                      KitBarCase{"Bomber", [] { return static_cast<CGameKit*>(new CBomberKit); },
                                 {157, 260, 225, 284}, false},
                      KitBarCase{"Jumper", [] { return static_cast<CGameKit*>(new CJumperKit); },
                                 {145, 234, 237, 318}, true},
                      KitBarCase{"Championship", [] { return static_cast<CGameKit*>(new CChampionshipKit); },
                                 {22, 278, 92, 303}, false},
                      KitBarCase{"Tournament", [] { return static_cast<CGameKit*>(new CTournamentKit); },
                                 {22, 278, 92, 303}, false}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
// clang-format on
