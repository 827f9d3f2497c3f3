// The board screen of Bomber: after each move it looks for the four cluster
// shapes, which are cleared with the runs and win bombs while the holder
// has room; bombs are dragged from the holder onto an empty cell, where they
// explode. The Dynamite orientation controls turn the Dynamites held.
#pragma once

#include "game/bomber/BombStock.h"
#include "game/screens/GameScreen.h"
#include "platform/types.h"

class CBomb;
class CBombBar;
class CStateImage;

constexpr int WIDGET_BOMB_BAR = 350;
constexpr int WIDGET_ROTATE_INDICATOR = 351;
constexpr int WIDGET_ROTATE_BUTTON = 352;
constexpr int WIDGET_ROTATE_HOTSPOT = 353;

class CBomberScreen : public CGameScreen {
 public:
  explicit CBomberScreen(int level);

  // Undo follows CanUndo; the widgets, the board and the level indicator. 1.
  int Draw(CDrawSurface* surface) override;
  LRESULT OnMessage(CApplication* app, UINT message, WPARAM wParam, LPARAM lParam, BOOL* handled) override;
  int OnCellTapped() override;
  int FindBombCluster(int pattern, int cell, CBall** list, int* count) override;

  // False, with nothing changed, when the cell is off the board or holds a
  // piece.
  bool ExplodeBomb(int cell, int kind);
  // A new bomb on the holder's stack of the pattern's kind; Dynamites are
  // turned as the orientation indicator shows.
  void AddBomb(int kind);
  CBomb* GetHeldBomb() const { return pHeldBomb; }
  void ShowRotateControls(bool show);

 private:
  // The holder as the cluster search sees it.
  class CHolderStock : public CBombStock {
   public:
    explicit CHolderStock(CBomberScreen* screen) : pScreen(screen) {}
    int GetBombTotal() override;
    void AddBomb(int kind) override { pScreen->AddBomb(kind); }

   private:
    CBomberScreen* pScreen;
  };

  void AddButtons();
  void AddLabels();
  void AddRotateControls();
  CBombBar* GetBombBar() const;
  CStateImage* GetIndicator() const;
  void OnNotify(WPARAM wParam, BOOL* handled);
  void OnButton(int id);
  void OnBombPicked(CBomb* bomb);
  void OnBombDragged(LPARAM lParam);
  void OnBombDropped(LPARAM lParam);
  void TurnDynamites();
  void DrawWidgetNow(CWidget* widget);
  void DrawOverBoard(CDrawSurface* surface) override;

  // The bomb being dragged; the holder keeps it until the pen-up takes it.
  CBomb* pHeldBomb;
  CHolderStock stock;
};
