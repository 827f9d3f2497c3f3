// A new player's championship game ends, its score goes up to the score
// service and the championship list comes up.
#include <gtest/gtest.h>
#include <signal.h>
#include <unistd.h>

#include <filesystem>
#include <memory>

#include "Drive.h"
#include "ServiceDevice.h"
#include "tests/scoreservice/ScoreGame.h"
#include "tests/scoreservice/ScoreService.h"

namespace {

class OnlineUploadTest : public ServiceDeviceTest {
 protected:
  // Ends a championship game of 640 points, waits for the network and
  // leaves; where the game-over screen came up in the output.
  size_t Upload(DriveRun* run) {
    *run = Drive(device_, "wait 2000\ngameover 640\nsettle 20000\nwait 100\nquit\n");
    EXPECT_EQ(run->status, 0) << run->output;
    return run->output.find("screen 1002");
  }
};

TEST_F(OnlineUploadTest, ANewPlayersChampionshipScoreIsUploadedAndTheListOpens) {
  DriveRun run;
  const size_t over = Upload(&run);
  ASSERT_NE(over, std::string::npos) << run.output;
  EXPECT_NE(run.output.find("screen 1011", over), std::string::npos) << run.output;
  // Login, score, top list: the new player's account holds the score.
  const std::vector<std::string> expected = {
      "000001<10/><0/><1/><2 00 18/>",
      "000001<10/><8 01001/><1/><2 0640 12 20_0/><111/>",
      "000001<10/><8 01001/><2 11 20_0/>",
  };
  EXPECT_EQ(Packages(), expected);
  const std::string scores = ReadFile(state_ + "/scores.txt");
  EXPECT_NE(scores.find("\t1001\t640\n"), std::string::npos) << scores;
  EXPECT_NE(ReadFile(state_ + "/players.txt").find("1001\t"), std::string::npos);
}

TEST_F(OnlineUploadTest, ATournamentScoreGoesUpWhileTheTournamentRuns) {
  std::ofstream(state_ + "/tournaments.txt") << "7\tSpring Cup\t2 days\t1 week\t1500\tSingle\t100\tA cup\tPlay\n";
  ReloadGame();
  struct Case {
    int tournament;
    bool standings;
  } cases[] = {{7, true}, {8, false}};
  for (const Case& c : cases) {
    const DriveRun run = Drive(
        device_, "wait 2000\ngameover 320 " + std::to_string(c.tournament) + "\nsettle 20000\nwait 100\nquit\n");
    ASSERT_EQ(run.status, 0) << run.output;
    const size_t over = run.output.find("screen 1002");
    ASSERT_NE(over, std::string::npos) << run.output;
    // The standings while it runs; "Tournament is not active" otherwise.
    EXPECT_EQ(run.output.find("screen 1011", over) != std::string::npos, c.standings) << c.tournament;
  }
  EXPECT_NE(ReadFile(state_ + "/scores.txt").find("0_7\t1001\t320\n"), std::string::npos);
}

TEST_F(OnlineUploadTest, AServiceThatNeverAnswersEndsInTheConnectionStatusAndRetryTriesAgain) {
  service_.SetBehaviour(scoreservice::Behaviour::kCloseWithoutReply);
  const DriveRun run = Drive(device_,
                             "wait 2000\n"
                             "gameover 640\n"
                             "settle 20000\n"
                             "tap 70 294\n"  // Retry, enabled again
                             "settle 20000\n"
                             "tap 170 294\n"  // Cancel
                             "wait 100\n"
                             "quit\n");
  ASSERT_EQ(run.status, 0) << run.output;
  const size_t over = run.output.find("screen 1002");
  ASSERT_NE(over, std::string::npos) << run.output;
  // No list; Cancel leads to the main menu.
  EXPECT_EQ(run.output.find("screen 1011", over), std::string::npos) << run.output;
  EXPECT_NE(run.output.find("screen 1000", over), std::string::npos) << run.output;
  size_t logins = 0;
  for (const scoreservice::Request& r : service_.Requests()) {
    if (r.tag == 44 && r.inner.find("<2 00 18/>") != std::string::npos) ++logins;
  }
  EXPECT_EQ(logins, 2u);
}

// The same through the program a person runs: kolva-scoreservice on a port
// of its own, its state in a folder.
TEST(ScoreServiceProgramTest, ANewPlayerUploadsToTheProgram) {
  const std::string device = FreshFolder("online-program-device");
  const std::string state = FreshFolder("online-program-state");
  // A free port whose low byte is not 0.
  scoreservice::CScoreService probe;
  ASSERT_TRUE(probe.Start());
  const u_short port = probe.Port();
  probe.Stop();
  int out[2];
  ASSERT_EQ(pipe(out), 0);
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    dup2(out[1], 1);
    close(out[0]);
    const std::string p = std::to_string(port);
    execl(KOLVA_SCORESERVICE, KOLVA_SCORESERVICE, "--port", p.c_str(), "--state", state.c_str(), nullptr);
    _exit(127);
  }
  close(out[1]);
  char line[200] = {};
  ASSERT_GT(read(out[0], line, sizeof line - 1), 0);  // "listening on ..."
  EXPECT_NE(std::string(line).find("127.0.0.1:" + std::to_string(port)), std::string::npos) << line;
  const std::string install = std::string("'") + KOLVA_INSTALL + "' install --device '" + device +
                              "' --service 127.0.0.1:" + std::to_string(port) + " >/dev/null 2>&1";
  ASSERT_EQ(std::system(install.c_str()), 0);
  const DriveRun run = Drive(device, "wait 2000\ngameover 450\nsettle 20000\nquit\n");
  kill(child, SIGTERM);
  int status = 0;
  waitpid(child, &status, 0);
  close(out[0]);
  EXPECT_EQ(run.status, 0) << run.output;
  EXPECT_NE(run.output.find("screen 1011"), std::string::npos) << run.output;
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
  EXPECT_NE(ReadFile(state + "/scores.txt").find("\t450\n"), std::string::npos);
  std::filesystem::remove_all(device);
  std::filesystem::remove_all(state);
  std::filesystem::remove(device + ".script");
}

}  // namespace
