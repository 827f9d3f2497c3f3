/*
 * Runs the application's start-up and shut-down in a headless window and checks their order, the
 * splash's progress and what remains afterwards. The code under test reports each step to an
 * observer, which appends a snapshot to one shared list that the tests search later. The list
 * outlives a test, so set-up clears it. Time moves only when a test advances the platform clock,
 * and pumping messages then lets due timers act. Tests that call StartUp end with ShutDown,
 * because the state it fills is global.
 */
#include <string>
#include <utility>
#include <vector>

#include "AppFixture.h"
#include "framework/app/AppTimers.h"
#include "framework/gfx/Display.h"
#include "framework/skin/Skin.h"
#include "game/app/GameEntry.h"
#include "game/app/StartUpSteps.h"
#include "game/kits/ClassicKit.h"
#include "game/kits/GameType.h"
#include "game/model/GameModel.h"
#include "game/screens/SplashScreen.h"
#include "platform/file.h"

namespace {

// The state at the moment of one reported step, kept because later steps change it. For "progress"
// steps, value is the bar's position; screen is 0 while there is no application or current screen.
struct Taken {
  std::string step;
  int value;
  Clicks clicks;
  int screen;
};
std::vector<Taken> g_steps;

void Record(const char* step, int value) {
  CScreen* current = g_pApplication ? g_pApplication->GetCurrentScreen() : nullptr;
  g_steps.push_back({step, value, RegistryClicks(), current ? current->GetId() : 0});
}

class StartUpTest : public AppTest {
 protected:
  void SetUp() override {
    AppTest::SetUp();
    g_steps.clear();
    SetStartUpStepObserver(Record);
    // Fills props_, which the tests hand to StartUp.
    OpenDisplay(window_, &props_);
  }
  void TearDown() override {
    // Removed first, so that the screen change in the base class's clean-up is not recorded.
    SetStartUpStepObserver(nullptr);
    AppTest::TearDown();
  }

  // The install folder as the device's installer leaves it.
  static void Install() {
    HKEY key = nullptr;
    ASSERT_EQ(RegCreateKeyExW(HKEY_LOCAL_MACHINE, u"\\Software\\Apps\\Tarvix Kolva", 0, nullptr, 0, KEY_ALL_ACCESS,
                              nullptr, &key, nullptr),
              ERROR_SUCCESS);
    const WCHAR dir[] = u"\\Program Files\\Kolva";
    // The size is in bytes and includes the terminator: 20 characters and a zero, 2 bytes each,
    // make 42.
    RegSetValueExW(key, u"InstallDir", 0, REG_SZ, reinterpret_cast<const BYTE*>(dir), sizeof(dir));
    RegCloseKey(key);
    // CreateDirectoryW makes one level at a time, so the parent comes first.
    CreateDirectoryW(u"\\Program Files", nullptr);
    CreateDirectoryW(dir, nullptr);
  }

  // Leaves out the progress reports, so the expected order does not depend on how often the bar
  // moves.
  static std::vector<std::string> Steps() {
    std::vector<std::string> names;
    for (const Taken& t : g_steps)
      if (t.step != "progress") names.push_back(t.step);
    return names;
  }
  static std::vector<int> Progress() {
    std::vector<int> values;
    for (const Taken& t : g_steps)
      if (t.step == "progress") values.push_back(t.value);
    return values;
  }
  // Gives the first match, or null if the step was not reported. The pointer is into g_steps and
  // dies when the list is cleared or grows.
  static const Taken* Find(const char* step) {
    for (const Taken& t : g_steps)
      if (t.step == step) return &t;
    return nullptr;
  }
  // The last progress value reported ahead of the first such step, or -1 if there was none. For
  // the sequence progress 5, progress 80, "skin 199" it gives 80. If the step is missing, the last
  // progress of the whole list comes back.
  static int ProgressBefore(const char* step) {
    int last = -1;
    for (const Taken& t : g_steps) {
      if (t.step == step) return last;
      if (t.step == "progress") last = t.value;
    }
    return last;
  }

  GXDisplayProperties props_{};
};

TEST_F(StartUpTest, StartsInOrderAndShutsDownInOrder) {
  Install();
  StartUp(app_, &props_);
  const std::vector<std::string> started = {
      "install folder", "surface",  "clicks silenced", "splash", "geometry", "skin 199", "skin 200", "skin 201",
      "skin 203",       "skin 205", "music",           "loaded", "kit",      "model",    "options"};
  EXPECT_EQ(Steps(), started);
  // Reads the snapshot taken at that step, not the registry as it is now.
  EXPECT_EQ(Find("clicks silenced")->clicks, (Clicks{0, 0}));
  EXPECT_EQ(Find("surface")->clicks, (Clicks{2, 1})) << "the clicks are silenced after the surface exists";
  EXPECT_EQ(Find("splash")->screen, SCREEN_SPLASH);

  // The bar never goes back and ends at 98 before anything else is shown.
  const std::vector<int> progress = Progress();
  ASSERT_FALSE(progress.empty());
  EXPECT_EQ(progress.front(), 5);
  EXPECT_EQ(progress.back(), 98);
  for (size_t i = 1; i < progress.size(); ++i) EXPECT_LE(progress[i - 1], progress[i]) << "at " << i;
#ifdef KOLVA_HAVE_RESOURCES
  // 80 and 87 are the values that the menu and classic callbacks reach at stage 2, 100 percent, in
  // the last test of this file.
  EXPECT_EQ(ProgressBefore("skin 199"), 80);
  EXPECT_EQ(ProgressBefore("skin 200"), 87);
  EXPECT_EQ(ProgressBefore("skin 201"), 94);
  EXPECT_FALSE(g_appState.menuSkin->GetEntries().empty());
  EXPECT_FALSE(g_appState.keyboardSkin->GetEntries().empty());
#endif

  // The running state.
  EXPECT_NE(app_->GetSurface(), nullptr);
  ASSERT_NE(app_->GetCurrentScreen(), nullptr);
  EXPECT_EQ(app_->GetCurrentScreen()->GetId(), SCREEN_SPLASH);
  EXPECT_EQ(g_appState.splash->GetProgress(), 98);
  EXPECT_EQ(RegistryClicks(), (Clicks{0, 0}));
  EXPECT_EQ(std::u16string(g_szInstallDir), u"\\Program Files\\Kolva");
  EXPECT_EQ(GetSettingsFile(), &g_appState.settingsFile);
  EXPECT_EQ(g_appState.boardGeometry.GetCellSize(), 23);
  EXPECT_EQ(g_appState.boardGeometry.GetColumns(), 9);
  EXPECT_EQ(g_appState.boardGeometry.GetRows(), 9);
  ASSERT_TRUE(g_appState.kit);
  EXPECT_NE(dynamic_cast<CClassicKit*>(g_appState.kit.Get()), nullptr);
  EXPECT_EQ(GetCurrentKit(), g_appState.kit.Get());
  EXPECT_EQ(g_appState.kit->GetLevel(), LEVEL_BEGINNER) << "no settings file: the built-in level";
  ASSERT_NE(GetGameModel(), nullptr);
  EXPECT_EQ(GetGameModel()->GetGameType(), GAME_CLASSIC);
  for (auto* skin : {&g_appState.menuSkin, &g_appState.classicSkin, &g_appState.bomberSkin, &g_appState.jumperSkin,
                     &g_appState.keyboardSkin})
    EXPECT_TRUE(*skin);

  // Cleared so that Steps and Find see only the closing steps.
  g_steps.clear();
  ShutDown(app_);
  const std::vector<std::string> ended = {"clicks restored", "music stopped", "splash deleted", "kit deleted",
                                          "screens deleted", "model deleted", "skins deleted"};
  EXPECT_EQ(Steps(), ended);
  EXPECT_EQ(Find("clicks restored")->clicks, (Clicks{2, 1}));
  EXPECT_EQ(RegistryClicks(), (Clicks{2, 1}));
  // Every slot is empty afterwards, so nothing can be deleted twice.
  EXPECT_FALSE(g_appState.splash);
  EXPECT_FALSE(g_appState.kit);
  EXPECT_FALSE(g_appState.mainMenu);
  EXPECT_FALSE(g_appState.gameScreen);
  EXPECT_FALSE(g_appState.menuSkin);
  EXPECT_FALSE(g_appState.keyboardSkin);
  EXPECT_EQ(g_appState.pSkinInUse, nullptr);
  EXPECT_EQ(GetGameModel(), nullptr);
  EXPECT_EQ(GetCurrentKit(), nullptr);
  EXPECT_EQ(app_->GetCurrentScreen(), nullptr);
}

TEST_F(StartUpTest, WithoutInstallKeyTheFolderStaysEmptyAndDefaultsApply) {
  // This global may still hold the folder from a test that ran before. The registry needs no such
  // reset, as each test has a fresh device root.
  g_szInstallDir[0] = 0;
  StartUp(app_, &props_);
  EXPECT_EQ(g_szInstallDir[0], 0);
  EXPECT_EQ(g_appState.kit->GetLevel(), LEVEL_BEGINNER);
  EXPECT_EQ(RegistryClicks(), (Clicks{0, 0}));
  ShutDown(app_);
  EXPECT_EQ(RegistryClicks(), (Clicks{2, 1}));
}

TEST_F(StartUpTest, SplashOpensTheMenuAtTheTimerOrAtATap) {
  // Both ways run in one test, so the second round also proves that the application can start
  // again after a shut-down in the same process.
  for (bool tap : {false, true}) {
    SCOPED_TRACE(tap ? "tap" : "timer");
    StartUp(app_, &props_);
    Pump();
    // The timer round stops at 1400, with the splash still shown, and goes on to 1550 below, so
    // the delay must end between the two. The tap comes at 100, far too early for the timer to be
    // the cause.
    PlatformClockAdvance(tap ? 100 : 1400);
    Pump();
    ASSERT_EQ(app_->GetCurrentScreen()->GetId(), SCREEN_SPLASH);
    if (tap) {
      PostMessageW(window_, WM_LBUTTONDOWN, 0, MAKELPARAM(120, 160));
      PostMessageW(window_, WM_LBUTTONUP, 0, MAKELPARAM(120, 160));
    } else {
      PlatformClockAdvance(150);
    }
    Pump();
    ASSERT_NE(app_->GetCurrentScreen(), nullptr);
    EXPECT_EQ(app_->GetCurrentScreen()->GetId(), 1000);
    EXPECT_EQ(app_->GetCurrentScreen(), reinterpret_cast<CScreen*>(g_appState.mainMenu.Get()));
    EXPECT_EQ(g_appState.splash->GetProgress(), 100);
    // The splash's timer is gone: nothing more happens later.
    PlatformClockAdvance(3000);
    Pump();
    EXPECT_EQ(app_->GetCurrentScreen()->GetId(), 1000);
    ShutDown(app_);
    EXPECT_EQ(RegistryClicks(), (Clicks{2, 1}));
  }
}

TEST_F(StartUpTest, ExitModeSplashClosesTheWindow) {
  StartUp(app_, &props_);
  Pump();
  PlatformClockAdvance(1600);
  Pump();
  // A game screen leaving the program replaces the splash that is no longer shown.
  ASSERT_EQ(app_->GetCurrentScreen()->GetId(), 1000);
  // Built with 1 where the skin test below passes 0; this splash ends by closing the window
  // instead of opening the menu.
  CSplashScreen* closing = g_appState.splash.Replace(new CSplashScreen(1));
  closing->Activate();
  Pump();
  // Activating alone must not close the window; only the time that passes next may do so.
  EXPECT_TRUE(IsWindow(window_));
  PlatformClockAdvance(1600);
  Pump();
  EXPECT_FALSE(IsWindow(window_));
  // The window is already gone here, so shut-down must also work without it.
  ShutDown(app_);
}

TEST_F(StartUpTest, RestartKeepsTheOptions) {
  Install();
  StartUp(app_, &props_);
  // Expert differs from the built-in beginner level, so finding it after the restart proves that
  // it came from the settings file. Install is needed to give that file a folder.
  g_appState.settingsFile.SaveLevel(GAME_CLASSIC, LEVEL_EXPERT);
  g_appState.settingsFile.SaveShowNextPositions(GAME_CLASSIC, 1);
  ShutDown(app_);
  StartUp(app_, &props_);
  EXPECT_EQ(g_appState.kit->GetLevel(), LEVEL_EXPERT);
  EXPECT_TRUE(GetGameModel()->IsShowNextPositions());
  ShutDown(app_);
}

TEST_F(StartUpTest, SkinProgressCallbacksMapTheirStages) {
  // The callbacks report to the splash in the global state, so one is placed there without a full
  // start-up.
  g_appState.splash.Replace(new CSplashScreen(0));
  struct Case {
    void (*callback)(int, const SkinEntry*, int);
    int stage;
    int percent;
    int expected;
  };
  // Menu stage 0 spreads 0 to 100 percent over 5 to 65, so 50 percent gives 5 + 30 = 35. The rows
  // share one splash and run in order: the last two expect the 93 that the row before them left.
  const Case cases[] = {
      {MenuSkinProgress, 0, 0, 5},      {MenuSkinProgress, 0, 50, 35},    {MenuSkinProgress, 0, 100, 65},
      {MenuSkinProgress, 2, 100, 80},   {ClassicSkinProgress, 0, 40, 82}, {ClassicSkinProgress, 2, 100, 87},
      {BomberSkinProgress, 0, 100, 92}, {BomberSkinProgress, 2, 50, 93},  {BomberSkinProgress, 5, 100, 93},
      {BomberSkinProgress, 1, 0, 93},
  };
  for (const Case& c : cases) {
    c.callback(c.stage, nullptr, c.percent);
    EXPECT_EQ(g_appState.splash->GetProgress(), c.expected) << c.stage << " " << c.percent;
  }
  // No ShutDown runs in this test, so it empties the slot itself.
  g_appState.splash.Delete();
}

}  // namespace
