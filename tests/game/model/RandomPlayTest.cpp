// Random legal play of many seeded games: the painter keeps its own picture
// of the board from what it is asked to draw, and that picture, the model's
// board and the count of placed minus cleared balls must always agree.
#include <random>

#include "ModelFixture.h"
#include "game/kits/BomberKit.h"
#include "game/kits/GameType.h"
#include "game/kits/JumperKit.h"
#include "game/model/MoveRecord.h"

namespace {

constexpr int kGames = 300;
// Bounds a game that never fills the board: Play then returns with ended still false, and the test
// fails instead of hanging.
constexpr int kMaxTurns = 3000;

struct GameResult {
  int turns = 0;
  int cleared = 0;
  bool ended = false;
};

class RandomPlayTest : public ModelTest, public ::testing::WithParamInterface<int> {
 protected:
  // Compares three records of the board: the model's cells, the painter's shadow and the running
  // count. Its ASSERTs leave only this function, so the caller has to look for a fatal failure
  // itself.
  void CheckBoard(int expectedBalls, const char* when) {
    int balls = 0;
    for (int cell = 0; cell < 81; ++cell) {
      CBall* piece = model->GetPiece(cell);
      if (piece) {
        ++balls;
        ASSERT_EQ(piece->GetCell(), cell) << when;
      }
      ASSERT_EQ(painter.shadow[cell], piece != nullptr) << when << " cell " << cell;
    }
    ASSERT_EQ(balls, expectedBalls) << when;
    ASSERT_EQ(model->CountBalls(), balls);
  }

  // A movable ball and a free cell it can reach, tried in random order.
  bool ChooseMove(std::mt19937& choose, CMoveRecord* move) {
    std::vector<int> pieces, free;
    for (int cell = 0; cell < 81; ++cell) {
      CBall* piece = model->GetPiece(cell);
      if (!piece)
        free.push_back(cell);
      else if (piece->CanMove())
        pieces.push_back(cell);
    }
    // The shuffles use a generator of their own, so choosing a move takes no numbers from the rand
    // sequence seeded in Play.
    std::shuffle(pieces.begin(), pieces.end(), choose);
    std::shuffle(free.begin(), free.end(), choose);
    int path[PATH_MAX_CELLS];
    int length = 0;
    for (int from : pieces)
      for (int to : free) {
        move->SetSelected(from);
        move->SetTarget(to);
        // On success move holds the pair that has a path. After a false result it holds the last
        // pair tried, which must not be played.
        if (model->FindPath(move, path, &length)) return true;
      }
    return false;
  }

  GameResult Play(unsigned seed) {
    GameResult result;
    model->NewGame();
    srand(seed);
    std::mt19937 choose(seed);
    painter.shadow.fill(false);
    // A new game draws nothing through the painter, so the shadow has to be copied from the model
    // once before the turns.
    for (int cell = 0; cell < 81; ++cell) painter.shadow[cell] = model->GetPiece(cell) != nullptr;
    const int initial = model->CountBalls();
    // The counters start at zero for a game, because the expected number of balls is built from
    // initial plus what is drawn and cleared afterwards.
    painter.placedDraws = 0;
    painter.cleared = 0;
    CMoveRecord move;
    for (; result.turns < kMaxTurns && !result.ended; ++result.turns) {
      bool place = true;
      if (ChooseMove(choose, &move)) {
        const int from = move.GetSelected(), to = move.GetTarget();
        EXPECT_TRUE(model->MoveBall(&move));
        // The move is entered in the shadow by hand. This must come before RemoveBalls, or a
        // target cell that was just cleared would be marked as taken again.
        painter.shadow[from] = false;
        painter.shadow[to] = true;
        CBall* list[COLLECT_LIST_SIZE];
        int count = 0;
        model->CollectRuns(to, list, &count);
        // A run of five or more is removed and scored, and the turn ends without a placement. If
        // the removal empties the board, RemoveBalls places the queue itself, and placedDraws
        // accounts for it.
        if (count >= 5) {
          model->RemoveBalls(to, list, count);
          model->AddScore(count);
          place = false;
        }
      }
      // With no move left the placement comes as Jumper's timer brings it.
      if (place) result.ended = !model->PlaceNextBalls();
      // For example, 3 initial balls plus 3 placed and none cleared must give 6 on the board.
      CheckBoard(initial + painter.placedDraws - painter.cleared, "after a turn");
      if (::testing::Test::HasFatalFailure()) break;
      EXPECT_EQ(painter.placedOnOccupied, 0);
    }
    result.cleared = painter.cleared;
    return result;
  }
};

TEST_P(RandomPlayTest, NeverLosesOrDuplicatesABallAndEnds) {
  CClassicKit classic;
  CBomberKit bomber;
  CJumperKit jumper;
  // The test parameter indexes this array and also sets the level, so the order must match the
  // names in GameName.
  CGameKit* kits[] = {&classic, &bomber, &jumper};
  CGameKit* gameKit = kits[GetParam()];
  gameKit->SetLevel(GetParam());
  SetCurrentKit(gameKit);
  // The fixture's model is replaced by one from the kit under test, so the screen and the settings
  // have to be given to the new model again.
  delete model;
  model = gameKit->CreateModel();
  model->SetGameScreen(&view);
  model->SetAnimationOn(true);
  model->SetShowNextBalls(true);
  model->SetShowNextPositions(true);
  painter.logging = false;
  painter.trackShadow = true;
  int cleared = 0;
  for (unsigned seed = 1; seed <= kGames; ++seed) {
    // The parameter is added so that the game types play different sequences: seed 1 gives 7919,
    // 7920 and 7921.
    const GameResult result = Play(seed * 7919u + GetParam());
    cleared += result.cleared;
    ASSERT_FALSE(::testing::Test::HasFatalFailure()) << "seed " << seed;
    EXPECT_TRUE(result.ended) << "seed " << seed;
    EXPECT_EQ(model->CountBalls(), 81) << "seed " << seed;
  }
  // The games did clear runs, so removal was checked too.
  EXPECT_GT(cleared, 50);
  ::testing::Test::RecordProperty("cleared", cleared);
  SetCurrentKit(&kit);
}

std::string GameName(const ::testing::TestParamInfo<int>& info) {
  static const char* const names[] = {"Classic", "Bomber", "Jumper"};
  return names[info.param];
}

INSTANTIATE_TEST_SUITE_P(GameTypes, RandomPlayTest, ::testing::Values(0, 1, 2), GameName);

}  // namespace
