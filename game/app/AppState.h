// Everything that lives longer than one screen: the current kit, one slot
// per long-lived screen, the skins, the board geometry, the settings file,
// the login values typed for online play and the system click settings
// saved at start-up. One global instance, reached from the UI thread only.
//
// Every slot owns its object. A screen that navigates to another one asks
// the target slot for a new screen (NewScreen deletes the old object and
// makes one with the factory that the screen's library registered, see
// ScreenSlot.h) and then Activate()s it; the help contents and the common
// options are made only while their slot is empty and then reused
// (ScreenOrNew).
#pragma once

#include <string>

#include "game/app/ScreenSlot.h"
#include "game/board/BoardGeometry.h"
#include "game/settings/SettingsFile.h"
#include "platform/types.h"

class CGameKit;
class CScreen;
class CSkin;
class CSplashScreen;
class CMainMenuScreen;
class CHelpContentsScreen;
class CHelpGameTypesPage;
class CHelpControlsPage;
class CHelpScoringPage;
class CHelpOnlinePage;
class COptionsClassicScreen;
class COptionsBomberScreen;
class COptionsJumperScreen;
class COptionsCommonScreen;
class CClassicLevelScreen;
class COnlineModeScreen;
class CTournamentScreen;
class CGameOverScreen;
class CScoreboardScreen;
class CChampionshipScreen;
class CTournamentStandingsScreen;
class CTournamentNamesScreen;
class CTournamentInfoScreen;

constexpr int LOGIN_TEXT_CHARS = 50;
constexpr int INSTALL_DIR_CHARS = 128;

class CAppState {
 public:
  CAppState();
  virtual ~CAppState();

  // Deletes the kit in the slot, stores `kit` and makes it the current kit
  // (GetCurrentKit). Returns it.
  CGameKit* ReplaceKit(CGameKit* kit);

  CScreenSlot<CGameKit> kit;
  CScreenSlot<CSplashScreen> splash;
  // From here to tournamentInfo: the screen slots in the order shutdown
  // deletes them.
  CScreenSlot<CScreen> gameScreen;
  CScreenSlot<CMainMenuScreen> mainMenu;
  CScreenSlot<CHelpContentsScreen> helpContents;
  CScreenSlot<CHelpGameTypesPage> helpGameTypes;
  CScreenSlot<CHelpControlsPage> helpControls;
  CScreenSlot<CHelpScoringPage> helpScoring;
  CScreenSlot<CHelpOnlinePage> helpOnline;
  CScreenSlot<COptionsClassicScreen> optionsClassic;
  CScreenSlot<COptionsBomberScreen> optionsBomber;
  CScreenSlot<COptionsJumperScreen> optionsJumper;
  CScreenSlot<COptionsCommonScreen> optionsCommon;
  CScreenSlot<CClassicLevelScreen> levelChooser;
  CScreenSlot<COnlineModeScreen> onlineMode;
  // CChampionshipLoginScreen or CTournamentLoginScreen.
  CScreenSlot<CScreen> login;
  CScreenSlot<CTournamentScreen> tournamentList;
  CScreenSlot<CGameOverScreen> gameOver;
  CScreenSlot<CScoreboardScreen> scoreboard;
  CScreenSlot<CChampionshipScreen> championshipLists;
  CScreenSlot<CTournamentStandingsScreen> tournamentStandings;
  CScreenSlot<CTournamentNamesScreen> tournamentNames;
  CScreenSlot<CTournamentInfoScreen> tournamentInfo;

  // SKINDAT 199 (menus, options, help, online), 200, 201, 203 and 205.
  CScreenSlot<CSkin> menuSkin;
  CScreenSlot<CSkin> classicSkin;
  CScreenSlot<CSkin> bomberSkin;
  CScreenSlot<CSkin> jumperSkin;
  // The per-type skin of the running game; one of the three above, not owned.
  CSkin* pSkinInUse = nullptr;
  CScreenSlot<CSkin> keyboardSkin;

  CBoardGeometry boardGeometry;
  CSettingsFile settingsFile;

  // The top list that the game-over screen downloaded last and its level,
  // for the list screen that the slot makes next.
  std::u16string sDownloadedList;
  int nDownloadedLevel = 0;

  WCHAR szLastUserName[LOGIN_TEXT_CHARS] = {};
  WCHAR szLastPassword[LOGIN_TEXT_CHARS] = {};

  // The system's "Screen" and "Key" click values as the user set them.
  DWORD dwSavedScreenClick = 0;
  DWORD dwSavedKeyClick = 0;
  // True while the game has written 0 over them; the saved values are read
  // again only while this is false, so a second focus-in cannot save zeros.
  bool bClicksSilenced = false;
};

extern CAppState g_appState;

// The install folder from the registry, without a trailing backslash;
// empty when the registry names none.
extern WCHAR g_szInstallDir[INSTALL_DIR_CHARS];
