// A new player browses the service's tournaments, joins one, plays it to
// its upload and sees the standings; a single-entry tournament already
// played is refused.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "LoginScript.h"
#include "ServiceDevice.h"

namespace {

constexpr const char* kThreeTournaments =
    "7\tSpring Cup\t2 days\t1 week\t01500\tSingle\t100\tA cup\tPlay in spring\n"
    "9\tSummer Open\t5 days\t2 weeks\t1-1\tMultiple\t50\tA hat\tSummer fun\n"
    "12\tAutumn Cup\t1 day\t3 days\t22800\tSingle\t10\tGlory\tLeaves\n";

// The screens in the order they came up.
std::vector<std::string> Screens(const std::string& output) {
  std::vector<std::string> screens;
  for (size_t at = output.find("screen "); at != std::string::npos; at = output.find("screen ", at + 1)) {
    screens.push_back(output.substr(at + 7, output.find('\n', at) - at - 7));
  }
  return screens;
}

class TournamentDriveTest : public ServiceDeviceTest {
 protected:
  // The tournaments the service runs (its tournaments.txt lines).
  void UseTournaments(const std::string& lines) {
    std::ofstream(state_ + "/tournaments.txt") << lines;
    ReloadGame();
  }
  // The tournament ids the screen asked about (0: the first), in order.
  std::vector<std::string> AskedAfter() const {
    std::vector<std::string> ids;
    for (const scoreservice::Request& r : service_.Requests()) {
      const size_t at = r.inner.find("<103 ");
      if (r.tag == 44 && at != std::string::npos)
        ids.push_back(r.inner.substr(at + 5, r.inner.find('/', at) - at - 5));
    }
    return ids;
  }
  // Connections that brought no request, and polls: each transport's
  // connect makes one of the first, and so does the poll thread when the
  // end of the download closes it in its pause before the first poll (on a
  // slow machine that poll goes out instead).
  size_t SilentConnectionsAndPolls() const {
    size_t n = 0;
    for (const scoreservice::Request& r : service_.Requests()) {
      const bool poll = r.tag == 45 && r.inner.find("98,") == std::string::npos;
      n += r.raw.empty() || poll ? 1 : 0;
    }
    return n;
  }
  // Logs in to the tournaments as ann from the main menu, pages right
  // `pages` times, joins, and ends the game with 320 points (when `play`).
  DriveRun JoinAfter(int pages, bool play = true) {
    std::string script = kToOnlineMode + kTournament + kTypeLogin + kContinue + kSettle;
    for (int i = 0; i < pages; ++i) script += Tap(121, 283);
    script += Tap(181, 282);
    if (play) script += "endgame 320\n" + kSettle;
    return Drive(device_, script + "quit\n");
  }
};

TEST_F(TournamentDriveTest, ANewPlayerBrowsesJoinsAndSeesTheUploadAndTheStandings) {
  UseTournaments(kThreeTournaments);
  std::filesystem::create_directories(state_ + "/logos");
  std::filesystem::copy_file(std::string(KOLVA_SOURCE_DIR) + "/tests/platform/imagekit/fixture/colour.jpg",
                             state_ + "/logos/7.jpg");
  const DriveRun run = JoinAfter(2);
  ASSERT_EQ(run.status, 0) << run.output;
  // The login, the list, the board of the joined game, game over, the
  // standings.
  const std::vector<std::string> screens = Screens(run.output);
  const std::vector<std::string> tail = {"1004", "1012", "1005", "1002", "1011"};
  ASSERT_GE(screens.size(), tail.size()) << run.output;
  EXPECT_EQ(std::vector<std::string>(screens.end() - 5, screens.end()), tail) << run.output;
  // One request at a time, each naming the tournament before the next.
  const std::vector<std::string> expected = {"00", "07", "09"};
  EXPECT_EQ(AskedAfter(), expected);
  // The poll thread ran beside the download, and every logo was asked for.
  // The login's transport, the list's and its poll thread, the upload's.
  EXPECT_EQ(SilentConnectionsAndPolls(), 4u);
  for (const char* logo : {"logos/7.jpg", "logos/9.jpg", "logos/12.jpg"}) {
    bool asked = false;
    for (const scoreservice::Request& r : service_.Requests()) asked |= r.inner.find(logo) != std::string::npos;
    EXPECT_TRUE(asked) << logo;
  }
  // The third tournament's game went up for the new player.
  EXPECT_NE(ReadFile(state_ + "/scores.txt").find("0_12\tann\t320\n"), std::string::npos)
      << ReadFile(state_ + "/scores.txt");
}

TEST_F(TournamentDriveTest, APlayedSingleEntryTournamentIsRefusedOthersAreJoinedAgain) {
  UseTournaments(kThreeTournaments);
  struct Case {
    int pages;
    bool refused;
  } cases[] = {{0, true}, {1, false}};  // Spring Cup: single entry; Summer Open: several
  for (const Case& c : cases) {
    ASSERT_EQ(JoinAfter(c.pages).status, 0);
    const DriveRun again = JoinAfter(c.pages, false);
    ASSERT_EQ(again.status, 0) << again.output;
    const std::vector<std::string> screens = Screens(again.output);
    const bool box = std::find(screens.begin(), screens.end(), "1210") != screens.end();
    const bool board = std::find(screens.begin(), screens.end(), "1005") != screens.end();
    EXPECT_EQ(box, c.refused) << again.output;
    EXPECT_EQ(board, !c.refused) << again.output;
  }
}

TEST_F(TournamentDriveTest, WithoutTournamentsJoinStartsNothingAndBackLeadsToTheMenu) {
  const DriveRun run = Drive(device_, kToOnlineMode + kTournament + kTypeLogin + kContinue + kSettle +
                                          Tap(181, 282) + Tap(181, 306) + "quit\n");
  ASSERT_EQ(run.status, 0) << run.output;
  const std::vector<std::string> screens = Screens(run.output);
  ASSERT_GE(screens.size(), 2u) << run.output;
  EXPECT_EQ(std::vector<std::string>(screens.end() - 2, screens.end()), (std::vector<std::string>{"1012", "1000"}))
      << run.output;
  EXPECT_EQ(AskedAfter(), std::vector<std::string>{"00"});
}

}  // namespace
