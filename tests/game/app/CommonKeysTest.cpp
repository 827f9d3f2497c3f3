/*
 * Checks the message handlers that screens share, and the saving, silencing and restoring of the
 * system click settings. A carrier screen offers each message to HandleCommonMessage with its own
 * set of flags and counts what comes back untaken. Most tests call the screen directly through
 * Send, while those about arrival go through Activate and Pump. The clicks live in two places, the
 * registry and g_appState, so the tests compare both.
 */
#include <algorithm>
#include <vector>

#include "AppFixture.h"
#include "framework/ui/Delivery.h"
#include "framework/ui/Messages.h"
#include "framework/ui/Screen.h"
#include "game/app/CommonKeys.h"
#include "game/app/SystemSettings.h"
#include "game/sound/WaveVolume.h"
#include "platform/input.h"

namespace {

// Without COMMON_VOLUME_KEYS, a volume key falls to the other-key handler here and minimises the
// game. Without focus-in and focus-out handlers, this set leaves the clicks alone on those
// messages.
constexpr unsigned kGameOverSet =
    COMMON_REPAINT | COMMON_TALK_KEY | COMMON_OTHER_KEY | COMMON_KILL_FOCUS | COMMON_DEACTIVATE;
constexpr unsigned kSplashSet = COMMON_REPAINT | COMMON_VOLUME_KEYS;

// A screen that carries a set of the common handlers and counts what they
// left to it; it can post itself a second focus-in when shown, as screens
// that re-take the focus on arrival do.
class CCarrierScreen : public CScreen {
 public:
  CCarrierScreen(int id, unsigned set, bool focusInOnShown = false)
      : CScreen(1, id), set_(set), focusInOnShown_(focusInOnShown) {}
  int Draw(CDrawSurface* surface) override {
    ++draws;
    return CScreen::Draw(surface);
  }
  LRESULT OnMessage(CApplication* app, UINT message, WPARAM wParam, LPARAM lParam, BOOL* handled) override {
    // A nonzero result means the message was taken, so it is neither counted nor passed on.
    if (HandleCommonMessage(this, app, message, wParam, lParam, handled, set_)) return 0;
    ++passedOn;
    passed.push_back(message);
    // Posted rather than sent, so it arrives through the queue only after the handling of
    // UIM_SHOWN has returned.
    if (message == UIM_SHOWN && focusInOnShown_) PostToMainWindow(UIM_FOCUS_IN, 0, 0);
    return 0;
  }
  // How many times the message reached the screen's own handling.
  int PassedOn(UINT message) const { return static_cast<int>(std::count(passed.begin(), passed.end(), message)); }
  int draws = 0;
  int passedOn = 0;
  std::vector<UINT> passed;

 private:
  unsigned set_;
  bool focusInOnShown_;
};

class CommonKeysTest : public AppTest {
 protected:
  // Goes straight to the screen, past the queue and the dispatcher, and returns the handled flag,
  // not the message result.
  BOOL Send(CScreen* screen, UINT message, WPARAM wParam = 0, LPARAM lParam = 0) {
    BOOL handled = 0;
    screen->OnMessage(app_, message, wParam, lParam, &handled);
    return handled;
  }
  static Clicks Saved() { return {g_appState.dwSavedScreenClick, g_appState.dwSavedKeyClick}; }
};

TEST_F(CommonKeysTest, FocusInSavesOnlyWhileNotSilenced) {
  CCarrierScreen screen(1, COMMON_STANDARD);
  screen.Activate();
  Pump();

  EXPECT_EQ(Send(&screen, UIM_FOCUS_IN), 1);
  EXPECT_EQ(RegistryClicks(), (Clicks{0, 0}));
  // The first focus-in saved the user's 2 and 1 before it wrote the zeros.
  EXPECT_EQ(Saved(), (Clicks{2, 1}));
  // A second focus-in while silenced must not take the zeros as the user's.
  EXPECT_EQ(Send(&screen, UIM_FOCUS_IN), 1);
  EXPECT_EQ(Saved(), (Clicks{2, 1}));
  EXPECT_EQ(Send(&screen, UIM_FOCUS_OUT), 1);
  EXPECT_EQ(RegistryClicks(), (Clicks{2, 1}));

  // What the user changed while the game was away is what comes back.
  SetRegistryClicks({3, 0});
  // The focus-out ended the silenced state, so this focus-in saves afresh and takes 3 and 0 in
  // place of the old 2 and 1.
  Send(&screen, UIM_FOCUS_IN);
  EXPECT_EQ(RegistryClicks(), (Clicks{0, 0}));
  Send(&screen, UIM_FOCUS_OUT);
  EXPECT_EQ(RegistryClicks(), (Clicks{3, 0}));
  EXPECT_EQ(screen.passedOn, 1) << "only UIM_SHOWN reached the screen's own handling";
}

TEST_F(CommonKeysTest, VisitToAScreenThatPostsASecondFocusInKeepsTheUsersValues) {
  CCarrierScreen menu(1, COMMON_STANDARD), options(2, COMMON_STANDARD, true);
  menu.Activate();
  Pump();
  // Saves {2, 1} and writes {0, 0}. The focus-in that the options screen posts then finds the
  // clicks already silenced; if it saved again, RestoreClicks at the end would bring back zeros.
  SilenceClicks();  // as start-up leaves them
  options.Activate();
  Pump();
  EXPECT_EQ(options.passedOn, 1);
  menu.Activate();
  Pump();
  EXPECT_EQ(RegistryClicks(), (Clicks{0, 0}));
  RestoreClicks();  // as shutdown does
  EXPECT_EQ(RegistryClicks(), (Clicks{2, 1}));
}

// Minimising and restored clicks go together in these cases: each key that minimises gives {2, 1}
// back, while a volume key or an untaken key leaves the zeros.
TEST_F(CommonKeysTest, HardwareKeysByHandlerSet) {
  struct Case {
    const char* what;
    unsigned set;
    WPARAM key;
    bool minimised;
    Clicks after;
    int volumeStep;
    bool playsEmpty;
    bool taken;
  };
  const Case cases[] = {
      {"Talk key", COMMON_STANDARD, VK_F3, true, {2, 1}, 0, false, true},
      {"volume up", COMMON_STANDARD, VK_F6, false, {0, 0}, 1, true, true},
      {"volume down", COMMON_STANDARD, VK_F7, false, {0, 0}, -1, true, true},
      {"other key", COMMON_STANDARD, 'A', true, {2, 1}, 0, false, true},
      {"game over: Talk key", kGameOverSet, VK_F3, true, {2, 1}, 0, false, true},
      {"game over: volume key minimises", kGameOverSet, VK_F6, true, {2, 1}, 0, false, true},
      {"game over: other key", kGameOverSet, 'A', true, {2, 1}, 0, false, true},
      {"splash: volume up", kSplashSet, VK_F6, false, {0, 0}, 1, true, true},
      {"splash: other key does nothing", kSplashSet, 'A', false, {0, 0}, 0, false, false},
      {"splash: Talk key does nothing", kSplashSet, VK_F3, false, {0, 0}, 0, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    CCarrierScreen screen(1, c.set);
    screen.Activate();
    Pump();
    // The application outlives each pass of the loop, so its state, the clicks and the volume are
    // set anew. Starting at level 2 lets a step show in either direction.
    app_->SetSuspended(0);
    SilenceClicks();
    SetVolumeLevel(2);
    PlatformAudioTakeLog();

    EXPECT_EQ(Send(&screen, WM_KEYDOWN, c.key), 0) << "keys leave handled at 0";
    EXPECT_EQ(screen.PassedOn(WM_KEYDOWN), c.taken ? 0 : 1);
    EXPECT_EQ(app_->IsMinimized() != 0, c.minimised);
    EXPECT_EQ(RegistryClicks(), c.after);
    EXPECT_EQ(GetVolumeLevel(), 2 + c.volumeStep);
    const auto log = PlatformAudioTakeLog();
    // SND_NOSTOP keeps the sound from cutting off one that is already playing, and SND_ASYNC
    // returns without waiting for it to end.
    const bool played = !log.empty() && log[0].what == "alias:Empty" && log[0].flags == (SND_ASYNC | SND_NOSTOP);
    EXPECT_EQ(played, c.playsEmpty);
    // The screen is local to the loop body and must stop being current before it is destroyed.
    app_->SetCurrentScreen(nullptr);
  }
}

TEST_F(CommonKeysTest, VolumeKeyDropsQueuedInputButNotPostedMessages) {
  CCarrierScreen screen(1, COMMON_STANDARD);
  screen.Activate();
  Pump();
  PostMessageW(window_, WM_KEYDOWN, VK_F6, 0);
  PostMessageW(window_, WM_LBUTTONDOWN, 0, MAKELPARAM(10, 10));
  PostMessageW(window_, WM_USER + 7, 0, 0);
  // The key is handled directly while the three posted messages still wait, so whatever is missing
  // afterwards was removed by the handler.
  Send(&screen, WM_KEYDOWN, VK_F6);
  MSG msg;
  EXPECT_FALSE(PeekMessageW(&msg, window_, WM_KEYFIRST, WM_KEYLAST, PM_NOREMOVE));
  EXPECT_FALSE(PeekMessageW(&msg, window_, WM_MOUSEFIRST, WM_MOUSELAST, PM_NOREMOVE));
  EXPECT_TRUE(PeekMessageW(&msg, window_, WM_USER + 7, WM_USER + 7, PM_NOREMOVE));
}

TEST_F(CommonKeysTest, TalkKeyBringsThePhoneForward) {
  WNDCLASSW wc{};
  wc.lpfnWndProc = DefWindowProcW;
  wc.lpszClassName = u"PhoneTestClass";
  RegisterClassW(&wc);
  // A plain window with default handling is enough, since only its place in front is checked.
  HWND phone = CreateWindowExW(0, u"PhoneTestClass", u"Phone", 0, 0, 0, 10, 10, nullptr, nullptr, nullptr, nullptr);
  ASSERT_NE(phone, nullptr);
  CCarrierScreen screen(1, COMMON_STANDARD);
  screen.Activate();
  Pump();
  Send(&screen, WM_KEYDOWN, VK_F3);
  EXPECT_EQ(GetForegroundWindow(), phone);
  DestroyWindow(phone);
}

TEST_F(CommonKeysTest, FocusLossAndDeactivationMinimiseWithoutRestoring) {
  struct Case {
    const char* what;
    UINT message;
    WPARAM wParam;
    bool minimised;
  };
  const Case cases[] = {
      {"WM_KILLFOCUS", WM_KILLFOCUS, 0, true},
      {"WM_ACTIVATE inactive", WM_ACTIVATE, WA_INACTIVE, true},
      {"WM_ACTIVATE active goes on", WM_ACTIVATE, WA_ACTIVE, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    CCarrierScreen screen(1, kGameOverSet);
    screen.Activate();
    Pump();
    app_->SetSuspended(0);
    SilenceClicks();
    EXPECT_EQ(Send(&screen, c.message, c.wParam), 0);
    EXPECT_EQ(app_->IsMinimized() != 0, c.minimised);
    // Unlike the Talk key, these messages minimise without writing the saved clicks back, so the
    // zeros stay.
    EXPECT_EQ(RegistryClicks(), (Clicks{0, 0})) << "the game-over screen has no focus-out handler";
    // WA_ACTIVE is not taken by the deactivation handler and reaches the screen's own handling.
    EXPECT_EQ(screen.PassedOn(c.message), c.minimised ? 0 : 1);
    app_->SetCurrentScreen(nullptr);
  }
}

TEST_F(CommonKeysTest, RepaintDrawsAndIsHandled) {
  for (UINT message : {UINT(WM_PAINT), UINT(WM_ERASEBKGND)}) {
    CCarrierScreen screen(1, kSplashSet);
    EXPECT_EQ(Send(&screen, message), 1);
    // Without a surface nothing can be drawn, yet the message still counts as handled.
    EXPECT_EQ(screen.draws, app_->GetSurface() ? 1 : 0);
    EXPECT_EQ(screen.passedOn, 0);
  }
}

TEST_F(CommonKeysTest, MissingVolumeKeyLeavesSavedValuesAtZeroAndWritesNothing) {
  RegDeleteKeyW(HKEY_CURRENT_USER, u"\\ControlPanel\\Volume");
  SilenceClicks();
  EXPECT_EQ(Saved(), (Clicks{0, 0}));
  HKEY key = nullptr;
  // Opening the key must fail after silencing and again after restoring: neither call may create
  // it just to store zeros.
  EXPECT_NE(RegOpenKeyExW(HKEY_CURRENT_USER, u"\\ControlPanel\\Volume", 0, 0, &key), ERROR_SUCCESS);
  RestoreClicks();
  EXPECT_NE(RegOpenKeyExW(HKEY_CURRENT_USER, u"\\ControlPanel\\Volume", 0, 0, &key), ERROR_SUCCESS);
}

}  // namespace
