/*
 * Checks the splash screen's logo, keys and progress bar. The fixture adds a settings folder and
 * file to the application's, and each test puts a new splash into g_appState, which owns it until
 * TearDown. Tests that need the picture resources are compiled only when those are present.
 */
#include <vector>

#include "AppFixture.h"
#include "framework/gfx/Display.h"
#include "framework/gfx/DrawSurface.h"
#include "game/board/GameSurface.h"
#include "game/kits/GameType.h"
#include "game/screens/SplashScreen.h"
#include "game/settings/SettingsLayout.h"
#include "game/sound/WaveVolume.h"
#include "platform/file.h"
#include "platform/input.h"

namespace {

class SplashTest : public AppTest {
 protected:
  void SetUp() override {
    AppTest::SetUp();
    // The folder has to exist before a test saves settings into it.
    CreateDirectoryW(u"\\Kolva", nullptr);
    g_appState.settingsFile.SetFolder(u"\\Kolva");
    SetSettingsFile(&g_appState.settingsFile);
  }
  void TearDown() override {
    // The splash goes first, while the application and window it was shown in still exist.
    g_appState.splash.Delete();
    SetSettingsFile(nullptr);
    AppTest::TearDown();
  }

  // A settings file whose logo byte is `shown`.
  static void WriteLogoFlag(BYTE shown) {
    // Saving a level creates the file, which OPEN_EXISTING below relies on; then the single logo
    // byte is overwritten in place.
    g_appState.settingsFile.SaveLevel(GAME_CLASSIC, LEVEL_BEGINNER);
    HANDLE file = CreateFileW(u"\\Kolva\\kolva.ini", GENERIC_READ | GENERIC_WRITE, 0, nullptr, OPEN_EXISTING,
                              FILE_ATTRIBUTE_NORMAL, nullptr);
    ASSERT_NE(file, INVALID_HANDLE_VALUE);
    SetFilePointer(file, settings::kShowLogo, nullptr, FILE_BEGIN);
    DWORD written = 0;
    WriteFile(file, &shown, 1, &written, nullptr);
    CloseHandle(file);
  }
};

TEST_F(SplashTest, LogoFollowsTheSettingsFlag) {
  WriteLogoFlag(0);
  // The logo is looked up without activating the screen, so the flag must be in the file before
  // the splash is constructed.
  CSplashScreen* splash = g_appState.splash.Replace(new CSplashScreen(0));
  EXPECT_EQ(splash->FindWidget(WIDGET_SPLASH_LOGO), nullptr);
  ASSERT_NE(splash->FindWidget(WIDGET_SPLASH_PICTURE), nullptr);
#ifdef KOLVA_HAVE_RESOURCES
  WriteLogoFlag(1);
  // A new splash is needed for the changed flag, and Replace puts it in place of the old one.
  splash = g_appState.splash.Replace(new CSplashScreen(0));
  EXPECT_NE(splash->FindWidget(WIDGET_SPLASH_LOGO), nullptr);
#endif
}

TEST_F(SplashTest, VolumeKeysStepAndOtherKeysDoNothing) {
  CSplashScreen* splash = g_appState.splash.Replace(new CSplashScreen(0));
  splash->Activate();
  Pump();
  SetVolumeLevel(2);
  PlatformAudioTakeLog();
  BOOL handled = 0;
  splash->OnMessage(app_, WM_KEYDOWN, VK_F6, 0, &handled);
  // The volume key is taken, but handled stays 0, as with the other screens' keys.
  EXPECT_EQ(handled, 0);
  EXPECT_EQ(GetVolumeLevel(), 3);
  EXPECT_EQ(PlatformAudioTakeLog().size(), 1u) << "the Empty sound";
  for (WPARAM key : {WPARAM(VK_F3), WPARAM('A')}) {
    splash->OnMessage(app_, WM_KEYDOWN, key, 0, &handled);
    EXPECT_FALSE(app_->IsMinimized());
    EXPECT_EQ(app_->GetCurrentScreen(), splash);
  }
}

#ifdef KOLVA_HAVE_RESOURCES
// The bar grows from the left with the progress.
TEST_F(SplashTest, ProgressBarGrowsWithTheProgress) {
  GXDisplayProperties props{};
  OpenDisplay(window_, &props);
  CGameSurface surface(props);
  CSplashScreen* splash = g_appState.splash.Replace(new CSplashScreen(0));
  // Copies the three colour bytes, so a sample keeps its value when the next Draw overwrites the
  // buffer.
  auto pixel = [&](int x, int y) {
    CRasterImage* buffer = surface.GetBackBuffer();
    const uint8_t* p = buffer->PixelAt(x, y);
    return std::vector<uint8_t>(p, p + 3);
  };
  // Inside the bar's item (62, 206, 116 x 10): near its left and right ends.
  // At 1 the frame is there and the bar is one column wide.
  splash->SetProgress(1);
  splash->Draw(&surface);
  // The item covers columns 62 to 177 and rows 206 to 215, so the samples sit 4 columns from the
  // left end and 5 from the right, in a middle row. At 50 the bar covers about 58 of the 116
  // columns, past 66 but well short of 172.
  const auto emptyLeft = pixel(66, 211), emptyRight = pixel(172, 211);
  splash->SetProgress(50);
  splash->Draw(&surface);
  EXPECT_NE(pixel(66, 211), emptyLeft);
  EXPECT_EQ(pixel(172, 211), emptyRight) << "the right end stays empty at 50";
  splash->SetProgress(100);
  splash->Draw(&surface);
  EXPECT_NE(pixel(172, 211), emptyRight);
}
#endif

}  // namespace
