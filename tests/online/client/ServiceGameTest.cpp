// The client against the score service's own game: an account for a new
// player, a score kept in its folder, the top list and placement that
// follow, and a tournament with its logo.
#include <fstream>

#include "OnlineFixture.h"
#include "netrelay/TagIds.h"
#include "online/client/TournamentClient.h"
#include "tests/scoreservice/ScoreGame.h"

namespace online_test {
namespace {

class ServiceGameTest : public OnlineFixture {
 protected:
  void SetUp() override {
    OnlineFixture::SetUp();
    state_ = root_.string() + "/service";
    std::filesystem::create_directories(state_);
    std::ofstream(state_ + "/tournaments.txt")
        << "7\tSpring Cup\t2 days\t1 week\t1500\tSingle\t100\tA cup\tPlay in spring\n";
    game_ = std::make_unique<scoreservice::CScoreGame>(state_);
    service_.SetPackageHandler([this](const std::string& inner) { return game_->Answer(inner); });
    service_.SetDownloadFolder(game_->LogoFolder());
  }
  void Exchange(CTournamentClient& c, int16_t expected, const std::function<int()>& build) {
    c.nExpectedReply = expected;
    ASSERT_EQ(build(), 1);
    ASSERT_TRUE(PumpUntilMessage(c, NET_REPLY_DONE));
  }
  std::string state_;
  std::unique_ptr<scoreservice::CScoreGame> game_;
};

TEST_F(ServiceGameTest, ANewPlayersScoreReachesTheListAndStays) {
  CTournamentClient c(4, 0);
  c.SetTimeouts(60000, 60000, 0);
  ASSERT_EQ(c.Connect(window_, 4, 0), 1);
  Exchange(c, 0, [&] { return c.SendLogin(4); });
  const std::u16string login = c.bsSessionId;
  EXPECT_FALSE(login.empty());
  Exchange(c, REPLY_VERIFY, [&] { return c.SubmitScore(4, u"", u"", 1, 640, 0); });
  EXPECT_EQ(c.nExpectedReply, 0);  // "2": accepted
  EXPECT_EQ(c.bLoginRejected, 0);
  Exchange(c, REPLY_TOP_LIST, [&] { return c.RequestTopScores(4, login.c_str(), 1, 0); });
  ASSERT_NE(c.bsListText, nullptr);
  EXPECT_EQ(WideToNarrow(c.bsListText).rfind(WideToNarrow(login) + " 640,", 0), 0u);
  EXPECT_EQ(WideToNarrow(c.bsListText).substr(WideToNarrow(c.bsListText).size() - 5), "1,640");
  Exchange(c, REPLY_NUMBER, [&] { return c.RequestPlacement(4, login.c_str(), 1, 0); });
  EXPECT_EQ(c.nPlacement, 1);
  // A name taken with another password is refused.
  Exchange(c, REPLY_VERIFY, [&] { return c.SubmitScore(4, u"zed", u"one", 1, 10, 0); });
  Exchange(c, REPLY_VERIFY, [&] { return c.SubmitScore(4, u"zed", u"two", 1, 10, 0); });
  EXPECT_EQ(c.bLoginRejected, 1);
  c.Disconnect();

  // Kept in the folder: a service started again knows the account and score.
  scoreservice::CScoreGame again(state_);
  const std::string list = again.Answer("000002<10/><8 0" + WideToNarrow(login) + "/><2 0x 11 21_0/>");
  EXPECT_NE(list.find(WideToNarrow(login) + " 640,"), std::string::npos);
}

TEST_F(ServiceGameTest, ATournamentArrivesAsARecord) {
  CTournamentClient c(4, 0);
  c.SetTimeouts(60000, 60000, 0);
  ASSERT_EQ(c.Connect(window_, 4, 0), 1);
  Exchange(c, 0, [&] { return c.SendLogin(4); });
  Exchange(c, 0, [&] { return c.RequestTournament(0); });
  ASSERT_TRUE(PumpUntil(c, [&] { return c.nLogoIndex == 1; }));
  EXPECT_EQ(c.nTournamentCount, 1);
  EXPECT_EQ(std::u16string(c.aszTitle[0]), u"Spring Cup");
  EXPECT_EQ(c.anTournamentId[0], 7);
  EXPECT_EQ(c.abSingleEntry[0], 1);
  // No logo in the folder: the advertising text stands in for it.
  ASSERT_FALSE(c.avRows[0].empty());
  EXPECT_EQ(c.avRows[0][c.avRows[0].size() - 2].Text(), "Play in spring");
  // A tournament score is taken while the tournament runs.
  Exchange(c, REPLY_VERIFY, [&] { return c.SubmitScore(4, u"ann", u"pw", 1, 300, 7); });
  EXPECT_TRUE(c.IsGsValueOne());
  Exchange(c, REPLY_VERIFY, [&] { return c.SubmitScore(4, u"ann", u"pw", 1, 300, 8); });
  EXPECT_FALSE(c.IsGsValueOne());
}

}  // namespace
}  // namespace online_test
