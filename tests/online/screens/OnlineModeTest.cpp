// The online-mode screen's buttons and the championship notice.
#include "LoginFixture.h"
#include "framework/ui/MessageScreen.h"
#include "online/OnlineModeScreen.h"

namespace online_test {
namespace {

// Drives the online-mode screen through its message handler, with no real clicks. LoginFixture's
// setup comes first, since opening the screen needs the application it prepares.
class OnlineModeTest : public LoginFixture {
 protected:
  COnlineModeScreen* Mode() { return g_appState.onlineMode.Get(); }
  // Sends a click notification as a control or a message box would. `from` goes in lParam, where
  // the screen looks for the box that answered. The message counts as handled even when the answer
  // is then ignored.
  void Press(int id, LPARAM from) {
    BOOL handled = 0;
    Mode()->OnMessage(app_, UIM_NOTIFY, NotifyParam(UIN_CLICKED, id), from, &handled);
    EXPECT_TRUE(handled);
  }
  void SetUp() override {
    LoginFixture::SetUp();
    // A failed ASSERT in the base setup returns from that function alone, so the failure has to be
    // tested for here before going on.
    if (HasFatalFailure()) return;
    g_appState.onlineMode.NewScreen()->Activate();
  }
};

TEST_F(OnlineModeTest, ButtonsAndNoticeAnswers) {
  struct Case {
    const char* what;
    std::vector<int> presses;  // ids; 11 and 12 come from the notice
    int screen;                // current afterwards
    bool loginInSlot;
  } cases[] = {
      {"back", {ONLINE_BACK}, 1000, false},
      {"tournament", {ONLINE_TOURNAMENT}, SCREEN_LOGIN, true},
      {"championship opens the notice", {ONLINE_CHAMPIONSHIP}, BOX_CHAMPIONSHIP, false},
      {"notice continue", {ONLINE_CHAMPIONSHIP, NOTICE_CONTINUE}, SCREEN_LOGIN, true},
      {"notice cancel", {ONLINE_CHAMPIONSHIP, NOTICE_CANCEL}, 1005, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    app_->SetCurrentScreen(nullptr);
    // Each case starts on a fresh screen, so no notice of the case before is left in GetBox().
    g_appState.onlineMode.NewScreen()->Activate();
    for (int id : c.presses) {
      const bool fromBox = id == NOTICE_CONTINUE || id == NOTICE_CANCEL;
      // The screen under the notice becomes current again before the answer arrives. So "notice
      // cancel" ends at 1005 through the answer, not because the notice is still showing.
      if (fromBox) Mode()->GetBox()->GetScreenBelow()->Activate();
      Press(id, fromBox ? reinterpret_cast<LPARAM>(Mode()->GetBox()) : 0);
    }
    EXPECT_EQ(CurrentId(), c.screen);
    EXPECT_EQ(g_appState.login.Get() != nullptr, c.loginInSlot);
    // The login screen may be the current one here, so it is made not current before its slot is
    // deleted.
    app_->SetCurrentScreen(nullptr);
    g_appState.login.Delete();
  }
  // The plain Classic game of the notice's Cancel.
  ASSERT_NE(GetCurrentGameScreen(), nullptr);
  EXPECT_TRUE(GetCurrentGameScreen()->IsGameActive());
  EXPECT_TRUE(GetGameModel()->IsShowNextBalls());
  EXPECT_FALSE(GetGameModel()->IsShowNextPositions());
}

TEST_F(OnlineModeTest, AnAnswerOfAnotherBoxIsNotTaken) {
  Press(ONLINE_CHAMPIONSHIP, 0);
  CMessageScreen* notice = Mode()->GetBox();
  ASSERT_NE(notice, nullptr);
  int other = 0;
  // The id is that of a real answer, but the address of a local variable can't be the notice's.
  // The notice has to stay and no login may be created.
  Press(NOTICE_CONTINUE, reinterpret_cast<LPARAM>(&other));
  EXPECT_EQ(Mode()->GetBox(), notice);
  EXPECT_EQ(g_appState.login.Get(), nullptr);
}

}  // namespace
}  // namespace online_test
