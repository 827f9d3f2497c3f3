/*
 * Stores a factory function pointer in the menu slots of g_appState, one MakeScreen instance per
 * screen class. No screen is constructed by this code, so it depends on neither the skin nor the
 * settings.
 */
#include "menus/MenuScreens.h"

#include "game/app/AppState.h"
#include "menus/ClassicLevelScreen.h"
#include "menus/HelpContentsScreen.h"
#include "menus/HelpGameTypesPage.h"
#include "menus/HelpTextPages.h"
#include "menus/MainMenuScreen.h"
#include "menus/OptionsBomberScreen.h"
#include "menus/OptionsClassicScreen.h"
#include "menus/OptionsCommonScreen.h"
#include "menus/OptionsJumperScreen.h"

void RegisterMenuScreens() {
  g_appState.mainMenu.SetFactory(&MakeScreen<CMainMenuScreen>);
  g_appState.helpContents.SetFactory(&MakeScreen<CHelpContentsScreen>);
  g_appState.helpGameTypes.SetFactory(&MakeScreen<CHelpGameTypesPage>);
  g_appState.helpControls.SetFactory(&MakeScreen<CHelpControlsPage>);
  g_appState.helpScoring.SetFactory(&MakeScreen<CHelpScoringPage>);
  g_appState.helpOnline.SetFactory(&MakeScreen<CHelpOnlinePage>);
  // The three game types need a class each because their constructors take no arguments: the class
  // itself carries the game type to COptionsTypeScreen.
  g_appState.optionsClassic.SetFactory(&MakeScreen<COptionsClassicScreen>);
  g_appState.optionsBomber.SetFactory(&MakeScreen<COptionsBomberScreen>);
  g_appState.optionsJumper.SetFactory(&MakeScreen<COptionsJumperScreen>);
  g_appState.optionsCommon.SetFactory(&MakeScreen<COptionsCommonScreen>);
  g_appState.levelChooser.SetFactory(&MakeScreen<CClassicLevelScreen>);
}
