// Bomber's bomb holder (widget 350): three last-in-first-out stacks of
// bombs (Crossfire; both Dynamites; Fatman) drawn over "BarBomb" with their
// counts. A pen-down on a stack picks its top bomb: the holder keeps it as
// the held bomb, captures the pen and sends GM_BOMB_PICKED to the main
// window. The screen drops it by taking it (TakeHeldBomb) on the pen-up;
// whatever is not taken comes back onto its stack, so no bomb is lost and
// the pen is never left captured.
#pragma once

#include <vector>

#include "game/widgets/Bomb.h"
#include "game/widgets/BoardWidget.h"
#include "platform/types.h"

// To the main window: WPARAM the picked bomb (the holder keeps it until
// the screen takes it), or 0 when the tap found an empty stack.
constexpr UINT GM_BOMB_PICKED = 11024;

constexpr int BOMB_STACKS = 3;
// The canvas place of the holder on the Bomber screen.
constexpr int BOMB_BAR_X = 17;
constexpr int BOMB_BAR_Y = 282;
constexpr int BOMB_BAR_WIDTH = 101;
constexpr int BOMB_BAR_HEIGHT = 35;

class CBombBar : public CBoardWidget {
 public:
  CBombBar(int x, int y, int width, int height);
  // Deletes the bombs on the stacks and a held one.
  ~CBombBar() override;

  // Onto the stack of the bomb's kind; false (not taken) for another kind.
  bool PushBomb(CBomb* bomb);
  // Onto that stack whatever the kind.
  void PushCrossfire(CBomb* bomb);
  void PushDynamite(CBomb* bomb);
  void PushFatman(CBomb* bomb);
  // Every Dynamite on the stack: kind 1 when horizontal, else kind 2.
  void SetDynamiteKind(bool horizontal);
  // Bombs on the stacks (a held bomb is not counted).
  int GetBombTotal() const { return nBombTotal; }
  // Bombs on stack 0 to 2; 0 for another stack.
  int GetStackCount(int stack) const;

  // The bomb picked and not yet dropped, or null.
  CBomb* GetHeldBomb() const { return pHeld; }
  // The drop: the caller owns the held bomb from now on (it explodes it or
  // pushes it back) and the pen capture ends. Null when none is held.
  CBomb* TakeHeldBomb();
  // Puts a held bomb back onto its stack and ends the capture; the screen
  // calls it when it is hidden or loses the focus. False when none is held.
  bool HandBackHeldBomb();

  int Draw(CDrawSurface* surface) override;
  // The three counts, right-aligned at the bottom of each stack.
  void DrawBombCounts(CDrawSurface* surface);
  LRESULT OnMessage(CApplication* app, CScreen* screen, UINT message, WPARAM wParam, LPARAM lParam, uint16_t* code,
                    uint32_t* consumed) override;

 private:
  // The stacks' pictures in one state each: highlighted under the point
  // when highlight is set, else normal; empty stacks are not drawn.
  void DrawStackItems(CDrawSurface* surface, const POINT* highlight);
  void Pick(CApplication* app, POINT at);
  // True when the screen left the bomb and it went back.
  bool Drop(CScreen* screen, WPARAM wParam, LPARAM lParam);
  void EndCapture();

  std::vector<CBomb*> stacks[BOMB_STACKS];
  int nBombTotal;
  CBomb* pHeld;
  CApplication* pCaptureApp;
};
