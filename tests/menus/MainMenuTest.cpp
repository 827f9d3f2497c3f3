/*
 * Drives the main menu by sending it the notifications its buttons and its question box would
 * send, then checks the global application state. A button press either acts at once or opens a
 * box, and the box's answer arrives as a second notification that the menu matches by the sender
 * in LPARAM. Throughout, 11 is the answer that goes ahead and 12 the one that backs out. The menu,
 * the game and the other screens live in slots of g_appState, so the pointers kept here are
 * borrowed.
 */
#include "../game/screens/ScreenFixture.h"
#include "framework/ui/MessageScreen.h"
#include "menus/MainMenuScreen.h"

namespace {

class MainMenuTest : public ScreenTest {
 protected:
  void SetUp() override {
    ScreenTest::SetUp();
    // The slot owns the menu. The returned pointer is valid until the slot is replaced or emptied.
    menu = g_appState.mainMenu.Replace(new CMainMenuScreen());
  }
  void MenuSend(UINT message, WPARAM wParam, LPARAM lParam) {
    BOOL handled = 0;
    menu->OnMessage(nullptr, message, wParam, lParam, &handled);
  }
  // LPARAM names the sender: the menu itself for its own buttons, the box for an answer.
  void Press(int id) { MenuSend(UIM_NOTIFY, NotifyParam(UIN_CLICKED, id), reinterpret_cast<LPARAM>(menu)); }
  // The box's button as the box posts it: the box itself in LPARAM.
  void Answer(int id) {
    // A failure leaves this helper and not the test, so the notification is skipped instead of
    // being sent for a null box.
    ASSERT_NE(menu->GetBox(), nullptr);
    MenuSend(UIM_NOTIFY, NotifyParam(UIN_CLICKED, id), reinterpret_cast<LPARAM>(menu->GetBox()));
  }
  CGameScreen* Game() { return GetCurrentGameScreen(); }

  CMainMenuScreen* menu = nullptr;
};

TEST_F(MainMenuTest, StartsAClassicGameAtOnceWhenNoneIsActive) {
  Press(MENU_CLASSIC);
  EXPECT_EQ(menu->GetBox(), nullptr);
  ASSERT_NE(Game(), nullptr);
  EXPECT_EQ(Game()->GetId(), SCREEN_GAME);
  EXPECT_TRUE(Game()->IsGameActive());
  ASSERT_NE(GetGameModel(), nullptr);
  EXPECT_EQ(GetGameModel()->GetGameType(), GAME_CLASSIC);
  // A new classic game starts with 3 balls. Later tests use this count to recognise a fresh board.
  EXPECT_EQ(GetGameModel()->CountBalls(), 3);
  EXPECT_EQ(GetGameModel()->GetGameScreen(), Game()->GetView());
}

TEST_F(MainMenuTest, NewGameOverAGameInProgressAsksFirst) {
  Press(MENU_CLASSIC);
  CGameScreen* first = Game();
  for (int id : {MENU_CLASSIC, MENU_BOMBER, MENU_JUMPER, MENU_ONLINE}) {
    Press(id);
    ASSERT_NE(menu->GetBox(), nullptr) << id;
    // The first three box ids are found by offset, so they must follow the same order as the menu
    // ids. Online has a box of its own.
    EXPECT_EQ(menu->GetBox()->GetId(), id == MENU_ONLINE ? BOX_ONLINE : BOX_NEW_CLASSIC + (id - MENU_CLASSIC));
    // Backing out closes the box and leaves the same game running, so the loop can ask again.
    Answer(12);
    EXPECT_EQ(menu->GetBox(), nullptr);
    EXPECT_EQ(Game(), first);
    EXPECT_TRUE(first->IsGameActive());
  }
  // The pattern leaves one of the 81 cells empty. The resulting 80 balls cannot be confused with
  // the 3 of a new game.
  LoadPattern(*GetGameModel(), {0});
  Press(MENU_BOMBER);
  Answer(12);
  EXPECT_EQ(GetGameModel()->CountBalls(), 80);
  // The old game is told apart by its board (a new object may reuse its
  // address).
  LoadPattern(*GetGameModel(), {0});
  Press(MENU_CLASSIC);
  Answer(11);
  EXPECT_EQ(menu->GetBox(), nullptr);
  ASSERT_NE(Game(), nullptr);
  EXPECT_TRUE(Game()->IsGameActive());
  EXPECT_EQ(GetGameModel()->CountBalls(), 3);
}

// The foreign box has the same id as the open one and sends the going-ahead answer, so the object
// in LPARAM is all that differs. A null sender is refused too, and the question stays open both
// times.
TEST_F(MainMenuTest, AnAnswerThatIsNotFromItsOwnBoxIsIgnored) {
  Press(MENU_CLASSIC);
  CGameScreen* first = Game();
  Press(MENU_CLASSIC);
  CMessageScreen other(BOX_NEW_CLASSIC, 0, 0, 10, 10, 2, -1);
  MenuSend(UIM_NOTIFY, NotifyParam(UIN_CLICKED, 11), reinterpret_cast<LPARAM>(&other));
  MenuSend(UIM_NOTIFY, NotifyParam(UIN_CLICKED, 11), 0);
  EXPECT_NE(menu->GetBox(), nullptr);
  EXPECT_EQ(Game(), first);
}

TEST_F(MainMenuTest, OnlineOverAGameAbandonsIt) {
  Press(MENU_CLASSIC);
  CGameScreen* game = Game();
  Press(MENU_ONLINE);
  Answer(11);
  // Abandoned is not the same as finished: the game is no longer active, yet it does not count as
  // over. The old pointer is still read here, so going online must not delete the game screen.
  EXPECT_FALSE(game->IsGameActive());
  EXPECT_FALSE(game->IsGameOver());
  EXPECT_TRUE(g_appState.onlineMode);
}

// Two boxes exist for leaving, chosen by whether a game is active when the button is pressed.
// Backing out of either changes nothing.
TEST_F(MainMenuTest, ExitAsksWithThePictureOfTheGameState) {
  Press(MENU_EXIT);
  ASSERT_NE(menu->GetBox(), nullptr);
  EXPECT_EQ(menu->GetBox()->GetId(), BOX_EXIT_NO_GAME);
  Answer(12);
  Press(MENU_CLASSIC);
  Press(MENU_EXIT);
  ASSERT_NE(menu->GetBox(), nullptr);
  EXPECT_EQ(menu->GetBox()->GetId(), BOX_EXIT);
  Answer(12);
  EXPECT_TRUE(Game()->IsGameActive());
}

TEST_F(MainMenuTest, ResumeFollowsTheGameInProgress) {
  // The Resume button is updated when the menu is shown, so each change of the game's state needs
  // this message before the button is checked.
  MenuSend(UIM_SHOWN, 0, 0);
  EXPECT_TRUE(menu->FindWidget(MENU_RESUME)->IsDisabled());
  Press(MENU_CLASSIC);
  CMainMenuScreen* again = g_appState.mainMenu.Replace(new CMainMenuScreen());
  // The slot now holds a new menu, so the fixture's pointer must move to it before anything else
  // is sent. The new menu takes the state from the running game, not from the old menu.
  menu = again;
  MenuSend(UIM_SHOWN, 0, 0);
  EXPECT_FALSE(menu->FindWidget(MENU_RESUME)->IsDisabled());
  // A game that ended leaves Resume disabled again.
  Game()->SetGameActive(0);
  MenuSend(UIM_SHOWN, 0, 0);
  EXPECT_TRUE(menu->FindWidget(MENU_RESUME)->IsDisabled());
}

TEST_F(MainMenuTest, SlotScreensAreNewOrReusedAsTheyShouldBe) {
  Press(MENU_OPTIONS);
  CScreen* common = reinterpret_cast<CScreen*>(g_appState.optionsCommon.Get());
  Press(MENU_OPTIONS);
  // The second press must find the same object in the slot. A new screen would lose what the first
  // one held.
  EXPECT_EQ(reinterpret_cast<CScreen*>(g_appState.optionsCommon.Get()), common);
  Press(MENU_HELP);
  // A slot tests as true while it holds a screen.
  EXPECT_TRUE(g_appState.helpContents);
  Press(MENU_SCOREBOARD);
  EXPECT_TRUE(g_appState.scoreboard);
  for (int id : {MENU_CLASSIC_OPTIONS, MENU_BOMBER_OPTIONS, MENU_JUMPER_OPTIONS}) Press(id);
  EXPECT_TRUE(g_appState.optionsClassic);
  EXPECT_TRUE(g_appState.optionsBomber);
  EXPECT_TRUE(g_appState.optionsJumper);
  g_appState.optionsCommon.Delete();
  g_appState.helpContents.Delete();
  g_appState.scoreboard.Delete();
  g_appState.optionsBomber.Delete();
  g_appState.optionsJumper.Delete();
}

}  // namespace
