// The help screens against the game's own menu skin, without a window: a
// game model when a test asks for one, and the audio log for the sounds.
#pragma once

#include <gtest/gtest.h>

#include "framework/skin/Skin.h"
#include "framework/ui/Delivery.h"
#include "framework/ui/Messages.h"
#include "framework/ui/Widget.h"
#include "game/app/AppState.h"
#include "game/model/GameModel.h"
#include "menus/HelpContentsScreen.h"
#include "menus/HelpGameTypesPage.h"
#include "menus/HelpTextPages.h"
#include "menus/MainMenuScreen.h"
#include "menus/MenuScreens.h"
#include "platform/audio.h"
#include "platform/resource.h"

class HelpTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { PlatformAudioSelect("null"); }

  void SetUp() override {
    RegisterMenuScreens();
    CSkin* skin = g_appState.menuSkin.Replace(new CSkin());
    ASSERT_EQ(skin->LoadFromResource(GetModuleHandleW(nullptr), 199), 1);
  }
  void TearDown() override {
    g_appState.helpContents.Delete();
    g_appState.helpGameTypes.Delete();
    g_appState.helpControls.Delete();
    g_appState.helpScoring.Delete();
    g_appState.helpOnline.Delete();
    g_appState.mainMenu.Delete();
    delete GetGameModel();
    SetGameModel(nullptr);
    g_appState.menuSkin.Delete();
  }

  // A game model of the type, as a game in play leaves it.
  CGameModel* PlayModel(int type, bool sound = false) {
    delete GetGameModel();
    auto* model = new CGameModel();
    model->SetGameType(type);
    model->SetSoundOn(sound);
    SetGameModel(model);
    return model;
  }

  static BOOL Send(CScreen* screen, UINT message, WPARAM wParam = 0, LPARAM lParam = 0) {
    BOOL handled = 0;
    screen->OnMessage(nullptr, message, wParam, lParam, &handled);
    return handled;
  }
  static BOOL Click(CScreen* screen, int id) { return Send(screen, UIM_NOTIFY, NotifyParam(UIN_CLICKED, id)); }
  static bool Enabled(CScreen* screen, int id) {
    CWidget* widget = screen->FindWidget(id);
    return widget && !widget->IsDisabled();
  }
};
