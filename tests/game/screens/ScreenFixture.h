// A Classic game in the application state without a window: the kit, the
// model with a recording painter, the Classic screen attached to it, and a
// settings file in a fresh device folder.
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "../model/ModelFixture.h"
#include "framework/ui/Delivery.h"
#include "framework/ui/Messages.h"
#include "game/app/AppState.h"
#include "game/kits/GameType.h"
#include "game/model/MoveRecord.h"
#include "game/screens/ClassicScreen.h"
#include "game/widgets/NextBar.h"
#include "menus/MenuScreens.h"
#include "online/OnlineScreens.h"
#include "platform/device.h"
#include "platform/random.h"

// Keeps its state in process-wide places: g_appState, the current kit, the game model and the
// board painter. SetUp fills them and TearDown empties them again, so a derived fixture must call
// both. The model and screen members are null until StartGame.
class ScreenTest : public ::testing::Test {
 protected:
  void SetUp() override {
    PlatformClockUseVirtual(TRUE);
    // A fixed seed makes the balls dealt by a new game the same on every run.
    srand(3);
    RegisterMenuScreens();
    RegisterOnlineScreens();
    // The process id and test name keep tests that run at the same time out of each other's
    // folders.
    root =
        std::filesystem::temp_directory_path() / ("kolva-screens-" + std::to_string(::getpid()) + "-" +
                                                  ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::remove_all(root);
    // The folder must exist under the device root, because the settings file is told to live in
    // \Kolva there.
    std::filesystem::create_directories(root / "Kolva");
    ASSERT_TRUE(PlatformSetDeviceRoot(root.c_str()));
    g_appState.settingsFile.SetFolder(u"\\Kolva");
    CBoardGeometry& geometry = g_appState.boardGeometry;
    geometry.SetBoardRectOf(GAME_CLASSIC);
    geometry.SetCellSize(23);
    geometry.SetColumns(9);
    geometry.SetRows(9);
    SetBoardPainter(&painter);
    g_appState.ReplaceKit(new CClassicKit());
  }
  void TearDown() override {
    // Screens are deleted before the model and kit they were made from. The painter is
    // unregistered as well, since it is a member and dies with the fixture.
    g_appState.gameOver.Delete();
    g_appState.mainMenu.Delete();
    g_appState.optionsClassic.Delete();
    g_appState.levelChooser.Delete();
    g_appState.onlineMode.Delete();
    g_appState.gameScreen.Delete();
    delete GetGameModel();
    SetGameModel(nullptr);
    g_appState.ReplaceKit(nullptr);
    SetBoardPainter(nullptr);
    std::filesystem::remove_all(root);
  }

  // A new model of the type and a Classic screen for it, with a new game.
  void StartGame(int type = GAME_CLASSIC) {
    delete GetGameModel();
    SetGameModel(GetCurrentKit()->CreateModel());
    model = GetGameModel();
    // The type has to be set before the screen is created, because the screen's widgets depend on
    // it. The model then gets the screen's view before BeginGame starts play.
    model->SetGameType(type);
    // The cast holds because SetUp installs a Classic kit, whatever game type is asked for.
    screen = static_cast<CClassicScreen*>(g_appState.gameScreen.Replace(GetCurrentKit()->CreateScreen()));
    ASSERT_NE(screen, nullptr);
    model->SetGameScreen(screen->GetView());
    screen->BeginGame();
  }

  // The window handle is null, so messages reach the screen directly and not through a queue. The
  // handled flag starts at 0 and is passed out only when asked for.
  LRESULT Send(UINT message, WPARAM wParam, LPARAM lParam = 0, BOOL* handledOut = nullptr) {
    BOOL handled = 0;
    LRESULT result = screen->OnMessage(nullptr, message, wParam, lParam, &handled);
    if (handledOut) *handledOut = handled;
    return result;
  }
  BOOL Tap(int cell) {
    BOOL handled = 0;
    Send(UIM_NOTIFY, NotifyParam(UIN_TAPPED, 5000 + cell), 0, &handled);
    return handled;
  }
  void Click(int id) { Send(UIM_NOTIFY, NotifyParam(UIN_CLICKED, id)); }

  CBallQueue& Queue() { return *screen->GetView()->GetNextBalls(); }
  // Replaces slot i with a ball of the given colour bound for the given cell, which makes the next
  // placement predictable.
  void SetQueue(int i, int colour, int cell) {
    CQueuedBall* q = new CQueuedBall();
    q->SetPiece(new CBall(colour));
    q->SetCell(cell);
    Queue().SetQueuedBall(q, i);
  }
  // One character per cell, row by row, in the same digits and dots as the test boards, so two
  // boards can be compared as strings.
  std::string Board() {
    std::string s;
    for (int cell = 0; cell < 81; ++cell) {
      CBall* piece = model->GetPiece(cell);
      s += !piece ? '.' : char('0' + piece->GetColour());
    }
    return s;
  }
  // Writes colour@cell for each slot and a dash for an empty one; the queue 2, 3, 4 for cells 50,
  // 60, 70 reads "2@50 3@60 4@70 ".
  std::string QueueText() {
    std::string s;
    for (int i = 0; i < Queue().GetBallCount(); ++i) {
      CQueuedBall* q = Queue().GetQueuedBall(i);
      s += q ? std::to_string(q->GetColour()) + "@" + std::to_string(q->GetCell()) + " " : "- ";
    }
    return s;
  }

  std::filesystem::path root;
  CRecordingPainter painter;
  // Valid only until the next StartGame, which deletes the model and replaces the screen; TearDown
  // does the final cleanup.
  CGameModel* model = nullptr;
  CClassicScreen* screen = nullptr;
};
