// The scoreboard's online page against the test score service: the
// championship list of a level, the tournaments with their standings and
// information, and the faults that must end a download.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "Golden.h"
#include "ServiceDevice.h"

namespace {

// Main menu, Scores, the page arrow left to the online page.
const char* const kToOnlinePage = "wait 2000\ntap 36 292\nwait 500\ntap 43 48\nwait 500\n";
const char* const kListSwitch = "tap 42 91\nwait 100\n";
const char* const kConnect = "tap 120 193\n";

class ScoresOnlineTest : public ServiceDeviceTest {
 protected:
  void SetUp() override {
    ServiceDeviceTest::SetUp();
    std::ofstream(state_ + "/scores.txt") << "0_0\tanna\t900\n0_0\tbert\t700\n1_0\tcara\t300\n0_7\tanna\t400\n";
    std::ofstream(state_ + "/tournaments.txt") << "7\tSpring Cup\t2 days\t1 week\t1500\tSingle\t100\tA cup\tPlay\n"
                                               << "9\tAutumn Cup\t3 days\t1 week\t900\tSingle\t50\tA bowl\tWin\n";
    ReloadGame();
  }
};

TEST_F(ScoresOnlineTest, ConnectShowsTheChampionshipListOfTheLevel) {
  const std::string shot = device_ + "-list.png";
  const DriveRun run = Drive(device_, std::string(kToOnlinePage) + kListSwitch + kConnect +
                                          "settle 20000\nwait 2000\nshot " + shot + "\nquit\n");
  ASSERT_EQ(run.status, 0) << run.output;
  const size_t scores = run.output.find("screen 1011");
  ASSERT_NE(scores, std::string::npos) << run.output;
  EXPECT_NE(run.output.find("screen 1011", scores + 1), std::string::npos) << "the list: " << run.output;
  // Login, the name check, the top list.
  EXPECT_EQ(Packages().size(), 3u);
  ExpectGolden(shot, "championship.png");
  std::filesystem::remove(shot);
}

TEST_F(ScoresOnlineTest, ALevelIsDownloadedOnceAndThenShownFromItsCopy) {
  const std::string shot = device_ + "-advanced.png";
  // Beginner from the scoreboard; Advanced downloaded; back to Beginner and
  // on to Advanced again from the copies.
  const DriveRun run = Drive(device_, std::string(kToOnlinePage) + kListSwitch + kConnect +
                                          "settle 20000\nwait 2000\ntap 189 72\nsettle 20000\nwait 2000\nshot " +
                                          shot + "\ntap 51 72\nwait 100\ntap 189 72\nwait 100\nquit\n");
  ASSERT_EQ(run.status, 0) << run.output;
  // The scoreboard's login, check and list; then the same for Advanced.
  const std::vector<std::string> packages = Packages();
  ASSERT_EQ(packages.size(), 6u);
  EXPECT_NE(packages[5].find("<2 11 21_0/>"), std::string::npos) << packages[5];
  ExpectGolden(shot, "championship-advanced.png");
  std::filesystem::remove(shot);
}

TEST_F(ScoresOnlineTest, TheTournamentsOpenTheirNamesAndStandings) {
  const std::string names = device_ + "-names.png", standings = device_ + "-standings.png";
  const DriveRun run = Drive(device_, std::string(kToOnlinePage) + kConnect + "settle 20000\nwait 500\nshot " +
                                          names + "\ntap 100 92\nwait 500\nshot " + standings + "\nquit\n");
  ASSERT_EQ(run.status, 0) << run.output;
  const size_t list = run.output.find("screen 1020");
  ASSERT_NE(list, std::string::npos) << run.output;
  EXPECT_NE(run.output.find("screen 1011", list), std::string::npos) << run.output;
  // Login, then per tournament: the one after the last, its list, its placement.
  const std::string tournamentFields = "<101/><102/><104/><109/><106/><107/><108/><105/><110/><112/><113/>";
  const std::vector<std::string> expected = {
      "000001<10/><0/><1/><2 00 18/>",           "000001<10/><103 00/>" + tournamentFields,
      "000001<10/><8 01001/><2 11 20_7/>",       "000001<10/><8 01001/><2 17 20_7/>",
      "000001<10/><103 07/>" + tournamentFields, "000001<10/><8 01001/><2 11 20_9/>",
      "000001<10/><8 01001/><2 17 20_9/>",
  };
  EXPECT_EQ(Packages(), expected);
  ExpectGolden(names, "tournament-names.png");
  ExpectGolden(standings, "standings.png");
  std::filesystem::remove(names);
  std::filesystem::remove(standings);
}

TEST_F(ScoresOnlineTest, WithoutActiveTournamentsTheNamesScreenSaysSo) {
  std::filesystem::remove(state_ + "/tournaments.txt");
  ReloadGame();
  const std::string shot = device_ + "-none.png";
  const DriveRun run = Drive(device_, std::string(kToOnlinePage) + kConnect + "settle 20000\nwait 500\nshot " +
                                          shot + "\ntap 181 301\nwait 500\nquit\n");
  ASSERT_EQ(run.status, 0) << run.output;
  const size_t names = run.output.find("screen 1020");
  ASSERT_NE(names, std::string::npos) << run.output;
  // Back leads to the scoreboard.
  EXPECT_NE(run.output.find("screen 1011", names), std::string::npos) << run.output;
  // The first tournament's list and placement are asked for all the same.
  EXPECT_EQ(Packages().size(), 4u);
  ExpectGolden(shot, "no-tournaments.png");
  std::filesystem::remove(shot);
}

TEST_F(ScoresOnlineTest, AFaultyServiceEndsTheDownloadAndConnectWorksAgain) {
  auto logins = [&] {
    size_t n = 0;
    for (const std::string& p : Packages())
      if (p.find("<2 00 18/>") != std::string::npos) ++n;
    return n;
  };
  for (scoreservice::Behaviour fault : {scoreservice::Behaviour::kCloseWithoutReply, scoreservice::Behaviour::kHuge,
                                        scoreservice::Behaviour::kGarbage, scoreservice::Behaviour::kReset}) {
    service_.SetBehaviour(fault);
    const size_t before = logins();
    // The first download must end (the network settles) for the second
    // Connect to be offered and to log in again.
    const std::string script = std::string(kToOnlinePage) + kListSwitch + kConnect + "settle 20000\nwait 1000\n" +
                               "shot " + device_ + "-fault.png\n";
    const DriveRun run = Drive(device_, script + kConnect + "settle 20000\nwait 100\nquit\n");
    ASSERT_EQ(run.status, 0) << int(fault) << run.output;
    const size_t scores = run.output.find("screen 1011");
    ASSERT_NE(scores, std::string::npos) << run.output;
    EXPECT_EQ(run.output.find("screen 1011", scores + 1), std::string::npos) << int(fault) << run.output;
    const size_t firstLogins = logins() - before;
    EXPECT_GE(firstLogins, 2u) << int(fault);
  }
  ExpectGolden(device_ + "-fault.png", "connection-not-available.png");
  std::filesystem::remove(device_ + "-fault.png");
}

}  // namespace
