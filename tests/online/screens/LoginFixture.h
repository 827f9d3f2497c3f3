// A login screen's world: the client fixture's transport, test service and
// window, which here is also the application's main window (so the screen's
// timer and the transport's messages arrive there), a drawing surface, a
// settings file and the Classic kit, and a pump that hands every message of
// the window to the current screen as the dispatcher does.
#pragma once

#include <filesystem>
#include <functional>
#include <string>

#include "OnlineFixture.h"
#include "framework/app/Application.h"
#include "framework/gfx/Display.h"
#include "framework/gfx/DrawSurface.h"
#include "framework/ui/Delivery.h"
#include "framework/ui/EditBox.h"
#include "framework/ui/Messages.h"
#include "framework/ui/TextLabel.h"
#include "framework/ui/ToggleButton.h"
#include "game/app/AppState.h"
#include "game/kits/ClassicKit.h"
#include "game/model/GameModel.h"
#include "game/screens/GameScreen.h"
#include "menus/MenuScreens.h"
#include "online/LoginScreen.h"
#include "online/OnlineScreens.h"
#include "online/client/TournamentClient.h"
#include "platform/audio.h"
#include "platform/backend.h"
#include "platform/strings.h"

namespace online_test {

class LoginFixture : public OnlineFixture {
 protected:
  static void SetUpTestSuite() {
    ASSERT_TRUE(PlatformVideoSelect("headless"));
    PlatformAudioSelect("null");
  }

  void SetUp() override {
    OnlineFixture::SetUp();
    if (HasFatalFailure()) return;
    RegisterMenuScreens();
    RegisterOnlineScreens();
    std::filesystem::create_directories(root_ / "Kolva");
    g_appState.settingsFile.SetFolder(u"\\Kolva");
    g_appState.szLastUserName[0] = 0;
    g_appState.szLastPassword[0] = 0;
    app_ = new CApplication();
    g_pApplication = app_;
    app_->SetWindow(window_);
    GXDisplayProperties props{};
    OpenDisplay(window_, &props);
    app_->SetSurface(new CDrawSurface(props));
    CGameKit* kit = g_appState.ReplaceKit(new CClassicKit());
    SetGameModel(kit->CreateModel());
  }

  void TearDown() override {
    app_->SetCurrentScreen(nullptr);
    g_appState.login.Delete();
    g_appState.levelChooser.Delete();
    g_appState.tournamentList.Delete();
    g_appState.mainMenu.Delete();
    g_appState.onlineMode.Delete();
    g_appState.gameScreen.Delete();
    delete GetGameModel();
    SetGameModel(nullptr);
    g_appState.ReplaceKit(nullptr);
    delete app_->SetSurface(nullptr);
    g_pApplication = nullptr;
    delete app_;
    OnlineFixture::TearDown();
  }

  // The login screen made current in the login slot.
  template <class Screen>
  Screen* Open() {
    auto* screen = static_cast<Screen*>(g_appState.login.Replace(new Screen()));
    screen->Activate();
    return screen;
  }

  CLoginScreen* Login() const { return static_cast<CLoginScreen*>(g_appState.login.Get()); }
  CEditBox* Box(int id) const { return static_cast<CEditBox*>(Login()->FindWidget(id)); }
  std::string StatusRow() const {
    return WideToNarrow(static_cast<CTextLabel*>(Login()->FindWidget(LOGIN_STATUS))->GetText());
  }
  bool Shown(int id) const { return Login()->FindWidget(id)->IsVisible() != 0; }
  bool InputsEnabled() const { return !Box(LOGIN_NAME)->IsDisabled(); }
  int CurrentId() const { return app_->GetCurrentScreen() ? app_->GetCurrentScreen()->GetId() : -1; }

  LRESULT Send(UINT message, WPARAM wParam, LPARAM lParam = 0) {
    BOOL handled = 0;
    return app_->GetCurrentScreen()->OnMessage(app_, message, wParam, lParam, &handled);
  }
  void Click(int id) { Send(UIM_NOTIFY, NotifyParam(UIN_CLICKED, id), reinterpret_cast<LPARAM>(Login())); }

  // Types the values and presses Continue.
  void Continue(const WCHAR* name, const WCHAR* password) {
    Box(LOGIN_NAME)->SetText(name);
    Box(LOGIN_PASSWORD)->SetText(password);
    Login()->FindWidget(LOGIN_CONTINUE)->SetDisabled(0);
    Click(LOGIN_CONTINUE);
  }

  // Hands the window's messages to the current screen until the login has
  // come to rest (inputs enabled again, or another screen current); false
  // on the real-time bound.
  bool PumpUntilSettled(int boundMs = 20000) {
    CScreen* login = Login();
    return PumpScreen([&] { return app_->GetCurrentScreen() != login || InputsEnabled(); }, boundMs);
  }
  bool PumpScreen(const std::function<bool()>& done, int boundMs = 20000) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(boundMs);
    while (!done()) {
      if (std::chrono::steady_clock::now() > end) return false;
      MSG m;
      if (!PeekMessageW(&m, window_, 0, 0, PM_REMOVE)) {
        // Idle as the game's loop is, without a Sleep of this thread's own:
        // only the screen's waits run the sleep hook.
        PlatformClockAdvance(1);
        std::this_thread::yield();
        continue;
      }
      if (CScreen* screen = app_->GetCurrentScreen()) {
        BOOL handled = 0;
        screen->OnMessage(app_, m.message, m.wParam, m.lParam, &handled);
      }
    }
    return true;
  }

  CApplication* app_ = nullptr;
};

// A top-ten text whose club score is `club`.
inline std::string TopTen(int club) {
  std::string text;
  for (int i = 0; i < 10; ++i) text += "p" + std::to_string(i) + " " + std::to_string(1000 - i) + ",";
  return text + "7," + std::to_string(club);
}

}  // namespace online_test
