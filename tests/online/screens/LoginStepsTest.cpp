// The login's steps against the test score service: the login, the name
// and password tested with a score of 0, and then the top-ten lists of the
// three levels (championship) or the tournament screen; and how each kind
// of failure returns the screen to its inputs.
#include <atomic>

#include "LoginFixture.h"
#include "online/ChampionshipLoginScreen.h"
#include "online/TournamentLoginScreen.h"

namespace online_test {
namespace {

using scoreservice::Behaviour;

// The service: the login gets session values, the name check `verify`, each
// top-ten list a club score of 100 + its level.
std::string Answer(const std::string& inner, const std::string& verify) {
  if (inner.find("<0") != std::string::npos) return "<10/><0>777/><1>s3cret/>";
  const size_t list = inner.find(" 11 2");
  if (list != std::string::npos) return "<10/><2>" + TopTen(100 + (inner[list + 5] - '0')) + "/>";
  return verify;
}

class LoginStepsTest : public LoginFixture {
 protected:
  void Serve(const std::string& verify) {
    service_.SetPackageHandler([verify](const std::string& inner) { return Answer(inner, verify); });
  }
};

TEST_F(LoginStepsTest, ChampionshipLoginTable) {
  struct Case {
    const char* what;
    std::string verify;                                                 // the answer to the name check
    std::function<void(scoreservice::CScoreService&, HWND)> meanwhile;  // done once the login went
    Behaviour behaviour;
    int screen;          // current at the end
    size_t packages;     // requests the service saw
    std::string status;  // the status row at the end
    bool wrongPassword;
    bool waitFirst = false;  // the dots run a while before `meanwhile`
  } cases[] = {
      {"good login", "<10/><2>1/>", nullptr, Behaviour::kNormal, 1009, 5, "", false},
      {"wrong password", "<10/><2>0/>", nullptr, Behaviour::kNormal, SCREEN_LOGIN, 2, "", true},
      {"error tag", "<10/><12 0500/>", nullptr, Behaviour::kNormal, SCREEN_LOGIN, 2,
       "Connection not available      ", false},
      {"service down, code 25", "",
       [](scoreservice::CScoreService& service, HWND window) {
         service.Stop();
         PostMessageW(window, NET_ERROR, NET_ERR_SERVER_UNAVAILABLE, 0);
       },
       Behaviour::kStall, SCREEN_LOGIN, 1, "Server not available      ", false},
      // The transport gives up on its own only after a minute of real time;
      // its errors come here as it would post them.
      {"silent service", "",
       [](scoreservice::CScoreService&, HWND window) {
         PostMessageW(window, NET_ERROR, NET_ERR_RECEIVE_TIMEOUT, 0);
         PostMessageW(window, NET_ERROR, NET_ERR_CONNECTION_LOST, 0);
       },
       Behaviour::kStall, SCREEN_LOGIN, 1, "Connection not available      ", false, true},
  };
  service_.Stop();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ASSERT_TRUE(service_.Start());
    HKEY key = OpenKolvaKey();
    DWORD port = service_.Port();
    RegSetValueExW(key, u"Port", 0, REG_DWORD, reinterpret_cast<const BYTE*>(&port), sizeof port);
    RegCloseKey(key);
    const size_t before = PackageRequests().size();
    Serve(c.verify);
    service_.SetBehaviour(c.behaviour);
    GetCurrentKit()->SetLevel(1);
    Open<CChampionshipLoginScreen>();
    Continue(u"ann", u"pw");
    EXPECT_FALSE(InputsEnabled());
    if (c.meanwhile) {
      ASSERT_TRUE(service_.WaitForRequests(service_.RequestCount() + 1, 10000));
      if (c.waitFirst) {
        const DWORD until = GetTickCount() + 6000;
        ASSERT_TRUE(PumpScreen([&] { return int32_t(GetTickCount() - until) >= 0; }));
        EXPECT_EQ(StatusRow().rfind("Accessing Club Tarvix ", 0), 0u) << StatusRow();
        EXPECT_FALSE(InputsEnabled());
      }
      c.meanwhile(service_, window_);
    }
    ASSERT_TRUE(PumpUntilSettled(60000)) << StatusRow();
    EXPECT_EQ(CurrentId(), c.screen);
    const std::vector<std::string> sent = PackageRequests();
    EXPECT_EQ(sent.size() - before, c.packages);
    if (c.screen == SCREEN_LOGIN) {
      EXPECT_EQ(StatusRow(), c.status);
      EXPECT_EQ(Shown(LOGIN_WRONG_PASSWORD), c.wrongPassword);
      EXPECT_TRUE(InputsEnabled());
    }
    // The name check sends a score of 0 at the kit's level as a finished game.
    if (c.packages >= 2) {
      EXPECT_NE(sent[before + 1].find("<1>pw/><2 00 12 21_0>ann/>"), std::string::npos) << sent[before + 1];
    }
    if (c.packages == 5) {
      for (int level = 0; level < 3; ++level) {
        EXPECT_NE(sent[before + 2 + level].find("<2 0ann 11 2" + std::to_string(level) + "_0/>"),
                  std::string::npos);
        EXPECT_EQ(GetGameModel()->GetChampionshipBest(level), 100 + level);
      }
    }
    service_.Stop();
    service_.SetBehaviour(Behaviour::kNormal);
    app_->SetCurrentScreen(nullptr);
    g_appState.login.Delete();
  }
}

TEST_F(LoginStepsTest, TournamentLoginOpensTheTournamentScreenAfterTheNameCheck) {
  Serve("<10/><2>1/>");
  Open<CTournamentLoginScreen>();
  Continue(u"bob", u"pw2");
  ASSERT_TRUE(PumpUntilSettled());
  EXPECT_EQ(CurrentId(), 1012);
  const std::vector<std::string> sent = PackageRequests();
  ASSERT_EQ(sent.size(), 3u);
  EXPECT_NE(sent[1].find("<1>pw2/><2 00 12 20_0>bob/>"), std::string::npos) << sent[1];
  EXPECT_NE(sent[2].find("<2 0bob 11 20_0/>"), std::string::npos) << sent[2];
  // The tournament game is prepared, not started.
  ASSERT_NE(GetCurrentGameScreen(), nullptr);
  EXPECT_FALSE(GetCurrentGameScreen()->IsGameActive());
  EXPECT_TRUE(GetGameModel()->IsShowNextBalls());
  EXPECT_FALSE(GetGameModel()->IsShowNextPositions());
  EXPECT_EQ(std::u16string(g_appState.szLastUserName), u"bob");
}

TEST_F(LoginStepsTest, AFatalErrorMidwayThenContinueReadsTheListsFromLevelZero) {
  // The second list never comes; a new Continue starts over.
  int lists = 0;
  service_.SetPackageHandler([&lists](const std::string& inner) {
    if (inner.find(" 11 2") != std::string::npos && ++lists == 2) return std::string("<10/><12 0500/>");
    return Answer(inner, "<10/><2>1/>");
  });
  auto* login = Open<CChampionshipLoginScreen>();
  Continue(u"ann", u"pw");
  ASSERT_TRUE(PumpUntilSettled());
  EXPECT_EQ(CurrentId(), SCREEN_LOGIN);
  EXPECT_EQ(StatusRow(), "Connection not available      ");
  EXPECT_EQ(login->GetListLevel(), 1);
  Continue(u"ann", u"pw");
  EXPECT_EQ(login->GetListLevel(), 0);
  ASSERT_TRUE(PumpUntilSettled());
  EXPECT_EQ(CurrentId(), 1009);
}

TEST_F(LoginStepsTest, AWrongPasswordThenTheRightOneLogsIn) {
  std::atomic<bool> right{false};
  service_.SetPackageHandler(
      [&right](const std::string& inner) { return Answer(inner, right ? "<10/><2>1/>" : "<10/><2>0/>"); });
  Open<CChampionshipLoginScreen>();
  Continue(u"ann", u"wrong");
  ASSERT_TRUE(PumpUntilSettled());
  EXPECT_TRUE(Shown(LOGIN_WRONG_PASSWORD));
  // Whatever the ended connection still reports stays out of the next login.
  PumpScreen([] { return false; }, 200);
  right = true;
  Continue(u"ann", u"right");
  EXPECT_FALSE(Shown(LOGIN_WRONG_PASSWORD));
  ASSERT_TRUE(PumpUntilSettled());
  EXPECT_EQ(CurrentId(), 1009);
}

TEST_F(LoginStepsTest, ANameThatWouldInjectAFieldIsRefusedAtContinue) {
  Serve("<10/><2>1/>");
  Open<CChampionshipLoginScreen>();
  Continue(u"ann 7", u"pw");
  EXPECT_TRUE(InputsEnabled());
  EXPECT_EQ(StatusRow(), "A user name can't have a space before a digit.");
  EXPECT_EQ(service_.RequestCount(), 0u);
}

TEST_F(LoginStepsTest, ACancelDuringTheLoginReturnsToTheMainMenu) {
  service_.SetBehaviour(Behaviour::kStall);
  Open<CChampionshipLoginScreen>();
  Continue(u"ann", u"pw");
  Click(LOGIN_CANCEL);
  EXPECT_EQ(CurrentId(), 1000);
  EXPECT_EQ(Login()->GetClient()->bConnected, 0);
}

}  // namespace
}  // namespace online_test
