/*
 * Drives the four setup hooks from one table. Each row starts a child process that may hold the
 * game's window, queues the user's answer to a message box and calls one hook. The test then
 * compares the result, the message shown and whether the data file survived. The device root must
 * be chosen before the child is forked, so that both processes work on the same one.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "DeviceRoot.h"
#include "GameWindow.h"
#include "installer/Instavik.h"
#include "platform/strings.h"

namespace fs = std::filesystem;

namespace {

struct Shown {
  std::u16string text, caption;
  UINT type;
};
// Global because the observer is a plain function with no context argument; the test empties it
// for every row.
std::vector<Shown> g_shown;

void Observe(LPCWSTR text, LPCWSTR caption, UINT type) { g_shown.push_back({text, caption, type}); }

enum Hook { kInstallInit, kInstallExit, kUninstallInit, kUninstallExit };

// A result of 0 lets setup go on and 1 cancels it.
struct Row {
  const char* name;
  Hook hook;
  BOOL previouslyInstalled;
  BOOL firstCall;
  CGameWindow::Kind window;
  int answer;  // the user's button, should a message ask
  int result;
  const char16_t* message;  // null: none shown
};

const char16_t kOnInstall[] = u"The previous version is running. Please close it and try again";
const char16_t kOnRemoval[] = u"Please exit Kolva and try again";

// When the game refuses to close, OK and Cancel both end in result 1: the answer does not change
// the outcome.
const Row kRows[] = {
    // A first installation does not look for the game: a window that would
    // refuse to close does not cancel it.
    {"FirstInstallIgnoresTheGame", kInstallInit, FALSE, TRUE, CGameWindow::kRefusing, IDOK, 0, nullptr},
    {"FirstInstallLaterCallNoGame", kInstallInit, FALSE, FALSE, CGameWindow::kNone, IDOK, 0, nullptr},
    {"FirstInstallLaterCallGameCloses", kInstallInit, FALSE, FALSE, CGameWindow::kClosing, IDOK, 0, nullptr},
    {"ReinstallNoGame", kInstallInit, TRUE, TRUE, CGameWindow::kNone, IDOK, 0, nullptr},
    {"ReinstallGameCloses", kInstallInit, TRUE, TRUE, CGameWindow::kClosing, IDOK, 0, nullptr},
    {"ReinstallGameRefusesOk", kInstallInit, TRUE, TRUE, CGameWindow::kRefusing, IDOK, 1, kOnInstall},
    {"ReinstallGameRefusesCancel", kInstallInit, TRUE, FALSE, CGameWindow::kRefusing, IDCANCEL, 1, kOnInstall},
    {"InstallExitLeavesTheGame", kInstallExit, TRUE, TRUE, CGameWindow::kRefusing, IDOK, 0, nullptr},
    {"RemovalNoGame", kUninstallInit, TRUE, TRUE, CGameWindow::kNone, IDOK, 0, nullptr},
    {"RemovalGameCloses", kUninstallInit, TRUE, TRUE, CGameWindow::kClosing, IDOK, 0, nullptr},
    {"RemovalGameRefusesOk", kUninstallInit, TRUE, TRUE, CGameWindow::kRefusing, IDOK, 1, kOnRemoval},
    {"RemovalGameRefusesCancel", kUninstallInit, TRUE, TRUE, CGameWindow::kRefusing, IDCANCEL, 1, kOnRemoval},
    {"UninstallExitLeavesTheGame", kUninstallExit, TRUE, TRUE, CGameWindow::kRefusing, IDOK, 0, nullptr},
};

// Names the row in test listings instead of dumping its bytes.
void PrintTo(const Row& row, std::ostream* os) { *os << row.name; }

// The hooks get no parent window, and the zeros passed to Install_Exit report no failed items.
int Call(const Row& row) {
  switch (row.hook) {
    case kInstallInit:
      return Install_Init(nullptr, row.firstCall, row.previouslyInstalled, u"\\Program Files\\Kolva");
    case kInstallExit:
      return Install_Exit(nullptr, u"\\Program Files\\Kolva", 0, 0, 0, 0, 0);
    case kUninstallInit:
      return Uninstall_Init(nullptr, u"\\Program Files\\Kolva");
    case kUninstallExit:
      return Uninstall_Exit(nullptr);
  }
  // Reached only with a value outside the enum; no row expects -1, so it would fail the test.
  return -1;
}

class HooksTest : public ::testing::TestWithParam<Row> {};

TEST_P(HooksTest, ResultMessageAndData) {
  const Row& row = GetParam();
  std::string root = FreshDeviceRoot("hooks");
  ASSERT_FALSE(root.empty());
  const std::string data = root + "/Application Data/Ludora/scores.dat";
  fs::create_directories(root + "/Application Data/Ludora");
  std::ofstream(data) << "best";
  g_shown.clear();
  PlatformSetMessageBoxObserver(Observe);
  // The answer is queued before the call because the box is raised inside it. Rows without a
  // message queue one as well.
  PlatformQueueMessageBoxAnswer(row.answer);
  {
    // The inner scope ends the child before the checks below and before its device root is
    // deleted.
    CGameWindow game(row.window);
    // Also true for kNone, where no child is started.
    ASSERT_TRUE(game.Started());
    EXPECT_EQ(Call(row), row.result);
    // A game that was asked to close and did has ended.
    if (row.window == CGameWindow::kClosing) {
      // Waits up to 500 * 10 ms, about five seconds, and also requires the child to exit with
      // status 0.
      EXPECT_TRUE(game.Ended());
    }
  }
  PlatformSetMessageBoxObserver(nullptr);
  if (row.message) {
    // An assertion and not an expectation, since the lines below index the first entry.
    ASSERT_EQ(g_shown.size(), 1u);
    EXPECT_EQ(WideToUtf8(g_shown[0].text), WideToUtf8(row.message));
    EXPECT_EQ(WideToUtf8(g_shown[0].caption), "Warning");
    EXPECT_EQ(g_shown[0].type, (UINT)MB_OKCANCEL);
  } else {
    // The streamed text is evaluated only on failure, when there is an entry to read.
    EXPECT_TRUE(g_shown.empty()) << WideToUtf8(g_shown[0].text);
  }
  // Only a removal that goes on clears the family's data; a cancelled one
  // has lost nothing.
  const bool cleared = row.hook == kUninstallInit && row.result == 0;
  EXPECT_EQ(fs::exists(data), !cleared);
  fs::remove_all(root);
}

INSTANTIATE_TEST_SUITE_P(Table, HooksTest, ::testing::ValuesIn(kRows),
                         [](const ::testing::TestParamInfo<Row>& info) { return std::string(info.param.name); });

}  // namespace
