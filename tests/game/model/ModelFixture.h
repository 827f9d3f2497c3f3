// Shared by the model tests: fixture boards written as 9 strings of 9
// characters, a painter that records what is drawn, and a screen view that
// holds the queue and records labels, timers and saved scores.
#pragma once

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "game/board/BoardPainter.h"
#include "game/kits/ClassicKit.h"
#include "game/model/Ball.h"
#include "game/model/BallQueue.h"
#include "game/model/Board.h"
#include "game/model/GameModel.h"
#include "game/model/GameView.h"
#include "game/model/QueuedBall.h"
#include "game/sound/SoundSet.h"
#include "platform/time.h"

// '.' empty, '0' to '6' a plain ball of that colour, 'B' black, 'J' joker.
using Rows = std::array<const char*, 9>;

// Any other character gives null, so a mistyped letter silently becomes an empty cell.
inline CBall* PieceFor(char c) {
  if (c == 'B') return new CBlackBall();
  if (c == 'J') return new CJumpingBall();
  if (c >= '0' && c <= '6') return new CBall(c - '0');
  return nullptr;
}

// Replaces the whole board but leaves the queue, score and undo as they are. There must be nine
// strings of at least nine characters, since a missing row would be a null pointer.
inline void LoadBoard(CGameModel& model, const Rows& rows) {
  CBoard* board = model.GetBoard();
  board->Clear();
  for (int r = 0; r < 9; ++r)
    for (int c = 0; c < 9; ++c)
      if (CBall* piece = PieceFor(rows[r][c])) {
        // The position is kept twice, in the piece and by its slot, and both must agree. Row 4,
        // column 4 is cell 4 * 9 + 4 = 40.
        piece->SetCell(r * 9 + c);
        *board->GetCell(r * 9 + c) = piece;
      }
}

// A full board without any run: neighbouring cells in every direction differ.
inline char PatternColour(int cell) { return char('0' + ((cell / 9) * 2 + cell % 9) % 5); }

// A board of the pattern with the given cells left free.
inline void LoadPattern(CGameModel& model, const std::vector<int>& freeCells) {
  CBoard* board = model.GetBoard();
  board->Clear();
  for (int cell = 0; cell < 81; ++cell) {
    bool free = false;
    for (int f : freeCells) free = free || f == cell;
    if (free) continue;
    // A step right, down, down-right or down-left changes the colour number by 1, 2, 3 or 1 modulo
    // 5, so it never repeats. Cell 10 gets (1 * 2 + 1) % 5 = 3.
    CBall* piece = new CBall(PatternColour(cell) - '0');
    piece->SetCell(cell);
    *board->GetCell(cell) = piece;
  }
}

// Draws nothing. Most calls become a short text in log, such as "Ball 0 5" for colour 0 on cell 5,
// which tests compare or count.
class CRecordingPainter : public CBoardPainter {
 public:
  std::vector<std::string> log;
  // Switching this off stops the log from growing; the counters below go on.
  bool logging = true;
  // Cells the painter has seen filled by placements and emptied by removals.
  std::array<bool, 81> shadow{};
  // Off by default. It governs shadow and placedOnOccupied, while placedDraws and cleared count
  // regardless.
  bool trackShadow = false;
  int placedDraws = 0;
  int cleared = 0;
  // A second draw of a ball that stays on its cell counts here too. EraseCell does not free a
  // shadow cell, so neither does a ball that moves away.
  int placedOnOccupied = 0;

  void Note(const std::string& s) {
    if (logging) log.push_back(s);
  }
  // Compares only the start of each entry, so "Erase 5" also counts "Erase 50", and "Ball" also
  // counts "BallAt".
  int Count(const std::string& prefix) const {
    int n = 0;
    for (const std::string& s : log) n += s.rfind(prefix, 0) == 0;
    return n;
  }
  void Placed(int cell) {
    ++placedDraws;
    if (!trackShadow || cell < 0 || cell >= 81) return;
    if (shadow[cell]) ++placedOnOccupied;
    shadow[cell] = true;
  }
  void Removed(CBall* const* pieces, int count) {
    for (int k = 0; k < count; ++k) {
      // A list may hold null entries, for example where a ball was listed twice.
      if (!pieces[k]) continue;
      ++cleared;
      // Needs pieces that are still alive and whose cell lies on the board, as the index is not
      // checked.
      if (trackShadow) shadow[pieces[k]->GetCell()] = false;
    }
  }

  CDrawSurface* GetSurface() override { return nullptr; }
  void BeginDraw(CDrawSurface*) override {}
  void EndDraw(CDrawSurface*) override {}
  void SetClip(CDrawSurface*, int, int, int, int) override {}
  void ResetClip(CDrawSurface*) override { Note("ResetClip"); }
  int GetCellSize() override { return 23; }
  // Cell 40 is at x = 16 + 23 * 4 = 108 and y = 50 + 23 * 4 = 142.
  POINT CellTopLeft(int cell) override { return POINT{16 + 23 * (cell % 9), 50 + 23 * (cell / 9)}; }
  void DrawBallAtCell(CDrawSurface*, int colour, int, int cell, bool selected) override {
    Note("Ball " + std::to_string(colour) + " " + std::to_string(cell) + (selected ? " sel" : ""));
    Placed(cell);
  }
  // Leaves out the position, so that tests can simply count the frames of a slide.
  void DrawBallAt(CDrawSurface*, int, bool, int, int, bool) override { Note("BallAt"); }
  // A preview is not a placement, so it does not call Placed.
  void DrawBallPreview(CDrawSurface*, int colour, int, int cell, POINT) override {
    Note("Preview " + std::to_string(colour) + " " + std::to_string(cell));
  }
  void DrawBlackBallAtCell(CDrawSurface*, int cell) override {
    Note("Black " + std::to_string(cell));
    Placed(cell);
  }
  void DrawJumpingBallAtCell(CDrawSurface*, int cell, bool) override {
    Note("Joker " + std::to_string(cell));
    Placed(cell);
  }
  void DrawBoardBackground(CDrawSurface*) override { Note("Board"); }
  void DrawBoardPatch(CDrawSurface*, int, int, int, int) override {}
  void EraseCell(CDrawSurface*, int cell) override { Note("Erase " + std::to_string(cell)); }
  void PlayJumpAnimation(CDrawSurface*, int cell, int n) override {
    Note("Jump " + std::to_string(cell) + " " + std::to_string(n));
  }
  // Only the two removal animations report removed balls. A removal that just erases its cells
  // changes neither cleared nor shadow.
  void PlayExplosion(CDrawSurface*, CBall* const* pieces, int count, int radius, int, int) override {
    Note("Explosion " + std::to_string(count) + " " + std::to_string(radius));
    Removed(pieces, count);
  }
  void PlayVanish(CDrawSurface*, CBall* const* pieces, int count, int, int) override {
    Note("Vanish " + std::to_string(count));
    Removed(pieces, count);
  }
};

class CRecordingSoundSet : public CSoundSet {
 public:
  explicit CRecordingSoundSet(std::vector<std::string>* out) : played(out) {}
  void Play(int effect) override { played->push_back(std::to_string(effect)); }
  // The prefix lets tests tell a sound played with PlaySync from one played with Play.
  void PlaySync(int effect) override { played->push_back("sync " + std::to_string(effect)); }
  // Not owned; the vector must outlive the sound set.
  std::vector<std::string>* played;
};

// Stands in for the game screen. It owns the queue that the model works on and keeps timer, save
// and next-bar calls in calls, in their order.
class CTestView : public CGameView {
 public:
  CBallQueue queue{3};
  // Stays -1 until the model first sets the label, so a missing update shows.
  int score = -1;
  int best = -1;
  std::vector<std::string> calls;

  CBallQueue* GetNextBalls() override { return &queue; }
  void DrawNextBar(CDrawSurface*) override { calls.push_back("NextBar"); }
  void SetLabelNumber(int id, int value) override {
    if (id == WIDGET_SCORE) score = value;
    if (id == WIDGET_BEST) best = value;
  }
  // Reports that there is no cluster.
  int FindBombCluster(int, int, CBall**, int*) override { return -1; }
  void StartTimer(UINT id, UINT ms) override {
    calls.push_back("StartTimer " + std::to_string(id) + " " + std::to_string(ms));
  }
  void StopTimer(UINT id) override { calls.push_back("StopTimer " + std::to_string(id)); }
  void SaveLastScore(int type) override { calls.push_back("SaveLast " + std::to_string(type)); }
  void SaveBestScores(int type) override { calls.push_back("SaveBest " + std::to_string(type)); }
};

// A sound set that records every effect the model plays, in order.
class CSoundKit : public CClassicKit {
 public:
  // Shared by the sound sets this kit creates.
  std::vector<std::string> played;
  CSoundSet* CreateSoundSet() override { return new CRecordingSoundSet(&played); }
};

class ModelTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // On the virtual clock, tests can compare elapsed times exactly.
    PlatformClockUseVirtual(TRUE);
    SetCurrentKit(&kit);
    SetBoardPainter(&painter);
    // The current kit and the painter are set first, so that both are in place when the model is
    // created.
    model = kit.CreateModel();
    model->SetGameScreen(&view);
  }
  void TearDown() override {
    // The model goes first, while the kit, painter and view it may use still exist.
    delete model;
    SetBoardPainter(nullptr);
    SetCurrentKit(nullptr);
  }
  // Queued ball i: a plain ball of the colour planned for the cell.
  void Queue(int i, int colour, int cell) {
    CQueuedBall* q = new CQueuedBall();
    // Gives the ball a known colour, so that the test does not depend on a random draw.
    q->SetPiece(new CBall(colour));
    q->SetCell(cell);
    view.queue.SetQueuedBall(q, i);
  }
  std::vector<int> Cells(CBall* const* list, int count) {
    std::vector<int> cells;
    // A null entry becomes -1 instead of being dropped, so positions still match the list.
    for (int k = 0; k < count; ++k) cells.push_back(list[k] ? list[k]->GetCell() : -1);
    return cells;
  }

  CSoundKit kit;
  CRecordingPainter painter;
  CTestView view;
  CGameModel* model = nullptr;
};
