// The board screen of Jumper: a play timer allows a fixed number of seconds
// per move and places the next balls when it runs out; after every clearing
// move the score table sets the period, the colours in play and the size of
// the next-balls bar. A pause button stops the timer and blocks moves, and
// a selected joker bounces on its cell.
#pragma once

#include "game/jumper/PlayCountdown.h"
#include "game/screens/GameScreen.h"
#include "platform/types.h"

constexpr int WIDGET_PAUSE = 312;
constexpr int WIDGET_COUNTDOWN = 311;

// The main window's timers of this screen besides the bounce (3).
constexpr UINT TIMER_PREVIEW_JUMPER = 2;
constexpr UINT TIMER_PLAY = 4;
constexpr UINT PLAY_TICK_MS = 1000;

class CJumperScreen : public CGameScreen {
 public:
  explicit CJumperScreen(int level);

  // Undo follows CanUndo and is off while paused; the widgets, the board
  // and the level indicator. 1.
  int Draw(CDrawSurface* surface) override;
  LRESULT OnMessage(CApplication* app, UINT message, WPARAM wParam, LPARAM lParam, BOOL* handled) override;
  int OnCellTapped() override;
  // A new game also stops the bounce of a joker that was selected.
  void BeginGame() override;

  // The score table for the current score, then the whole screen redrawn.
  void UpdateJumperLevel();

  int GetCountdown() const { return countdown.GetCountdown(); }
  int GetPeriod() const { return countdown.GetPeriod(); }
  bool IsPaused() const;

 private:
  void AddButtons();
  void AddLabels();
  void SetCountdownLabel(int value);
  void StartPlayTimer();
  void StopPlayTimer();
  void StartJumperPreviews();
  void StopAllTimers();
  bool WindowInFront() const;
  void OnPlayTick();
  void OnBounceTick();
  void OnPauseToggled();
  void OnButton(int id);
  // Clears a selection whose ball a placement has taken off the board.
  void DropStaleSelection();
  void DrawOverBoard(CDrawSurface* surface) override;

  CPlayCountdown countdown;
};
