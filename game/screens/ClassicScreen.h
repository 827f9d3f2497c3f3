// The board screen of Classic, championship and tournament games: the board
// with its tap areas, the next-balls bar, the Undo, Hint, Options and Menu
// buttons (and Tournament info in a tournament), and the score labels.
#pragma once

#include "game/app/WidgetIds.h"
#include "game/screens/GameScreen.h"
#include "platform/types.h"

class CClassicScreen : public CGameScreen {
 public:
  explicit CClassicScreen(int level);
  // The Undo button follows CanUndo in a Classic game; then the widgets and
  // the board. 1.
  int Draw(CDrawSurface* surface) override;
  LRESULT OnMessage(CApplication* app, UINT message, WPARAM wParam, LPARAM lParam, BOOL* handled) override;
  int OnCellTapped() override;

 private:
  void AddButtons(int gameType);
  void AddScoreLabels(int gameType);
  void OnButton(int id);
  void OpenOptions();
};
