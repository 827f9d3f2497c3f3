// The one game in play and the rules every game type shares: selection,
// the free-path search, moving a ball, collecting runs of five or more,
// removing and scoring them, placing the queued balls and refilling the
// queue, a new game and purging a colour.
//
// It draws through the board painter and plays through its sound set; it
// reaches its screen only through the CGameView given to SetGameScreen.
#pragma once

#include "game/model/UndoRecord.h"
#include "platform/types.h"

class CBall;
class CBallQueue;
class CBoard;
class CDrawSurface;
class CGameView;
class CMoveRecord;
class CPlayOptions;
class CPlayerRecord;
class CQueuedBall;
class CScoreRecord;
class CSoundSet;

// Room the callers give the collection list of one clearing. Collection
// drops duplicates as it goes, so it never holds more than the 81 cells
// plus the one run being scanned.
constexpr int COLLECT_LIST_SIZE = 200;
// A path holds at most every cell of the board.
constexpr int PATH_MAX_CELLS = 81;

class CGameModel {
 public:
  // Builds the board, records and options, and the sound set of the
  // current kit when one exists.
  CGameModel();
  virtual ~CGameModel();
  CGameModel(const CGameModel&) = delete;
  CGameModel& operator=(const CGameModel&) = delete;

  // Not owned; null detaches.
  void SetGameScreen(CGameView* view) { pScreen = view; }
  CGameView* GetGameScreen() const { return pScreen; }

  void SelectBall(int cell);
  void DeselectBall(int cell);
  CBall* GetPiece(int cell) const;
  CBoard* GetBoard() const { return pBoard; }

  // Moves the piece on the selected cell to the target cell; false when it
  // cannot move (no sound) or no free path exists.
  bool MoveBall(CMoveRecord* move);
  void DrawBoard(CDrawSurface* surface);

  // A free path from the selected cell to the target cell, both included.
  // path must hold PATH_MAX_CELLS cells.
  bool FindPath(const CMoveRecord* move, int path[], int* length) const;
  // The same between two cells, both of which may be occupied; every cell
  // counts as free when the piece on either end is a joker.
  bool FindPathBetween(int from, int to, int path[], int* length) const;

  // Places the queued balls and refills the queue; false when the board
  // became full (the game is over).
  bool PlaceNextBalls();
  // Every run of five or more through the cell; list must hold
  // COLLECT_LIST_SIZE entries.
  void CollectRuns(int cell, CBall* list[], int* count) const;
  // Removes and deletes the listed pieces; entries of pieces not on the
  // board (listed twice) are cleared instead. The cell is not used.
  void RemoveBalls(int cell, CBall* list[], int count);
  void AddScore(int count);
  void NewGame();
  void PurgeColour(int colour);

  void PlayEffect(int effect);
  void PlayEffectSync(int effect);

  int CountBalls() const;
  bool CanUndo() const { return undo.CanUndo(); }
  CUndoRecord& GetUndo() { return undo; }

  void SetGameType(int type) { nGameType = type; }
  int GetGameType() const { return nGameType; }

  void SetSoundOn(bool on);
  void SetAnimationOn(bool on);
  void SetShowNextBalls(bool on);
  void SetShowNextPositions(bool on);
  bool IsSoundOn() const;
  bool IsAnimationOn() const;
  bool IsShowNextBalls() const;
  bool IsShowNextPositions() const;

  void SetScore(int score);
  int GetScore() const;
  void SetBestScore(int level, int value);
  int GetBestScore(int level) const;
  void SetChampionshipBest(int level, int value);
  int GetChampionshipBest(int level) const;
  int GetTournamentBest() const;

  void SetTournamentId(int id);
  int GetTournamentId() const;
  void SetTournamentName(const WCHAR* name);
  const WCHAR* GetTournamentName() const;

  // The slide of a ball's image along a path, cell by cell, with the step
  // effect on every pixel (0 for none). The clip is reset after each cell,
  // or after each pixel when asked. The board does not change.
  void PlaySlide(const int path[], int length, int colour, int stepEffect, bool resetClipPerPixel = false);

  // Takes back the last move: the ball goes back along a free path, the
  // balls placed after it leave the board and the queue is as it was. The
  // cell the ball went back to, or -1 when there is nothing to take back.
  int UndoMove();
  // Shows the move that gives a ball the longest stretch of its colour by
  // sliding the ball's image there and back; the board does not change.
  void ShowHint();
  // The reachable free cell that raised best for this piece, -1 when none.
  int FindBestMove(CBall* piece, int* best);
  // The longest stretch of pieces along direction 0 to 3 (row, column,
  // rising, falling diagonal) through the cell that are the same colour as
  // the piece on it; 0 for an empty cell.
  int MeasureRun(int direction, int cell) const;
  // The hint's slide of the piece's image along a free path; the pieces
  // the slide passed over are drawn again.
  void PlayHintMove(int from, int to);

 private:
  CBallQueue* Queue() const;
  void ErasePreviews();
  void DrawPreviews();
  // The queued ball that gives back the kind and colour of a placed piece.
  CQueuedBall* RestoredQueuedBall(const CBall* placed, int plannedCell) const;
  int QueueSize() const;
  void PlayIfSoundOn(int effect);
  // A free cell drawn with rand() % 81; -1 when the board is full.
  int RandomFreeCell() const;
  // The planned cell of a new queued ball at position i.
  int PlanCell(int i, bool newGame) const;
  // Puts the piece on the target cell, empties its old cell, deselects it.
  void PutPiece(CBall* piece, int from, int to);
  bool PlaceQueue(bool* removed);
  void RefillQueue(bool drawn);
  bool SearchPath(int start, int target, bool allFree, int path[], int* length) const;

  CBoard* pBoard;
  CUndoRecord undo;
  CPlayOptions* pOptions;
  CPlayerRecord* pPlayer;
  CScoreRecord* pScore;
  CSoundSet* pSoundSet;
  CGameView* pScreen;
  int nGameType;
  // A run formed while placing can empty the board; the placement then
  // finishes and places again instead of starting inside itself.
  bool bPlacing;
  bool bBoardEmptied;
};

// The one model, reached from everywhere; not owned here.
CGameModel* GetGameModel();
void SetGameModel(CGameModel* model);
