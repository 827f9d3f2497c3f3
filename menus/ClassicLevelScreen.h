// The Classic level chooser of championship games: Beginner, Advanced or
// Expert on the Classic options' background. Accept goes back to the same
// championship game when nothing changed, else starts a new one at the
// chosen level; Cancel goes back where the screen came from (the main menu
// after a login).
#pragma once

#include "framework/ui/Screen.h"

constexpr int SCREEN_CLASSIC_LEVEL = 1009;

enum : int {
  LEVEL_CHOOSER_BACKGROUND = 1500,
  LEVEL_CHOOSER_ACCEPT = 1501,
  LEVEL_CHOOSER_CANCEL = 1502,
  LEVEL_CHOOSER_BEGINNER = 1503,  // Advanced and Expert follow
};

class CClassicLevelScreen : public CScreen {
 public:
  CClassicLevelScreen();
  ~CClassicLevelScreen() override;

  int Draw(CDrawSurface* surface) override;
  LRESULT OnMessage(CApplication* app, UINT message, WPARAM wParam, LPARAM lParam, BOOL* handled) override;

  // The chosen level, for the code that starts the championship game.
  int GetLevel() const { return nLevel; }

 private:
  bool CameFromLogin() const;
  // The running championship game goes on as it is.
  bool KeepsRunningGame() const;
  void OnToggled(int id);
  void Accept();
  void Cancel();

  int nLevel;
  int nLevelAtEntry;
  CScreen* pCameFrom;
};
