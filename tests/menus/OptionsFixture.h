// The option screens without a window: a Classic game in the application
// state (see ScreenFixture.h), an application object that tracks the
// current screen, null audio whose log records every sound requested, and
// the settings file of the fixture's device folder.
#pragma once

#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <vector>

#include "../game/screens/ScreenFixture.h"
#include "framework/app/Application.h"
#include "framework/ui/Delivery.h"
#include "framework/ui/Messages.h"
#include "framework/ui/Screen.h"
#include "platform/audio.h"

class OptionsTest : public ScreenTest {
 protected:
  static void SetUpTestSuite() { PlatformAudioSelect("null"); }
  void SetUp() override {
    ScreenTest::SetUp();
    app = new CApplication();
    g_pApplication = app;
    PlatformAudioTakeLog();
    // The settings image outlives each test: start every one from a file of
    // the defaults.
    WriteSettings({});
    g_appState.settingsFile.LoadCommonOptions();
  }
  void TearDown() override {
    g_appState.optionsCommon.Delete();
    g_appState.optionsBomber.Delete();
    g_appState.optionsJumper.Delete();
    g_appState.login.Delete();
    g_pApplication = nullptr;
    delete app;
    ScreenTest::TearDown();
  }

  CScreen* Current() const { return app->GetCurrentScreen(); }
  // Makes `opener` current, then `screen`, as an opener does: `screen` learns
  // where it came from through UIM_SHOWN.
  void OpenFrom(CScreen* opener, CScreen* screen) {
    app->SetCurrentScreen(opener);
    screen->Activate();
  }
  // A stylus release on the widget, as the dispatcher hands it over: its
  // notification reaches the screen.
  void Release(CScreen* screen, int widgetId, int x = 0, int y = 0) {
    CWidget* widget = screen->FindWidget(widgetId);
    ASSERT_NE(widget, nullptr) << widgetId;
    DeliverToWidget(widget, screen, WM_LBUTTONUP, 0, MAKELPARAM(x, y), nullptr, nullptr);
  }
  void Click(CScreen* screen, int id) {
    SendToScreen(screen, UIM_NOTIFY, NotifyParam(UIN_CLICKED, id), reinterpret_cast<LPARAM>(screen), nullptr);
  }
  // What was asked of the audio system since the last call: "res:<id>"
  // with its flags in hex, "alias:<name>".
  static std::vector<std::string> Sounds() {
    std::vector<std::string> out;
    for (const PlatformSoundRecord& r : PlatformAudioTakeLog()) {
      char flags[16];
      std::snprintf(flags, sizeof flags, " %X", unsigned(r.flags));
      out.push_back(r.what + (r.what.rfind("res:", 0) == 0 ? flags : ""));
    }
    return out;
  }

  std::string SettingsPath() const { return (root / "Kolva" / "kolva.ini").string(); }
  std::string SettingsBytes() const {
    std::ifstream in(SettingsPath(), std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  }
  // A settings file of the defaults with the given bytes changed.
  void WriteSettings(const std::map<int, unsigned char>& bytes) {
    CSettingsFile defaults;
    std::string image(reinterpret_cast<const char*>(defaults.Image()), SETTINGS_IMAGE_SIZE);
    for (const auto& [at, value] : bytes) image[at] = char(value);
    std::ofstream(SettingsPath(), std::ios::binary) << image << std::string(4, '\0');
  }
  int Byte(int at) const {
    const std::string bytes = SettingsBytes();
    return at < int(bytes.size()) ? static_cast<unsigned char>(bytes[at]) : -1;
  }

  CApplication* app = nullptr;
};
