// A Bomber or Jumper screen on a headless main window with the real window
// procedure and input dispatcher, on the virtual clock: the kit, the model
// attached to the screen, a recording board painter and a canvas surface.
// Timers fire as the tests move the clock on.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>

#include "framework/ui/Messages.h"
#include "game/app/AppState.h"
#include "game/kits/GameKit.h"
#include "game/model/MoveRecord.h"
#include "game/screens/GameScreen.h"
#include "menus/MenuScreens.h"
#include "online/OnlineScreens.h"
#include "platform/input.h"
#include "platform/time.h"
#include "platform/window.h"
#include "tests/game/board/BoardFixture.h"
#include "tests/game/model/ModelFixture.h"
#include "tests/support/HeadlessAppTest.h"

template <class Kit, class Screen, int kType>
class BoardScreenTest : public HeadlessAppTest {
 protected:
  void SetUp() override {
    MakeDeviceRoot("kolva-screen-");
    if (HasFatalFailure()) return;
    RegisterMenuScreens();
    RegisterOnlineScreens();
    OpenMainWindow(u"BoardScreenTestClass");
    if (HasFatalFailure()) return;
    app_->SetSurface(canvas_.Surface());
    Drain();

    const int type = kType;
    g_appState.boardGeometry.SetBoardRectOf(type);
    g_appState.boardGeometry.SetCellSize(23);
    g_appState.boardGeometry.SetColumns(9);
    g_appState.boardGeometry.SetRows(9);
    canvas_.SetBoard(CBoardGeometry::BoardRectOf(type), 23, 9, 9);
    SetCurrentKit(&kit_);
    SetBoardPainter(&painter_);
    model_ = kit_.CreateModel();
    SetGameModel(model_);
    screen_ = static_cast<Screen*>(kit_.CreateScreen());
    ASSERT_NE(screen_, nullptr);
    g_appState.gameScreen.Replace(screen_);
    model_->SetGameScreen(screen_->GetView());
  }

  void TearDown() override {
    app_->SetCurrentScreen(nullptr);
    g_appState.gameOver.Delete();
    g_appState.gameScreen.Delete();
    delete model_;
    SetGameModel(nullptr);
    SetBoardPainter(nullptr);
    SetCurrentKit(nullptr);
    DestroyWindow(window_);
    Drain();
    app_->SetSurface(nullptr);
    g_pApplication = nullptr;
    delete app_;
    std::filesystem::remove_all(root_);
  }

  // A seeded game made current.
  void Start(unsigned seed) {
    screen_->BeginGame();
    srand(seed);
    screen_->Activate();
    Pump();
  }

  // Moves the virtual clock on in steps of 10 ms, running what falls due.
  static void Run(DWORD ms) {
    for (DWORD t = 0; t < ms; t += 10) {
      PlatformClockAdvance(10);
      Pump();
    }
  }

  // A tap on a cell, as the cell's click area reports it.
  void TapCell(int cell) {
    BOOL handled = 0;
    screen_->OnMessage(app_, UIM_NOTIFY, MAKEWPARAM(5000 + cell, UIN_TAPPED), 0, &handled);
  }
  void Notify(int id, WORD code) {
    BOOL handled = 0;
    screen_->OnMessage(app_, UIM_NOTIFY, MAKEWPARAM(id, code), 0, &handled);
  }
  void Load(const Rows& rows) { LoadBoard(*model_, rows); }

  board_fixture::BoardCanvas canvas_;
  CRecordingPainter painter_;
  Kit kit_;
  CGameModel* model_ = nullptr;
  Screen* screen_ = nullptr;
};
