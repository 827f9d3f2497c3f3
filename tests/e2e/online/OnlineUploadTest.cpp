// A new player's championship game ends, its score goes up to the score
// service and the championship list comes up.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "Drive.h"
#include "tests/scoreservice/ScoreGame.h"
#include "tests/scoreservice/ScoreService.h"

namespace {

class OnlineUploadTest : public ::testing::Test {
 protected:
  void SetUp() override {
    device_ = FreshFolder("online-device");
    state_ = FreshFolder("online-service");
    game_ = std::make_shared<scoreservice::CScoreGame>(state_);
    service_.SetPackageHandler([game = game_](const std::string& inner) { return game->Answer(inner); });
    service_.SetDownloadFolder(game_->LogoFolder());
    ASSERT_TRUE(service_.Start());
    const std::string install = std::string("'") + KOLVA_INSTALL + "' install --device '" + device_ +
                                "' --service 127.0.0.1:" + std::to_string(service_.Port()) + " >/dev/null 2>&1";
    ASSERT_EQ(std::system(install.c_str()), 0);
  }
  void TearDown() override {
    service_.Stop();
    std::filesystem::remove_all(device_);
    std::filesystem::remove_all(state_);
    std::filesystem::remove(device_ + ".script");
  }

  // Ends a championship game of 640 points, waits for the network and
  // leaves; where the game-over screen came up in the output.
  size_t Upload(DriveRun* run) {
    *run = Drive(device_, "wait 2000\ngameover 640\nsettle 20000\nwait 100\nquit\n");
    EXPECT_EQ(run->status, 0) << run->output;
    return run->output.find("screen 1002");
  }

  std::string device_, state_;
  std::shared_ptr<scoreservice::CScoreGame> game_;
  scoreservice::CScoreService service_;
};

TEST_F(OnlineUploadTest, ANewPlayersChampionshipScoreIsUploadedAndTheListOpens) {
  DriveRun run;
  const size_t over = Upload(&run);
  ASSERT_NE(over, std::string::npos) << run.output;
  EXPECT_NE(run.output.find("screen 1011", over), std::string::npos) << run.output;
  // Login, score, top list: the new player's account holds the score.
  std::vector<std::string> packages;
  for (const scoreservice::Request& r : service_.Requests()) {
    if (r.tag == 44) packages.push_back(r.inner);
  }
  const std::vector<std::string> expected = {
      "000001<10/><0/><1/><2 00 18/>",
      "000001<10/><8 01001/><1/><2 0640 12 20_0/><111/>",
      "000001<10/><8 01001/><2 11 20_0/>",
  };
  EXPECT_EQ(packages, expected);
  const std::string scores = ReadFile(state_ + "/scores.txt");
  EXPECT_NE(scores.find("\t1001\t640\n"), std::string::npos) << scores;
  EXPECT_NE(ReadFile(state_ + "/players.txt").find("1001\t"), std::string::npos);
}

TEST_F(OnlineUploadTest, AServiceThatNeverAnswersEndsInTheConnectionStatus) {
  service_.SetBehaviour(scoreservice::Behaviour::kCloseWithoutReply);
  DriveRun run;
  const size_t over = Upload(&run);
  ASSERT_NE(over, std::string::npos) << run.output;
  // No list: the game-over screen stays, Retry enabled.
  EXPECT_EQ(run.output.find("screen 1011", over), std::string::npos) << run.output;
}

}  // namespace
