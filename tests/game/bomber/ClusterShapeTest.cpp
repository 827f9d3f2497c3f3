/*
 * Checks the search for bomb-winning clusters on a 9 by 9 board, first the bare search and then
 * the search with its rewards. The table cases give a board, a pattern number and the landed cell,
 * and compare the anchor and the exact order of the listed cells. The later tests append the hits
 * of successive patterns to one ball list and count, while a counting stock receives the bombs and
 * the model the score. Searching removes nothing, so one ball can serve several patterns until
 * RemoveBalls is called.
 */
#include "game/bomber/ClusterShape.h"

#include <vector>

#include "game/bomber/BombKind.h"
#include "game/bomber/BombRules.h"
#include "game/bomber/BombStock.h"
#include "tests/game/model/ModelFixture.h"

// Tables below are laid out by hand.
// clang-format off

namespace {

// A stock that counts what it is given, as the bomb holder does.
class CCountingStock : public CBombStock {
 public:
  // A test may set this directly to pretend that bombs are held, and it then no longer matches the
  // length of added.
  int total = 0;
  std::vector<int> added;
  int GetBombTotal() override { return total; }
  void AddBomb(int kind) override {
    added.push_back(kind);
    ++total;
  }
};

struct ShapeCase {
  const char* name;
  Rows rows;
  // 0 is the plus, 1 the upright block, 2 the flat block and 3 the ring; 4 serves as an unknown
  // pattern.
  int pattern;
  int cell;           // where the ball landed
  // The cell the others are counted from: the top arm of a plus, the top-left corner of the other
  // shapes. It can differ from the landed cell.
  int anchor;         // -1 for no cluster
  std::vector<int> cells;  // listed cells, in order
};

class ClusterShapeTest : public ModelTest, public ::testing::WithParamInterface<ShapeCase> {};

TEST_P(ClusterShapeTest, FindsTheFirstAnchor) {
  const ShapeCase& c = GetParam();
  LoadBoard(*model, c.rows);
  CBall* found[CLUSTER_MAX_CELLS] = {};
  const int anchor = FindClusterAnchor(model->GetBoard(), c.pattern, c.cell, found);
  EXPECT_EQ(anchor, c.anchor);
  if (anchor < 0) return;
  const SClusterShape* shape = GetClusterShape(c.pattern);
  EXPECT_EQ(Cells(found, shape->cells), c.cells);
}

// Shared by the cases that must stop early. Cells run from 0 to 80, so the one that lands on 81 is
// just past the end.
const Rows kEmpty = {".........", ".........", ".........", ".........", ".........",
                     ".........", ".........", ".........", "........."};

// From anchor a the plus is a, a+18, a+8, a+10, a+9, so 13 gives 13, 31, 21, 23, 22. The upright
// block is a, a+9, a+18 and the same three plus 1; the flat one is a to a+2 and a+9 to a+11.
// Offsets alone would run across row ends: in FlatDoesNotWrapRows cells 7, 8, 9, 16, 17 and 18 all
// hold a 6, so an anchor at 7 has to be refused by its column.
INSTANTIATE_TEST_SUITE_P(
    Table, ClusterShapeTest,
    ::testing::Values(
        // Plus: top at a, then bottom, left, right, centre.
        ShapeCase{"PlusLandedOnTop",
                  {".........", "....0....", "...000...", "....0....", ".........", ".........",
                   ".........", ".........", "........."},
                  0, 13, 13, {13, 31, 21, 23, 22}},
        ShapeCase{"PlusLandedOnCentre",
                  {".........", "....0....", "...000...", "....0....", ".........", ".........",
                   ".........", ".........", "........."},
                  0, 22, 13, {13, 31, 21, 23, 22}},
        ShapeCase{"PlusAtLeftEdgeCannotAnchor",
                  {"0........", "00.......", "0........", ".........", ".........", ".........",
                   ".........", ".........", "........."},
                  0, 9, -1, {}},
        // Anchored in column 0, the left arm would be the row above's last cell.
        ShapeCase{"PlusDoesNotWrapToPreviousRow",
                  {"0.......0", "00.......", "0........", ".........", ".........", ".........",
                   ".........", ".........", "........."},
                  0, 0, -1, {}},
        ShapeCase{"PlusTouchingLeftEdge",
                  {".0.......", "000......", ".0.......", ".........", ".........", ".........",
                   ".........", ".........", "........."},
                  0, 10, 1, {1, 19, 9, 11, 10}},
        ShapeCase{"PlusAtBottomEdge",
                  {".........", ".........", ".........", ".........", ".........", ".........",
                   "....3....", "...333...", "....3...."},
                  0, 76, 58, {58, 76, 66, 68, 67}},
        ShapeCase{"PlusOtherColourBreaks",
                  {".........", "....0....", "...010...", "....0....", ".........", ".........",
                   ".........", ".........", "........."},
                  0, 13, -1, {}},
        ShapeCase{"PlusBlackBallBreaks",
                  {".........", "....0....", "...0B0...", "....0....", ".........", ".........",
                   ".........", ".........", "........."},
                  0, 13, -1, {}},
        // Upright block: left column top-down, then the right column.
        ShapeCase{"UprightTopLeftCorner",
                  {"22.......", "22.......", "22.......", ".........", ".........", ".........",
                   ".........", ".........", "........."},
                  1, 19, 0, {0, 9, 18, 1, 10, 19}},
        ShapeCase{"UprightBottomRightCorner",
                  {".........", ".........", ".........", ".........", ".........", ".........",
                   ".......44", ".......44", ".......44"},
                  1, 80, 61, {61, 70, 79, 62, 71, 80}},
        ShapeCase{"UprightTooShort",
                  {".........", ".........", ".........", ".........", ".........", ".........",
                   ".........", ".......44", ".......44"},
                  1, 80, -1, {}},
        // The landed ball need not be part of the cluster it finds.
        ShapeCase{"UprightAwayFromLandedCell",
                  {"11.......", "11.......", "111......", ".........", ".........", ".........",
                   ".........", ".........", "........."},
                  1, 20, 0, {0, 9, 18, 1, 10, 19}},
        // Flat block: top row left to right, then the bottom row.
        ShapeCase{"FlatRightEdge",
                  {"......555", "......555", ".........", ".........", ".........", ".........",
                   ".........", ".........", "........."},
                  2, 8, 6, {6, 7, 8, 15, 16, 17}},
        ShapeCase{"FlatBottomLeft",
                  {".........", ".........", ".........", ".........", ".........", ".........",
                   ".........", "666......", "666......"},
                  2, 72, 63, {63, 64, 65, 72, 73, 74}},
        ShapeCase{"FlatDoesNotWrapRows",
                  {".......66", "6......66", "6........", ".........", ".........", ".........",
                   ".........", ".........", "........."},
                  2, 8, -1, {}},
        // Ring: the 3 by 3 square without its centre, any centre.
        ShapeCase{"RingAroundOtherColour",
                  {".........", ".........", ".........", "...000...", "...010...", "...000...",
                   ".........", ".........", "........."},
                  3, 30, 30, {30, 31, 32, 39, 48, 41, 49, 50}},
        ShapeCase{"RingAroundEmptyCentre",
                  {".........", ".........", ".........", ".........", ".........", ".........",
                   "......000", "......0.0", "......000"},
                  3, 80, 60, {60, 61, 62, 69, 78, 71, 79, 80}},
        ShapeCase{"RingMissingOne",
                  {".........", ".........", ".........", "...000...", "...0.....", "...000...",
                   ".........", ".........", "........."},
                  3, 30, -1, {}},
        ShapeCase{"NothingOnLandedCell", kEmpty, 3, 40, -1, {}},
        ShapeCase{"LandedCellOffBoard", kEmpty, 0, 81, -1, {}},
        ShapeCase{"UnknownPattern", kEmpty, 4, 0, -1, {}}),
    [](const ::testing::TestParamInfo<ShapeCase>& info) { return info.param.name; });

class BombClusterTest : public ModelTest {
 protected:
  // Runs the four patterns in order, as a move does, behind a run list.
  std::vector<int> SearchAll(int cell, CBall** list, int* count) {
    std::vector<int> found;
    // A hit returns the pattern's own number, which is why the result is compared with p. The list
    // and count carry on from one pattern to the next, so the caller must set count before the
    // first.
    for (int p = 0; p < CLUSTER_PATTERNS; ++p)
      if (FindAndWinCluster(model, &stock, p, cell, list, count) == p) found.push_back(p);
    return found;
  }
  CCountingStock stock;
};

TEST_F(BombClusterTest, FullSquareWinsAllFourBombs) {
  LoadBoard(*model, {".........", ".........", ".........", "...000...", "...000...",
                     "...000...", ".........", ".........", "........."});
  CBall* list[COLLECT_LIST_SIZE];
  int count = 0;
  // The nine balls around cell 40 hold the plus anchored at 31, both blocks and the ring anchored
  // at 30. All four win because no ball is taken off between the searches.
  EXPECT_EQ(SearchAll(40, list, &count), (std::vector<int>{0, 1, 2, 3}));
  EXPECT_EQ(count, 5 + 6 + 6 + 8);
  EXPECT_EQ(stock.added, (std::vector<int>{0, 1, 2, 3}));
  // Each listed entry brings 10 points, so shared balls pay more than once: 25 entries from nine
  // balls give 250.
  EXPECT_EQ(model->GetScore(), 50 + 60 + 60 + 80);
  EXPECT_EQ(view.score, 250);
  // Every ball of the square is listed, some more than once; removal takes each once.
  model->RemoveBalls(40, list, count);
  EXPECT_EQ(model->CountBalls(), 0);
}

TEST_F(BombClusterTest, ClusterBallsFollowTheRuns) {
  LoadBoard(*model, {".........", "....0....", "...000...", "....0....", ".........",
                     ".........", ".........", ".........", "........."});
  CBall* list[COLLECT_LIST_SIZE];
  int count = 0;
  // The row 21 to 23 and the column 13 to 31 are only three long, so no run is listed and the plus
  // starts at index 0. Adding a score for 0 balls must leave the score alone, since the final 50
  // belongs to the plus.
  model->CollectRuns(22, list, &count);
  model->AddScore(count);
  EXPECT_EQ(count, 0);
  EXPECT_EQ(SearchAll(22, list, &count), (std::vector<int>{0}));
  EXPECT_EQ(Cells(list, count), (std::vector<int>{13, 31, 21, 23, 22}));
  EXPECT_EQ(model->GetScore(), 50);
}

TEST_F(BombClusterTest, SixBombsHeldStillClearButWinNothing) {
  LoadBoard(*model, {".........", ".........", ".........", ".........", ".........",
                     ".........", "......000", "......0.0", "......000"});
  struct Case {
    int held;
    int bombsAfter;
    int score;
  };
  // Six is the limit: five held become six and score 8 * 10, while six or seven stay as they are
  // and score nothing.
  for (const Case& c : {Case{5, 6, 80}, Case{6, 6, 0}, Case{7, 7, 0}}) {
    SCOPED_TRACE(c.held);
    // Stock and score start afresh for each case, but the board need not be reloaded, because
    // finding a cluster only lists its balls.
    stock = CCountingStock();
    stock.total = c.held;
    model->SetScore(0);
    CBall* list[COLLECT_LIST_SIZE];
    int count = 0;
    // The returned pattern and the eight listed balls are the same in all three cases: a full
    // stock withholds the reward, not the clearing.
    EXPECT_EQ(FindAndWinCluster(model, &stock, CLUSTER_RING, 80, list, &count), CLUSTER_RING);
    EXPECT_EQ(count, 8);
    EXPECT_EQ(stock.total, c.bombsAfter);
    EXPECT_EQ(model->GetScore(), c.score);
  }
}

TEST_F(BombClusterTest, BlackBallLandedFindsNothing) {
  LoadBoard(*model, {"B00......", "000......", "000......", ".........", ".........",
                     ".........", ".........", ".........", "........."});
  CBall* list[COLLECT_LIST_SIZE];
  int count = 0;
  // Blocks of colour 0 lie right beside the landed cell, and a ball of colour 0 at cell 0 would
  // complete the full square. The search goes by the landed ball, so a black one lists nothing and
  // wins no bomb.
  EXPECT_TRUE(SearchAll(0, list, &count).empty());
  EXPECT_EQ(count, 0);
  EXPECT_TRUE(stock.added.empty());
}

}  // namespace
// clang-format on
