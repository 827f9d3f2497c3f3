// A new player logs in from the main menu, through the real program, its
// transport and the test score service: the championship login ends on the
// level chooser with the club's scores kept, the tournament login on the
// tournament screen.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "Golden.h"
#include "LoginScript.h"
#include "ServiceDevice.h"
#include "tests/scoreservice/ScoreGame.h"
#include "tests/scoreservice/ScoreService.h"

namespace {

std::string TopTen(int club) {
  std::string text;
  for (int i = 0; i < 10; ++i) text += "p" + std::to_string(i) + " " + std::to_string(1000 - i) + ",";
  return text + "7," + std::to_string(club);
}

class OnlineDriveTest : public ServiceDeviceTest {
 protected:
  void SetUp() override {
    ServiceDeviceTest::SetUp();
    service_.SetPackageHandler([](const std::string& inner) {
      if (inner.find("<0") != std::string::npos) return std::string("<10/><0>777/><1>s3cret/>");
      const size_t list = inner.find(" 11 2");
      if (list != std::string::npos) return "<10/><2>" + TopTen(300 + (inner[list + 5] - '0')) + "/>";
      return std::string("<10/><2>1/>");
    });
  }
};

// Against the service's own game, as kolva-scoreservice runs it: the typed
// name becomes a new account with the typed password.
TEST_F(OnlineDriveTest, ANewPlayerLogsInToTheChampionshipFromTheMainMenu) {
  const std::string state = FreshFolder("online-login-state");
  auto game = std::make_shared<scoreservice::CScoreGame>(state);
  service_.SetPackageHandler([game](const std::string& inner) { return game->Answer(inner); });
  const std::string typed = device_ + "/championship-login.png";
  DriveRun run = Drive(device_, kToOnlineMode + Tap(120, 228) + Tap(69, 281) + kTypeLogin + "shot " + typed + "\n" +
                                    kContinue + kSettle + "quit\n");
  ASSERT_EQ(run.status, 0) << run.output;
  EXPECT_NE(run.output.find("screen 1006\nscreen 12345\nscreen 1006\nscreen 1004\nscreen 1009\n"),
            std::string::npos)
      << run.output;
  const std::vector<std::string> sent = Packages();
  ASSERT_EQ(sent.size(), 5u);
  EXPECT_NE(sent[1].find("<1>sun/><2 00 12 2"), std::string::npos) << sent[1];
  EXPECT_NE(sent[1].find(">ann/>"), std::string::npos) << sent[1];
  EXPECT_NE(ReadFile(state + "/players.txt").find("ann\tsun\n"), std::string::npos);
  ExpectGolden(typed, "championship-login.png");
  std::filesystem::remove_all(state);
}

TEST_F(OnlineDriveTest, TournamentLoginFromTheMainMenu) {
  const std::string typed = device_ + "/tournament-login.png";
  DriveRun run = Drive(device_, kToOnlineMode + Tap(120, 186) + kTypeLogin + "shot " + typed + "\n" + kContinue +
                                    kSettle + "quit\n");
  ASSERT_EQ(run.status, 0) << run.output;
  EXPECT_NE(run.output.find("screen 1006\nscreen 1004\nscreen 1012\n"), std::string::npos) << run.output;
  // The login's three, then the tournament screen's first request.
  EXPECT_EQ(Packages().size(), 4u);
  ExpectGolden(typed, "tournament-login.png");
}

TEST_F(OnlineDriveTest, ASilentServiceKeepsTheStatusRowMovingUnderTheButtons) {
  service_.SetBehaviour(scoreservice::Behaviour::kStall);
  const std::string busy = device_ + "/busy.png";
  // Two ticks of the status row: its text and dots, and only its own
  // rectangle redrawn, so Continue and Cancel stay as they were.
  DriveRun run = Drive(
      device_, kToOnlineMode + Tap(120, 186) + kTypeLogin + kContinue + "wait 3200\nshot " + busy + "\nquit\n");
  ASSERT_EQ(run.status, 0) << run.output;
  EXPECT_EQ(run.output.find("screen 1012"), std::string::npos) << run.output;
  ExpectGolden(busy, "tournament-login-busy.png");
}

}  // namespace
