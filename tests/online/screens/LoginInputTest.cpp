// What the player types and ticks on a login screen: the keys of the device
// and of the on-screen keyboard, the caret between the boxes, Continue's
// state, and the remembered name and password.
#include <fstream>
#include <iterator>

#include "LoginFixture.h"
#include "framework/ui/OnScreenKeyboard.h"
#include "online/ChampionshipLoginScreen.h"
#include "platform/input.h"

namespace online_test {
namespace {

class LoginInputTest : public LoginFixture {};

struct Key {
  UINT message;
  WPARAM code;
};
constexpr WPARAM kHide = COnScreenKeyboard::kKeyHide, kShift = COnScreenKeyboard::kKeyShift,
                 kCaps = COnScreenKeyboard::kKeyCaps;

TEST_F(LoginInputTest, KeyInputTable) {
  struct Case {
    const char* what;
    const char* savedName;  // the settings file's remembered name
    std::vector<Key> keys;
    std::u16string name, password;
    int caret;  // the box with the caret, 0 for none
    BYTE shift, caps;
    bool continueEnabled, keyboardShown;
  } cases[] = {
      // One case a row, as the columns above.
      // clang-format off
      {"a device key goes to the name box", "", {{WM_CHAR, 'a'}}, u"a", u"", LOGIN_NAME, 0, 0, false, false},
      {"down, down: name box, then password box", "",
       {{WM_KEYDOWN, VK_DOWN}, {WM_KEYDOWN, VK_DOWN}, {WM_CHAR, 'p'}}, u"", u"p", LOGIN_PASSWORD, 0, 0, false, false},
      {"up gives the name box the caret too", "", {{WM_KEYDOWN, VK_UP}, {UIM_KEY, 'b'}}, u"b", u"", LOGIN_NAME, 0, 0,
       false, false},
      {"caps then shift is layout 3", "", {{UIM_KEY, kCaps}, {UIM_KEY, kShift}}, u"", u"", 0, 1, 1, false, false},
      {"one key after shift clears it", "", {{WM_CHAR, 'q'}, {UIM_KEY, kCaps}, {UIM_KEY, kShift}, {UIM_KEY, 'Z'}},
       u"qZ", u"", LOGIN_NAME, 0, 1, false, false},
      {"a remembered name waits for the password", "ann",
       {{WM_KEYDOWN, VK_DOWN}, {WM_KEYDOWN, VK_DOWN}, {UIM_KEY, 'x'}}, u"ann", u"x", LOGIN_PASSWORD, 0, 0, true,
       false},
      {"hide stops the caret", "", {{WM_CHAR, 'a'}, {UIM_KEY, kHide}}, u"a", u"", 0, 0, 0, false, false},
      // clang-format on
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    g_appState.settingsFile.SaveName(Utf8ToWide(c.savedName).c_str());
    Open<CChampionshipLoginScreen>();
    EXPECT_TRUE(Login()->FindWidget(LOGIN_CONTINUE)->IsDisabled());
    for (const Key& k : c.keys) Send(k.message, k.code);
    EXPECT_EQ(std::u16string(Box(LOGIN_NAME)->GetText()), c.name);
    EXPECT_EQ(std::u16string(Box(LOGIN_PASSWORD)->GetText()), c.password);
    EXPECT_EQ(Box(LOGIN_NAME)->IsCaretOn() != 0, c.caret == LOGIN_NAME);
    EXPECT_EQ(Box(LOGIN_PASSWORD)->IsCaretOn() != 0, c.caret == LOGIN_PASSWORD);
    EXPECT_EQ(Login()->IsShiftOn(), c.shift);
    EXPECT_EQ(Login()->IsCapsLockOn(), c.caps);
    EXPECT_EQ(Login()->FindWidget(LOGIN_CONTINUE)->IsDisabled() == 0, c.continueEnabled);
    EXPECT_EQ(Shown(LOGIN_KEYBOARD), c.keyboardShown);
    app_->SetCurrentScreen(nullptr);
    g_appState.login.Delete();
  }
}

TEST_F(LoginInputTest, ATapInABoxShowsTheKeyboardAndAKeyDuringALoginMinimises) {
  service_.SetBehaviour(scoreservice::Behaviour::kStall);
  Open<CChampionshipLoginScreen>();
  Send(UIM_NOTIFY, NotifyParam(UIN_CARET_PLACED, LOGIN_PASSWORD));
  EXPECT_TRUE(Shown(LOGIN_KEYBOARD));
  // Its keys cover the buttons' place: no tap on a key may press them.
  EXPECT_FALSE(Shown(LOGIN_CANCEL));
  EXPECT_FALSE(Shown(LOGIN_CONTINUE));
  EXPECT_TRUE(Box(LOGIN_PASSWORD)->IsCaretOn());
  EXPECT_FALSE(Shown(LOGIN_STATUS));
  Send(UIM_KEY, kHide);
  EXPECT_TRUE(Shown(LOGIN_CANCEL));
  Continue(u"ann", u"pw");
  EXPECT_FALSE(Shown(LOGIN_KEYBOARD));
  Send(WM_CHAR, 'z');
  EXPECT_TRUE(app_->IsMinimized());
  EXPECT_EQ(std::u16string(Box(LOGIN_NAME)->GetText()), u"ann");
}

// Keys and taps made while the screen waits on its thread are dropped when
// the wait ends, never acted on late (a key during a login would minimise).
TEST_F(LoginInputTest, InputDuringTheWaitsIsDropped) {
  service_.SetPackageHandler([](const std::string& inner) {
    if (inner.find(" 11 2") != std::string::npos) return "<10/><2>" + TopTen(5) + "/>";
    return std::string("<10/><2>1/>");
  });
  static HWND s_window;
  s_window = window_;
  PlatformSetSleepHook([] {
    PostMessageW(s_window, WM_CHAR, 'z', 0);
    PostMessageW(s_window, WM_LBUTTONDOWN, 0, MAKELPARAM(185, 259));
  });
  Open<CChampionshipLoginScreen>();
  Continue(u"ann", u"pw");
  ASSERT_TRUE(PumpUntilSettled());
  PlatformSetSleepHook(nullptr);
  EXPECT_EQ(CurrentId(), 1009);
  EXPECT_FALSE(app_->IsMinimized());
  EXPECT_EQ(std::string(WideToNarrow(g_appState.szLastUserName)), "ann");
}

// Every file below the device root (the settings file, the registry, the
// transport's logs) as bytes.
std::string EverythingStored(const std::filesystem::path& root) {
  std::string all;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(root)) {
    if (!entry.is_regular_file()) continue;
    std::ifstream in(entry.path(), std::ios::binary);
    all.append(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  }
  return all;
}

std::string Utf16(const std::string& text) {
  std::string out;
  for (char ch : text) out += std::string{ch, '\0'};
  return out;
}

TEST_F(LoginInputTest, TheRememberBoxKeepsTheNameAndOnlyASealedPassword) {
  service_.SetPackageHandler([](const std::string& inner) {
    if (inner.find("<0") != std::string::npos) return std::string("<10/><0>777/><1>s3cret/>");
    if (inner.find(" 11 2") != std::string::npos) return "<10/><2>" + TopTen(5) + "/>";
    return std::string("<10/><2>1/>");
  });
  struct Case {
    BYTE ticked;
    std::u16string savedName, savedPassword;
  } cases[] = {{1, u"ann", u"Wh1sper-pw"}, {0, u"", u""}};
  for (const Case& c : cases) {
    SCOPED_TRACE(int(c.ticked));
    Open<CChampionshipLoginScreen>();
    static_cast<CToggleButton*>(Login()->FindWidget(LOGIN_REMEMBER))->SetChecked(c.ticked);
    Continue(u"ann", u"Wh1sper-pw");
    ASSERT_TRUE(PumpUntilSettled());
    EXPECT_EQ(CurrentId(), 1009);
    EXPECT_EQ(g_appState.settingsFile.ReadRememberLogin(), c.ticked);
    EXPECT_EQ(g_appState.settingsFile.ReadSavedName(), c.savedName);
    EXPECT_EQ(g_appState.settingsFile.ReadSavedPassword(), c.savedPassword);
    // The typed values reach the service and the session either way.
    EXPECT_NE(PackageRequests().back().find("ann"), std::string::npos);
    EXPECT_EQ(std::u16string(g_appState.szLastPassword), u"Wh1sper-pw");
    const std::string stored = EverythingStored(root_);
    EXPECT_EQ(stored.find("Wh1sper-pw"), std::string::npos);
    EXPECT_EQ(stored.find(Utf16("Wh1sper-pw")), std::string::npos);

    // A new run of the program starts with what the file kept.
    g_appState.szLastUserName[0] = 0;
    g_appState.szLastPassword[0] = 0;
    Open<CChampionshipLoginScreen>();
    EXPECT_EQ(std::u16string(Box(LOGIN_NAME)->GetText()), c.savedName);
    EXPECT_EQ(std::u16string(Box(LOGIN_PASSWORD)->GetText()), c.savedPassword);
    EXPECT_EQ(static_cast<CToggleButton*>(Login()->FindWidget(LOGIN_REMEMBER))->IsChecked(), c.ticked);
    app_->SetCurrentScreen(nullptr);
    g_appState.login.Delete();
  }
}

}  // namespace
}  // namespace online_test
