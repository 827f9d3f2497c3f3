// The door to online play: Tournament opens the tournament login,
// Championship first shows a notice whose Continue opens the championship
// login and whose Cancel starts a plain Classic game; Back returns to the
// main menu.
#pragma once

#include "framework/ui/Screen.h"

class CMessageScreen;

constexpr int SCREEN_ONLINE_MODE = 1006;

enum : int {
  ONLINE_BACKGROUND = 1000,
  ONLINE_BACK = 1001,
  ONLINE_TOURNAMENT = 1002,
  ONLINE_CHAMPIONSHIP = 1003,
  ONLINE_TEXT = 1004,
};

// The championship notice and its answers.
constexpr int BOX_CHAMPIONSHIP = 12345;
constexpr int NOTICE_CONTINUE = 11;
constexpr int NOTICE_CANCEL = 12;

class COnlineModeScreen : public CScreen {
 public:
  COnlineModeScreen();
  // Also deletes a notice still open.
  ~COnlineModeScreen() override;

  int Draw(CDrawSurface* surface) override;
  LRESULT OnMessage(CApplication* app, UINT message, WPARAM wParam, LPARAM lParam, BOOL* handled) override;

  CMessageScreen* GetBox() const { return pBox; }

 private:
  void OpenNotice();
  void OnClicked(int id, LPARAM lParam);

  // The notice this screen opened: only its answer is acted on.
  CMessageScreen* pBox = nullptr;
};
