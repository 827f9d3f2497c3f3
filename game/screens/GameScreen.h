// The screen a game is played on: it turns a tap on a board cell into a
// selection or a move of the game model, keeps whether a game is in
// progress or over, and ends the game on the game-over screen. Base of the
// Classic, Bomber and Jumper screens.
#pragma once

#include "framework/ui/Screen.h"
#include "game/model/GameView.h"

class CBall;
class CGameScreen;
class CMoveRecord;
class CNextBar;

constexpr int SCREEN_GAME = 1005;
constexpr int WIDGET_GAME_BG = 1;
constexpr UINT GAME_SCREEN_LAYERS = 8;
// The main window's timer that jitters the next balls' position previews.
constexpr UINT TIMER_PREVIEW = 1;
constexpr UINT PREVIEW_PERIOD_MS = 250;

// What the model asks of the screen it is attached to; it goes through the
// screen's widgets and the application state.
class CGameScreenView : public CGameView {
 public:
  explicit CGameScreenView(CGameScreen* screen) : pOwner(screen) {}
  ~CGameScreenView() override;

  CBallQueue* GetNextBalls() override;
  void DrawNextBar(CDrawSurface* surface) override;
  void SetLabelNumber(int widgetId, int value) override;
  int FindBombCluster(int pattern, int cell, CBall** list, int* count) override;
  void StartTimer(UINT id, UINT periodMs) override;
  void StopTimer(UINT id) override;
  void SaveLastScore(int gameType) override;
  void SaveBestScores(int gameType) override;

 private:
  CGameScreen* pOwner;
};

class CGameScreen : public CScreen {
 public:
  CGameScreen();
  ~CGameScreen() override;

  // The board widgets, the model's board, then DrawOverBoard, in one
  // drawing bracket. 1.
  int Draw(CDrawSurface* surface) override;
  // Handles nothing; 0.
  LRESULT OnMessage(CApplication* app, UINT message, WPARAM wParam, LPARAM lParam, BOOL* handled) override;

  // One move of the game for the tapped cell in the move record; 1 when
  // the tap did something.
  virtual int OnCellTapped();
  // A new game: both flags set for play, the selection cleared, the
  // model's NewGame. Not redrawn.
  virtual void BeginGame();
  // Bomber's cluster search; -1 and nothing added here.
  virtual int FindBombCluster(int pattern, int cell, CBall** list, int* count);
  virtual BYTE IsGameActive() const { return bGameActive; }
  virtual BYTE IsGameOver() const { return bGameOver; }
  virtual void SetGameActive(BYTE active) { bGameActive = active; }

  void ApplyLevel(int level) { nLevel = level; }
  int GetLevel() const { return nLevel; }
  CMoveRecord* GetMove() const { return pMove; }
  // What SetGameScreen of the model takes.
  CGameView* GetView() { return &view; }
  CNextBar* GetNextBar() const;

  // The end of the game: effect, flags, games played, the game-over screen
  // made and shown, best scores saved.
  void EndGame();

 protected:
  // The skin's game background (layer 0), then the 81 tap areas over the
  // board cells (ids 5000 + cell), layer 1.
  void AddBoardWidgets();
  // The kit's next-balls bar showing three balls.
  void AddNextBar(UINT layer);
  // The screen's font file from the install's Res folder, removed again
  // with the screen.
  void AddScreenFont(const WCHAR* fileName);
  // What Draw puts over the board before the drawing bracket closes.
  virtual void DrawOverBoard(CDrawSurface* surface);
  // The Undo button: it goes off, the selection is dropped, the model's
  // last move undone and the screen redrawn.
  void UndoLastMove();
  // The Hint button: its effect, and the hint while a game is in play.
  void ShowHintIfActive();
  // A new game from the right button, redrawn.
  void RestartGame(BOOL* handled);
  // UIM_NOTIFY with UIN_TAPPED: the move for the cell, then queued input
  // dropped; true when it was a cell's tap.
  bool HandleCellTap(WPARAM wParam, BOOL* handled);
  // WM_TIMER: one jitter step of the previews, or the timers stopped while
  // the game window is not in front.
  void StepPreviews(BOOL* handled);
  void StartPreviewTimer();
  void StopPreviewTimer();
  // The whole screen on the application's surface.
  void Redraw();
  void PlayIfSoundOn(int effect);

  CMoveRecord* pMove;
  BYTE bGameActive;
  BYTE bGameOver;
  int nLevel;

 private:
  void AddCellWidgets();

  CGameScreenView view;
  WCHAR szFontPath[260];
  bool bFontAdded;
};

// The game screen in the application state, or null.
CGameScreen* GetCurrentGameScreen();
