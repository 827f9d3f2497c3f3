// The hub of the program: start a Classic, Bomber or Jumper game, resume the
// game in progress, open the options, the scoreboard, online play and help,
// or leave. Starting over a game in progress, going online over it and
// leaving ask first with a Yes/No box. The first choice stops the title
// music. Built afresh on every visit.
#pragma once

#include "framework/ui/Screen.h"
#include "game/app/WidgetIds.h"

class CMessageScreen;

constexpr int SCREEN_MAIN_MENU = 1000;

enum : int {
  MENU_BACKGROUND = 400,
  MENU_CLASSIC = 401,
  MENU_BOMBER = 402,
  MENU_JUMPER = 403,
  MENU_ONLINE = 404,
  MENU_CLASSIC_OPTIONS = 405,
  MENU_BOMBER_OPTIONS = 406,
  MENU_JUMPER_OPTIONS = 407,
  MENU_SCOREBOARD = 408,
  MENU_OPTIONS = 409,
  MENU_RESUME = WIDGET_MAIN_MENU_RESUME,
  MENU_HELP = 411,
  MENU_EXIT = 412,
};

// The confirm boxes.
enum : int {
  BOX_EXIT = 413,
  BOX_EXIT_NO_GAME = 414,
  BOX_NEW_CLASSIC = 415,
  BOX_NEW_BOMBER = 416,
  BOX_NEW_JUMPER = 417,
  BOX_ONLINE = 418,
};

class CMainMenuScreen : public CScreen {
 public:
  CMainMenuScreen();
  // Also deletes a box still open.
  ~CMainMenuScreen() override;

  int Draw(CDrawSurface* surface) override;
  LRESULT OnMessage(CApplication* app, UINT message, WPARAM wParam, LPARAM lParam, BOOL* handled) override;

  // A new game of mode 0 Classic, 1 Bomber or 2 Jumper, made current.
  void StartGame(int mode);

  // The open confirm box, or null.
  CMessageScreen* GetBox() const { return pBox; }

 private:
  void AddButtons();
  void OnClicked(int id);
  void OpenBox(int boxId);
  void OnAnswer(int answer);
  void OpenOnlineMode();
  // The screen in a slot made current after queued input is dropped.
  void Show(CScreen* screen);

  // The box this menu opened: only its answer is acted on.
  CMessageScreen* pBox;
};
