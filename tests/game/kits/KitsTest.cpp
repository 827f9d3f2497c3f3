/*
 * Runs the same checks over the five game kits, then tests the base kit on its own. A kit is a
 * factory for a game's model, sounds and balls, and also holds the level that decides how many
 * colours are drawn. The table pairs each kit with the game type, bar layout and sound set it must
 * deliver, and KitTest makes the kit current for the length of a test. Objects returned by the
 * Create calls belong to the caller, hence the unique_ptr around each.
 */
#include <gtest/gtest.h>

#include <memory>

#include "game/kits/BomberKit.h"
#include "game/kits/ChampionshipKit.h"
#include "game/kits/ClassicKit.h"
#include "game/kits/GameType.h"
#include "game/kits/JumperKit.h"
#include "game/kits/TournamentKit.h"
#include "game/model/Ball.h"
#include "game/model/Board.h"
#include "game/model/GameModel.h"
#include "game/model/MoveRecord.h"
#include "game/model/QueuedBall.h"
#include "game/model/ScoreRecord.h"
#include "game/sound/BomberSoundSet.h"
#include "game/sound/ClassicSoundSet.h"
#include "game/sound/JumperSoundSet.h"
#include "game/sound/SoundSet.h"
#include "platform/random.h"

// Tables below are laid out by hand.
// clang-format off

namespace {

struct KitCase {
  const char* name;
  // A plain function pointer, which the lambdas in the table convert to because they capture
  // nothing.
  CGameKit* (*make)();
  int gameType;
  SNextBarLayout bar;
  bool (*isItsSoundSet)(CSoundSet*);
};

template <class T>
bool Is(CSoundSet* set) {
  // A pointer cast gives null on a mismatch instead of throwing, so a wrong or null set simply
  // yields false.
  return dynamic_cast<T*>(set) != nullptr;
}

// The casts give each lambda the return type CGameKit*; without them it would return the derived
// pointer and not convert to the type of make. Jumper alone has a cluster layout.
const KitCase kKits[] = {
    {"Classic", [] { return static_cast<CGameKit*>(new CClassicKit); }, GAME_CLASSIC,
     {22, 278, 70, 25, 3, false}, Is<CClassicSoundSet>},
    {"Bomber", [] { return static_cast<CGameKit*>(new CBomberKit); }, GAME_BOMBER,
     {157, 260, 68, 24, 3, false}, Is<CBomberSoundSet>},
    {"Jumper", [] { return static_cast<CGameKit*>(new CJumperKit); }, GAME_JUMPER,
     {145, 234, 92, 84, 3, true}, Is<CJumperSoundSet>},
    {"Championship", [] { return static_cast<CGameKit*>(new CChampionshipKit); },
     GAME_CHAMPIONSHIP, {22, 278, 70, 25, 3, false}, Is<CClassicSoundSet>},
    {"Tournament", [] { return static_cast<CGameKit*>(new CTournamentKit); }, GAME_TOURNAMENT,
     {22, 278, 70, 25, 3, false}, Is<CClassicSoundSet>},
};

class KitTest : public ::testing::TestWithParam<KitCase> {
 protected:
  void SetUp() override {
    kit.reset(GetParam().make());
    SetCurrentKit(kit.get());
  }
  // The current kit is cleared while the object still exists; the unique_ptr deletes it
  // afterwards, along with the fixture.
  void TearDown() override { SetCurrentKit(nullptr); }
  std::unique_ptr<CGameKit> kit;
};

TEST_P(KitTest, ModelReportsTheKitsGameType) {
  std::unique_ptr<CGameModel> model(kit->CreateModel());
  ASSERT_NE(model, nullptr);
  EXPECT_EQ(model->GetGameType(), GetParam().gameType);
  EXPECT_EQ(model->CountBalls(), 0);
}

// Championship and tournament games sound like Classic.
TEST_P(KitTest, SoundSetOfTheGameType) {
  std::unique_ptr<CSoundSet> set(kit->CreateSoundSet());
  EXPECT_TRUE(GetParam().isItsSoundSet(set.get()));
}

TEST_P(KitTest, NextBarLayout) {
  const SNextBarLayout& bar = kit->GetNextBarLayout();
  const SNextBarLayout& want = GetParam().bar;
  EXPECT_EQ(bar.x, want.x);
  EXPECT_EQ(bar.y, want.y);
  EXPECT_EQ(bar.width, want.width);
  EXPECT_EQ(bar.height, want.height);
  EXPECT_EQ(bar.balls, want.balls);
  EXPECT_EQ(bar.cluster, want.cluster);
}

// Each level draws from its own number of colours, and only plain balls.
TEST_P(KitTest, ColoursFollowTheLevel) {
  for (int level = 0; level < 3; ++level) {
    kit->SetLevel(level);
    // A fixed seed for each level makes the draws repeatable.
    srand(100 + level);
    int highest = -1;
    for (int n = 0; n < 2000; ++n) {
      std::unique_ptr<CBall> ball(kit->CreateBall());
      std::unique_ptr<CQueuedBall> queued(kit->CreateQueuedBall());
      ASSERT_FALSE(ball->IsJumping());
      ASSERT_TRUE(ball->CanMove());
      ASSERT_TRUE(queued->GetPiece()->CanMove());
      ASSERT_FALSE(queued->GetPiece()->IsJumping());
      for (int colour : {ball->GetColour(), queued->GetColour()}) {
        ASSERT_GE(colour, 0);
        ASSERT_LT(colour, 5 + level);
        highest = std::max(highest, colour);
      }
    }
    // The bounds in the loop show that no colour is too high; this shows that none is left out at
    // the top. At level 2 there are seven colours, so 6 has to turn up within the 2000 rounds.
    EXPECT_EQ(highest, 4 + level) << "level " << level;
  }
}

INSTANTIATE_TEST_SUITE_P(Kits, KitTest, ::testing::ValuesIn(kKits),
                         [](const auto& info) { return std::string(info.param.name); });

// The queued ball's colour is drawn twice: by its piece, then again.
TEST(KitDrawTest, QueuedBallColourIsTheSecondDraw) {
  CClassicKit kit;
  SetCurrentKit(&kit);
  kit.SetLevel(LEVEL_EXPERT);
  srand(42);
  // Skips the draw made by the queued ball's piece.
  rand();
  // The expert level has seven colours, hence the 7.
  const int second = rand() % 7;
  // The same seed again, so the kit draws the very sequence just sampled. An extra draw inside
  // CreateQueuedBall would shift it and fail the test.
  srand(42);
  std::unique_ptr<CQueuedBall> queued(kit.CreateQueuedBall());
  EXPECT_EQ(queued->GetColour(), second);
  SetCurrentKit(nullptr);
}

TEST(KitLevelTest, DamagedLevelsAreClamped) {
  CJumperKit kit;
  // Values below 0 become 0 and values above 2 become 2, so a level of -7 or 1000000 still gives a
  // usable number of colours.
  const struct {
    int set;
    int level;
  } cases[] = {{-7, 0}, {0, 0}, {1, 1}, {2, 2}, {3, 2}, {1000000, 2}};
  for (const auto& c : cases) {
    kit.SetLevel(c.set);
    EXPECT_EQ(kit.GetLevel(), c.level) << c.set;
  }
  EXPECT_EQ(ClampLevel(-1), 0);
  // 9 is clamped to 2 first, and 5 + 2 gives 7 colours.
  EXPECT_EQ(ColoursAtLevel(9), 7);
}

TEST(KitBaseTest, BaseKitMakesPlainObjects) {
  CGameKit base;
  EXPECT_EQ(base.GetLevel(), 0);
  std::unique_ptr<CMoveRecord> move(base.CreateMoveRecord());
  // In a new move record -1 stands for no cell, since 0 is a real one.
  EXPECT_EQ(move->GetTarget(), -1);
  EXPECT_EQ(move->GetSelected(), -1);
  std::unique_ptr<CBoard> board(base.CreateBoard());
  EXPECT_EQ(board->GetWidth(), 9);
  EXPECT_EQ(board->GetHeight(), 9);
  for (int i = 0; i < 81; ++i) EXPECT_EQ(board->GetPiece(i), nullptr);
  std::unique_ptr<CScoreRecord> score(base.CreateScoreRecord());
  EXPECT_EQ(score->GetScore(), 0);
  std::unique_ptr<CSoundSet> sounds(base.CreateSoundSet());
  EXPECT_NE(sounds, nullptr);
  EXPECT_EQ(base.GetNextBarLayout().balls, 3);
}

// Replacing the current kit deletes it through the base pointer; a deleted
// current kit no longer answers as current.
TEST(KitBaseTest, DeletedCurrentKitIsNoLongerCurrent) {
  CGameKit* kit = new CBomberKit;
  SetCurrentKit(kit);
  delete kit;
  // SetCurrentKit is not called again after the delete, so the kit's destructor must have cleared
  // the pointer.
  EXPECT_EQ(GetCurrentKit(), nullptr);
}

}  // namespace
// clang-format on
