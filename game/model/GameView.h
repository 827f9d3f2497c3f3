// What the game model needs of the game screen attached to it and of the
// application around that screen: the next-balls bar (widget 300) with its
// queue, the score labels (widgets 306 and 307), Bomber's cluster search,
// the main window's timers and the settings file's score records.
//
// The game screen hands the model one object of this kind (SetGameScreen).
#pragma once

#include "game/app/WidgetIds.h"
#include "platform/types.h"

class CBall;
class CBallQueue;
class CDrawSurface;

// The main window's timer that makes a selected joker bounce.
constexpr UINT TIMER_BOUNCE = 3;
constexpr UINT BOUNCE_PERIOD_MS = 200;

class CGameView {
 public:
  virtual ~CGameView();

  // The queue of the next-balls bar, null when the screen has none.
  virtual CBallQueue* GetNextBalls() = 0;
  // The next-balls bar's Draw.
  virtual void DrawNextBar(CDrawSurface* surface) = 0;
  // Sets a score label's text to the value as "%d" (not redrawn).
  virtual void SetLabelNumber(int widgetId, int value) = 0;
  // Bomber's search for cluster pattern 0 to 3 through the cell; it may add
  // pieces to the list. The other screens return -1 and add nothing.
  virtual int FindBombCluster(int pattern, int cell, CBall** list, int* count) = 0;

  // SetTimer and KillTimer on the main window, without a timer procedure.
  virtual void StartTimer(UINT id, UINT periodMs) = 0;
  virtual void StopTimer(UINT id) = 0;

  // The settings file's SaveLastScore and SaveBestScores of a game type.
  virtual void SaveLastScore(int gameType) = 0;
  virtual void SaveBestScores(int gameType) = 0;
};
