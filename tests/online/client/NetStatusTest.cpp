// Every NET_ERROR code's text and severity.
#include <gtest/gtest.h>

#include "online/client/NetStatus.h"

namespace {

// Builds a status from each code and compares its text, severity and stored number. An empty text
// does not by itself mean an unknown code: 6 and 13 have none but still carry a severity, while 0,
// 14, 102 and -1 give STATUS_NO_TEXT.
TEST(NetStatusTest, EachCodeHasItsTextAndSeverity) {
  struct Case {
    int32_t code;
    const char* text;
    int32_t severity;
  } cases[] = {
      {1, "System component failed, online play isn't possible.", STATUS_FATAL},
      {2, "Fatal error. Wrong .XML file.", STATUS_FATAL},
      {3, "Connection lost, trying to resend.", STATUS_TRANSIENT},
      {4, "Host is unreachable.", STATUS_TRANSIENT},
      {5, "System component failed, online play isn't possible.", STATUS_FATAL},
      {6, "", STATUS_FATAL},
      {7, "Application error, please restart your application.", STATUS_FATAL},
      {13, "", STATUS_TRANSIENT},
      {15, "Connection lost, trying to reconnect.", STATUS_TRANSIENT},
      {16, "Wrong registy settings.", STATUS_TRANSIENT},
      {17, "Connection lost, trying to reconnect.", STATUS_TRANSIENT},
      {18, "Connection lost, trying to reconnect.", STATUS_TRANSIENT},
      {23, "Connection lost. Failed to reconnect.", STATUS_FATAL},
      {24, "Connection not available. Wrong internet settings.", STATUS_FATAL},
      {25, "Server not avaliable.", STATUS_FATAL},
      {26, "Server unknown error.", STATUS_FATAL},
      {27, "Online game not possible.", STATUS_FATAL},
      {28, "A user name can't have a space before a digit.", STATUS_FATAL},
      {0, "", STATUS_NO_TEXT},
      {14, "", STATUS_NO_TEXT},
      {102, "", STATUS_NO_TEXT},
      {-1, "", STATUS_NO_TEXT},
  };
  for (const Case& c : cases) {
    // A new object for each code, so no text can carry over from the row before.
    CNetStatus status(nullptr, c.code);
    EXPECT_STREQ(status.szText, c.text) << c.code;
    // Compares addresses, not characters: pText must point at the object's own szText, so it may
    // not be used after the status is gone.
    EXPECT_EQ(status.pText, status.szText);
    EXPECT_EQ(status.nSeverity, c.severity) << c.code;
    EXPECT_EQ(status.nCode, c.code);
  }
}

}  // namespace
