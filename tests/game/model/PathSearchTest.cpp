/*
 * Checks the path search against hand-worked cell lists, where a path includes both its start and
 * its target. The table drives FindPath through a CMoveRecord, and a separate test calls
 * FindPathBetween with bare cell numbers. Steps go to the four side neighbours, and when several
 * shortest paths exist the exact one is expected, so a change in the order of the search shows up
 * as a failure.
 */
#include "ModelFixture.h"
#include "game/model/MoveRecord.h"

// Tables below are laid out by hand.
// clang-format off

namespace {

constexpr Rows kOpen = {".........", ".........", ".........", ".........", ".........",
                        ".........", ".........", ".........", "........."};

// One way through: a corridor winding down the board.
constexpr Rows kMaze = {"0.1111111", "1.......1", "1111111.1", "1.......1", "1.1111111",
                        "1.......1", "1111111.1", "........1", "111111111"};

struct PathCase {
  const char* name;
  Rows rows;
  int from;
  int to;
  std::vector<int> path;  // empty: no path
};

class PathSearchTest : public ModelTest, public ::testing::WithParamInterface<PathCase> {};

TEST_P(PathSearchTest, FindsTheExpectedPath) {
  const PathCase& c = GetParam();
  LoadBoard(*model, c.rows);
  CMoveRecord move;
  move.SetSelected(c.from);
  move.SetTarget(c.to);
  int path[PATH_MAX_CELLS];
  int length = -1;
  const bool found = model->FindPath(&move, path, &length);
  EXPECT_EQ(found, !c.path.empty());
  // When nothing is found the range is empty, so neither the unset array nor the length is read;
  // the comparison is then between two empty lists.
  EXPECT_EQ(std::vector<int>(path, path + (found ? length : 0)), c.path);
}

// The start cell need not hold a ball: the cases on the open board begin on empty cells. The maze
// path has 34 cells, from 0 to 63. Each name becomes part of a test name, so it must be unique and
// free of spaces.
INSTANTIATE_TEST_SUITE_P(
    Table, PathSearchTest,
    ::testing::Values(
        PathCase{"Neighbour", kOpen, 40, 41, {40, 41}},
        PathCase{"StraightRow", kOpen, 0, 4, {0, 1, 2, 3, 4}},
        // Several shortest paths: walking back from the cell next to the
        // start, below is preferred, then above, right and left.
        PathCase{"TieBreakDownFirst", kOpen, 0, 20, {0, 1, 10, 19, 20}},
        PathCase{"Maze", kMaze, 0, 63, {0,  1,  10, 11, 12, 13, 14, 15, 16, 25, 34, 33, 32,
                                        31, 30, 29, 28, 37, 46, 47, 48, 49, 50, 51, 52, 61,
                                        70, 69, 68, 67, 66, 65, 64, 63}},
        PathCase{"WalledIn", {"010......", "1........", ".........", ".........", ".........",
                              ".........", ".........", ".........", "........."},
                 0, 40, {}},
        // Cell 8 ends row 0 and cell 9 starts row 1: no step between them.
        PathCase{"NoWrapAcrossRows",
                 {"11111111.", ".11111111", ".........", ".........", ".........", ".........",
                  ".........", ".........", "........."},
                 8, 9, {}},
        PathCase{"JokerPassesOverBalls",
                 {"J1.......", "1........", ".........", ".........", ".........", ".........",
                  ".........", ".........", "........."},
                 0, 2, {0, 1, 2}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ModelTest, PathBetweenOccupiedEndsAndRejectsBadCells) {
  LoadBoard(*model, {"0.1......", ".........", ".........", ".........", ".........",
                     ".........", ".........", ".........", "........."});
  int path[PATH_MAX_CELLS];
  int length = 0;
  // Both ends hold balls here and the path is still found, whereas MoveBall refuses an occupied
  // target.
  ASSERT_TRUE(model->FindPathBetween(0, 2, path, &length));
  EXPECT_EQ(std::vector<int>(path, path + length), (std::vector<int>{0, 1, 2}));
  EXPECT_FALSE(model->FindPathBetween(-1, 2, path, &length));
  EXPECT_FALSE(model->FindPathBetween(0, 81, path, &length));
  EXPECT_FALSE(model->FindPathBetween(5, 5, path, &length));
  // The successful call left 3 in length, so the 0 shows that a rejected call resets it. Cell 81
  // is one past the last cell, and equal ends count as no path.
  EXPECT_EQ(length, 0);
}

}  // namespace
// clang-format on
