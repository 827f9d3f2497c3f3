/*
 * Checks the screen shown after a game: which widgets the offline and online forms have, and where
 * their buttons lead. Each test opens the screen through g_appState and sends it messages
 * directly, then looks at the screens, the model and the kit that are current afterwards. The last
 * test also covers the click sounds kept in the registry, which the screen must restore on a key
 * press but not merely on losing focus.
 */
#include "ScreenFixture.h"
#include "game/app/SystemSettings.h"
#include "game/screens/GameOverScreen.h"
#include "game/sound/WaveVolume.h"
#include "menus/MainMenuScreen.h"
#include "platform/input.h"
#include "platform/registry.h"

namespace {

// Adds to the screen fixture a way to open the game over screen and to read and write the click
// sound settings. The base class TearDown deletes whatever screen Open left in g_appState.
class GameOverTest : public ScreenTest {
 protected:
  CGameOverScreen* Open(BYTE online) { return g_appState.gameOver.Replace(new CGameOverScreen(online)); }
  // Gives back the handled flag and drops the message result, so a 0 from this helper means that
  // the screen left the message to others.
  static BOOL SendTo(CScreen* s, UINT message, WPARAM wParam, LPARAM lParam = 0) {
    BOOL handled = 0;
    s->OnMessage(nullptr, message, wParam, lParam, &handled);
    return handled;
  }
  // Creates the key if it is not there yet, so a test does not depend on values left by another.
  static void SetClicks(DWORD screen, DWORD key) {
    HKEY k = nullptr;
    RegCreateKeyExW(HKEY_CURRENT_USER, u"\\ControlPanel\\Volume", 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, &k,
                    nullptr);
    RegSetValueExW(k, u"Screen", 0, REG_DWORD, reinterpret_cast<const BYTE*>(&screen), sizeof(DWORD));
    RegSetValueExW(k, u"Key", 0, REG_DWORD, reinterpret_cast<const BYTE*>(&key), sizeof(DWORD));
    RegCloseKey(k);
  }
  static DWORD ScreenClick() {
    // 99 is returned when the key or value cannot be read, so a failed read cannot pass for the 0
    // or 2 that the test expects.
    DWORD v = 99, size = sizeof(v);
    HKEY k = nullptr;
    if (RegOpenKeyExW(HKEY_CURRENT_USER, u"\\ControlPanel\\Volume", 0, 0, &k) != ERROR_SUCCESS) return v;
    RegQueryValueExW(k, u"Screen", nullptr, nullptr, reinterpret_cast<BYTE*>(&v), &size);
    RegCloseKey(k);
    return v;
  }
};

TEST_F(GameOverTest, WidgetsOfOfflineAndOnlineGames) {
  struct Case {
    BYTE online;
    int id;
    bool present;
  };
  const Case cases[] = {
      {0, WIDGET_GAME_OVER_BG, true},     {0, WIDGET_GAME_OVER_NEW_GAME, true}, {0, WIDGET_GAME_OVER_YES, true},
      {0, WIDGET_GAME_OVER_NO, true},     {0, WIDGET_GAME_OVER_RETRY, false},   {0, WIDGET_GAME_OVER_STATUS, false},
      {1, WIDGET_GAME_OVER_BG, true},     {1, WIDGET_GAME_OVER_YES, false},     {1, WIDGET_GAME_OVER_RETRY, true},
      {1, WIDGET_GAME_OVER_CANCEL, true}, {1, WIDGET_GAME_OVER_TEXT, true},     {1, WIDGET_GAME_OVER_STATUS, true},
  };
  for (const Case& c : cases) {
    CGameOverScreen* over = Open(c.online);
    EXPECT_EQ(over->FindWidget(c.id) != nullptr, c.present) << int(c.online) << " " << c.id;
  }
  // Opened anew because the loop above ended on an online screen that belongs to its last case.
  CGameOverScreen* online = Open(1);
  EXPECT_TRUE(online->FindWidget(WIDGET_GAME_OVER_RETRY)->IsDisabled()) << "Retry waits for a finished upload";
}

TEST_F(GameOverTest, OfflineScreenIgnoresTimers) {
  StartGame();
  CScreen* game = g_appState.gameScreen.Get();
  CGameOverScreen* over = Open(0);
  over->Activate();
  // Plain timer 1 is also the board screens' preview timer.
  for (WPARAM id : {WPARAM(1), WPARAM(4), WPARAM(0x10003EA)}) {
    // An unhandled timer alone is not enough: the screen must stay active, the game screen must be
    // the same object and no menu may appear.
    EXPECT_EQ(SendTo(over, WM_TIMER, id), 0);
    EXPECT_TRUE(over->IsActive());
    EXPECT_EQ(g_appState.gameScreen.Get(), game);
    EXPECT_FALSE(g_appState.mainMenu);
  }
}

TEST_F(GameOverTest, YesStartsTheSameKitAgainWithTheOptionsReadAgain) {
  StartGame();
  // The kit and model in memory are set against the file: Beginner against Expert, and previews
  // off against on. Only a fresh read of the file after Yes can give Expert with previews on.
  GetCurrentKit()->SetLevel(LEVEL_BEGINNER);
  g_appState.settingsFile.SaveLevel(GAME_CLASSIC, LEVEL_EXPERT);
  g_appState.settingsFile.SaveShowNextPositions(GAME_CLASSIC, 1);
  model->SetShowNextPositions(false);
  CGameOverScreen* over = Open(0);
  over->Activate();

  EXPECT_EQ(SendTo(over, UIM_NOTIFY, NotifyParam(UIN_CLICKED, WIDGET_GAME_OVER_YES)), 1);
  // Fetched anew because the fixture's own model and screen pointers are set only by StartGame and
  // do not follow the restart.
  CGameModel* again = GetGameModel();
  ASSERT_NE(again, nullptr);
  EXPECT_EQ(again->GetGameType(), GAME_CLASSIC);
  EXPECT_TRUE(again->IsShowNextPositions());
  EXPECT_EQ(GetCurrentKit()->GetLevel(), LEVEL_EXPERT);
  auto* game = static_cast<CGameScreen*>(g_appState.gameScreen.Get());
  ASSERT_NE(game, nullptr);
  EXPECT_TRUE(game->IsActive());
  EXPECT_EQ(game->GetLevel(), LEVEL_EXPERT);
  EXPECT_TRUE(game->IsGameActive());
  EXPECT_FALSE(game->IsGameOver());
}

TEST_F(GameOverTest, NoAndCancelGoToANewMainMenu) {
  struct Case {
    BYTE online;
    int button;
  } cases[] = {{0, WIDGET_GAME_OVER_NO}, {1, WIDGET_GAME_OVER_CANCEL}};
  for (const Case& c : cases) {
    // Removes the menu of the previous round, so the one found below must come from this click.
    g_appState.mainMenu.Delete();
    CGameOverScreen* over = Open(c.online);
    over->Activate();
    EXPECT_EQ(SendTo(over, UIM_NOTIFY, NotifyParam(UIN_CLICKED, c.button)), 1);
    ASSERT_TRUE(g_appState.mainMenu);
    EXPECT_TRUE(g_appState.mainMenu->IsActive());
  }
}

TEST_F(GameOverTest, FocusLossLeavesClicksSilencedAndKeysRestoreThem) {
  SetClicks(2, 1);
  // The flag is global and may be left set by other code, so it is cleared to let SilenceClicks
  // start from the unsilenced state.
  g_appState.bClicksSilenced = false;
  SilenceClicks();
  SetVolumeLevel(2);
  CGameOverScreen* over = Open(0);
  EXPECT_EQ(SendTo(over, UIM_FOCUS_OUT, 0), 0);
  // Silencing had already set the value to 0, and losing focus must not bring the 2 back; only the
  // key press below does.
  EXPECT_EQ(ScreenClick(), 0u);
  EXPECT_EQ(SendTo(over, UIM_FOCUS_IN, 0), 0);
  // The volume keys are no volume keys here: they minimise like any other.
  EXPECT_EQ(SendTo(over, WM_KEYDOWN, VK_F6), 0);
  EXPECT_EQ(ScreenClick(), 2u);
  EXPECT_EQ(GetVolumeLevel(), 2);
}

}  // namespace
