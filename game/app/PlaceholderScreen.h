// A screen whose content is not built yet: its background and one way back
// (to the game screen when it came from there, otherwise to a new main
// menu).
#pragma once

#include "framework/ui/Screen.h"

class CPlaceholderScreen : public CScreen {
 public:
  CPlaceholderScreen(int id, const char* background, int backId, const char* back, const char* backPushed);
  ~CPlaceholderScreen() override;

  LRESULT OnMessage(CApplication* app, UINT message, WPARAM wParam, LPARAM lParam, BOOL* handled) override;

  int GetBackId() const { return nBackId; }

 private:
  void GoBack();

  int nBackId;
  CScreen* pCameFrom;
};

// Returns to a new main menu (the menu is built afresh on every visit).
void ReturnToMainMenu();
// Drops queued input, then returns to the game screen when `cameFrom` is
// it, otherwise to a new main menu.
void ReturnToGameOrMenu(CScreen* cameFrom);
