// The common options: the volume by its bars, Plus, Minus and the volume
// keys, the sound switch that enables them, and Back storing the flags.
#include "OptionsFixture.h"
#include "framework/ui/OptionSelector.h"
#include "game/sound/WaveVolume.h"
#include "menus/MainMenuScreen.h"
#include "menus/OptionsCommonScreen.h"
#include "platform/input.h"

namespace {

// Two logs are checked: kit->played holds what was asked of the sound kit, and Sounds() drains
// what reached the audio platform. One key press can leave entries in both.
class OptionsCommonTest : public OptionsTest {
 protected:
  void SetUp() override {
    OptionsTest::SetUp();
    kit = new CSoundKit();
    g_appState.ReplaceKit(kit);
    SetGameModel(kit->CreateModel());
  }
  // A new screen, as the main menu makes it, with the sound option stored.
  COptionsCommonScreen* Open(bool soundOn) {
    // The flag must be in the file before the screen is made. The application lets go of its
    // current screen before Replace fills the slot again, as the volume test opens one screen
    // after another.
    WriteSettings({{0, soundOn ? 1 : 0}});
    app->SetCurrentScreen(nullptr);
    COptionsCommonScreen* screen = g_appState.optionsCommon.Replace(new COptionsCommonScreen());
    screen->Activate();
    // Both logs are emptied after showing, so a test can compare a whole log with just what it
    // triggered.
    kit->played.clear();
    Sounds();
    return screen;
  }
  static int Selection(COptionsCommonScreen* s) {
    return static_cast<COptionSelector*>(s->FindWidget(COMMON_OPTIONS_VOLUME))->GetSelection();
  }
  static bool Disabled(COptionsCommonScreen* s, int id) { return s->FindWidget(id)->IsDisabled() != 0; }
  void Key(COptionsCommonScreen* s, WPARAM key) { SendToScreen(s, WM_KEYDOWN, key, 0, nullptr); }

  CSoundKit* kit = nullptr;
};

TEST_F(OptionsCommonTest, VolumeBarsPlusAndMinus) {
  // Negative, so neither can be mistaken for the x of a point in the table.
  constexpr int kPlus = -1, kMinus = -2;
  struct Case {
    int from;
    int x, y;  // a point on a bar, or kPlus / kMinus
    int to;
    // The effect is 31 plus the level reached: bar 4 gives "35". Plus at level 5 repeats "36"
    // though nothing changes, muting by bar 1 plays "32", and Minus is silent at 0.
    std::vector<std::string> effects;
  } cases[] = {
      // bar 1 mutes and unmutes
      {1, 158, 150, 0, {"32"}}, {0, 158, 150, 1, {"32"}}, {4, 158, 150, 1, {"32"}},  {0, 145, 170, 2, {"33"}},
      {0, 118, 178, 3, {"34"}}, {0, 60, 155, 4, {"35"}},  {0, 95, 125, 5, {"36"}},   {3, 10, 10, 3, {}},
      {2, kPlus, 0, 3, {"34"}}, {5, kPlus, 0, 5, {"36"}}, {4, kMinus, 0, 3, {"34"}}, {1, kMinus, 0, 0, {}},
      {0, kMinus, 0, 0, {}},
  };
  for (const Case& c : cases) {
    // Set before Open, because the screen takes its selection from the device when shown.
    SetVolumeLevel(c.from);
    COptionsCommonScreen* screen = Open(true);
    ASSERT_EQ(Selection(screen), c.from);
    if (c.x == kPlus)
      Click(screen, COMMON_OPTIONS_PLUS);
    else if (c.x == kMinus)
      Click(screen, COMMON_OPTIONS_MINUS);
    else
      Release(screen, COMMON_OPTIONS_VOLUME, c.x, c.y);
    const std::string what = std::to_string(c.from) + " at " + std::to_string(c.x) + "," + std::to_string(c.y);
    EXPECT_EQ(GetVolumeLevel(), c.to) << what;
    EXPECT_EQ(Selection(screen), c.to) << what;
    EXPECT_EQ(kit->played, c.effects) << what;
  }
}

TEST_F(OptionsCommonTest, TheSoundSwitchGovernsTheVolumeControlsAndKeys) {
  SetVolumeLevel(3);
  COptionsCommonScreen* screen = Open(false);
  for (int id : {COMMON_OPTIONS_VOLUME, COMMON_OPTIONS_PLUS, COMMON_OPTIONS_MINUS})
    EXPECT_TRUE(Disabled(screen, id)) << id;
  // With the sound off, F6 must neither raise the level nor reach the audio.
  Key(screen, VK_F6);
  EXPECT_EQ(GetVolumeLevel(), 3);
  EXPECT_TRUE(Sounds().empty());

  Release(screen, COMMON_OPTIONS_SOUND);
  EXPECT_TRUE(screen->IsSoundOn());
  for (int id : {COMMON_OPTIONS_VOLUME, COMMON_OPTIONS_PLUS, COMMON_OPTIONS_MINUS})
    EXPECT_FALSE(Disabled(screen, id)) << id;
  Key(screen, VK_F6);
  EXPECT_EQ(GetVolumeLevel(), 4);
  EXPECT_EQ(Selection(screen), 4);
  EXPECT_EQ(Sounds(), std::vector<std::string>{"alias:Empty"});
  Key(screen, VK_F7);
  EXPECT_EQ(GetVolumeLevel(), 3);
  // The log runs from Open: switching on gave "sync 37", F6 to level 4 gave "35", F7 back to level
  // 3 gave "34".
  EXPECT_EQ(kit->played, (std::vector<std::string>{"sync 37", "35", "34"}));

  Release(screen, COMMON_OPTIONS_SOUND);
  EXPECT_FALSE(screen->IsSoundOn());
  EXPECT_TRUE(Disabled(screen, COMMON_OPTIONS_PLUS));
  EXPECT_EQ(kit->played.back(), "sync 38");
  // The other keys still minimise as on every screen; the volume keys are
  // this screen's own and do nothing now.
  Key(screen, VK_F7);
  EXPECT_EQ(GetVolumeLevel(), 3);
}

TEST_F(OptionsCommonTest, BackStoresTheFlagsAndOpensANewMenu) {
  COptionsCommonScreen* screen = Open(false);
  Release(screen, COMMON_OPTIONS_SOUND);
  // Switched on with the sound on: the animation's effect, then its demo.
  Release(screen, COMMON_OPTIONS_ANIMATION, 118, 240);
  EXPECT_FALSE(screen->IsAnimationOn());
  // The demo runs inside the call, so timing Release shows it. The unsigned subtraction stays
  // right if the tick counter wraps.
  const DWORD before = GetTickCount();
  Release(screen, COMMON_OPTIONS_ANIMATION, 118, 240);
  EXPECT_TRUE(screen->IsAnimationOn());
  EXPECT_GE(GetTickCount() - before, 1200u);
  EXPECT_EQ(kit->played.back(), "39");
  Release(screen, COMMON_OPTIONS_ANIMATION, 118, 240);
  // The switch answers only on its arch.
  Release(screen, COMMON_OPTIONS_ANIMATION, 80, 230);
  EXPECT_FALSE(screen->IsAnimationOn());
  // The screen's own flag is already on, but the model is not told before Back.
  EXPECT_FALSE(GetGameModel()->IsSoundOn());

  Click(screen, COMMON_OPTIONS_BACK);
  // Byte 0 is the sound flag and byte 1 the animation flag.
  EXPECT_EQ(Byte(0), 1);
  EXPECT_EQ(Byte(1), 0);
  EXPECT_TRUE(GetGameModel()->IsSoundOn());
  EXPECT_FALSE(GetGameModel()->IsAnimationOn());
  ASSERT_NE(Current(), nullptr);
  EXPECT_EQ(Current()->GetId(), SCREEN_MAIN_MENU);
  EXPECT_EQ(Current(), static_cast<CScreen*>(g_appState.mainMenu.Get()));
}

TEST_F(OptionsCommonTest, ShowingAndFocusReadTheDeviceVolume) {
  COptionsCommonScreen* screen = Open(true);
  // The level changes without the screen's help, so the selection matches only if Activate, and
  // later UIM_FOCUS_IN, reads it again.
  SetVolumeLevel(2);
  screen->Activate();
  EXPECT_EQ(Selection(screen), 2);
  SetVolumeLevel(4);
  SendToScreen(screen, UIM_FOCUS_IN, 0, 0, nullptr);
  EXPECT_EQ(Selection(screen), 4);
}

}  // namespace
