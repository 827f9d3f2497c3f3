#include <gtest/gtest.h>

#include "netrelay/NetMessages.h"
#include "online/OnlineSession.h"
#include "online/client/TournamentClient.h"

namespace {

TEST(OnlineSessionTest, ErrorsThatEndADownload) {
  struct Case {
    int32_t code;
    short retries;
    bool fatal;
  } const cases[] = {
      {NET_ERR_CONNECTION_LOST, 0, true},
      {NET_ERR_SERVER_UNAVAILABLE, 3, true},
      // Receive failures: the transport would try again, but only when
      // retries are left.
      {NET_ERR_RECEIVE, 0, true},
      {NET_ERR_RECEIVE_TIMEOUT, 0, true},
      {NET_ERR_RECEIVE, 2, false},
      {NET_ERR_RECEIVE_TIMEOUT, 1, false},
      {NET_ERR_RESENDING, 0, false},
      {NET_ERR_RETRYING, 0, false},
  };
  CTournamentClient client(4, 0);
  for (const Case& c : cases) {
    client.nRetries = c.retries;
    EXPECT_EQ(IsSessionFatal(&client, c.code), c.fatal) << c.code << " with " << c.retries << " retries";
  }
}

TEST(OnlineSessionTest, TheWatchdogFiresOnceAfterBothBudgets) {
  for (UINT tickMs : {700u, 1500u}) {
    CRequestWatchdog watchdog(tickMs);
    UINT fired = 0, firstAt = 0;
    for (UINT tick = 1; tick <= 400; ++tick) {
      if (watchdog.Tick()) {
        ++fired;
        if (!firstAt) firstAt = tick;
      }
      if (tick == 50) watchdog.Reset();  // a reply came
    }
    EXPECT_EQ(fired, 1u) << tickMs;
    // Never before the two 60-second budgets have passed since the reply.
    EXPECT_GT((firstAt - 50) * tickMs, 120000u) << tickMs;
    EXPECT_LT((firstAt - 50) * tickMs, 140000u) << tickMs;
  }
}

TEST(OnlineSessionTest, TheStatusIsCutToItsField) {
  CTournamentClient client(4, 0);
  SetSessionStatus(&client, kNoConnectionText);
  EXPECT_TRUE(IsSessionStatus(&client, kNoConnectionText));
  EXPECT_FALSE(IsSessionStatus(&client, u"Connection not"));
  const std::u16string longText(200, u'x');
  SetSessionStatus(&client, longText.c_str());
  EXPECT_EQ(std::u16string(client.szStatus).size(), sizeof client.szStatus / sizeof client.szStatus[0] - 1);
}

}  // namespace
