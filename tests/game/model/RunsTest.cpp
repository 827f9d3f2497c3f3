#include <algorithm>

#include "ModelFixture.h"

// Tables below are laid out by hand.
// clang-format off

namespace {

struct RunCase {
  const char* name;
  Rows rows;
  int cell;
  std::vector<int> cells;  // the collected pieces' cells, in list order
};

class RunsTest : public ModelTest, public ::testing::WithParamInterface<RunCase> {};

TEST_P(RunsTest, CollectsTheRunsThroughTheCell) {
  const RunCase& c = GetParam();
  LoadBoard(*model, c.rows);
  CBall* list[COLLECT_LIST_SIZE];
  int count = -1;
  model->CollectRuns(c.cell, list, &count);
  EXPECT_EQ(Cells(list, count), c.cells);
}

INSTANTIATE_TEST_SUITE_P(
    Table, RunsTest,
    ::testing::Values(
        // Column first, then the row; the target is listed once.
        RunCase{"CrossThroughTarget",
                {"....0....", "....0....", "00000....", "....0....", "....0....", ".........",
                 ".........", ".........", "........."},
                22, {4, 13, 22, 31, 40, 18, 19, 20, 21}},
        RunCase{"RunOfSix",
                {".........", ".........", ".........", ".........", ".111111..", ".........",
                 ".........", ".........", "........."},
                39, {37, 38, 39, 40, 41, 42}},
        RunCase{"FourAndAJoker",
                {".........", ".........", ".........", ".........", "2222J....", ".........",
                 ".........", ".........", "........."},
                36, {36, 37, 38, 39, 40}},
        // The joker on the target tries every colour: colour 0 along the
        // row, colour 1 down the column; it is listed once.
        RunCase{"TwoColoursThroughOneJoker",
                {"....1....", "....1....", "....1....", "....1....", "0000J....", ".........",
                 ".........", ".........", "........."},
                40, {36, 37, 38, 39, 40, 4, 13, 22, 31}},
        // The whole direction is scanned: a run of the colour elsewhere on
        // the row counts although the cell is not part of it.
        RunCase{"RunElsewhereOnTheLine",
                {".........", ".........", ".........", ".........", "33333.3..", ".........",
                 ".........", ".........", "........."},
                42, {36, 37, 38, 39, 40}},
        RunCase{"BlackBallMatchesNothing",
                {".........", ".........", ".........", ".........", "1111B....", ".........",
                 ".........", ".........", "........."},
                40, {}},
        // A run that ends on the last cell of its line.
        RunCase{"RunEndingAtTheEdge",
                {".........", ".........", ".........", ".........", "....11111", ".........",
                 ".........", ".........", "........."},
                44, {40, 41, 42, 43, 44}},
        RunCase{"FourIsNoRun",
                {".........", ".........", ".........", ".........", "4444.4...", ".........",
                 ".........", ".........", "........."},
                39, {}},
        RunCase{"BrokenByOtherColour",
                {".........", ".........", ".........", ".........", "55515....", ".........",
                 ".........", ".........", "........."},
                40, {}},
        // Diagonals end at the board's edge: rising from the upper right,
        // falling from the upper left.
        RunCase{"BothDiagonals",
                {"6.......6", ".6.....6.", "..6...6..", "...6.6...", "....6....", ".........",
                 ".........", ".........", "........."},
                40, {8, 16, 24, 32, 40, 0, 10, 20, 30}},
        RunCase{"EmptyCell",
                {".........", ".........", ".........", ".........", ".........", ".........",
                 ".........", ".........", "........."},
                40, {}}),
    [](const auto& info) { return std::string(info.param.name); });

// Every colour of every direction through the middle of a board of jokers
// matches: far more entries than the list holds before duplicates go.
TEST_F(ModelTest, JokersNeverOverrunTheList) {
  LoadBoard(*model, {"JJJJJJJJJ", "JJJJJJJJJ", "JJJJJJJJJ", "JJJJJJJJJ", "JJJJJJJJJ",
                     "JJJJJJJJJ", "JJJJJJJJJ", "JJJJJJJJJ", "JJJJJJJJJ"});
  CBall* list[COLLECT_LIST_SIZE + 1];
  CBall* const guard = reinterpret_cast<CBall*>(0x1);
  list[COLLECT_LIST_SIZE] = guard;
  int count = 0;
  model->CollectRuns(40, list, &count);
  EXPECT_EQ(count, 9 + 8 + 8 + 8);
  EXPECT_EQ(list[COLLECT_LIST_SIZE], guard);
  std::vector<int> cells = Cells(list, count);
  std::sort(cells.begin(), cells.end());
  EXPECT_EQ(std::unique(cells.begin(), cells.end()), cells.end());
}

}  // namespace
// clang-format on
