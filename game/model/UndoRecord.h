// The last move, as the undo needs it: where the ball went, and where each
// queued ball was planned and placed.
#pragma once

#include "game/model/BallQueue.h"

class CUndoRecord {
 public:
  CUndoRecord();
  virtual ~CUndoRecord() = default;

  void ClearUndo() { bCanUndo = false; }
  // A move was recorded; the next placement is the one that follows it.
  // Positions not placed again keep -1, so an undo never takes an older
  // placement's ball off the board.
  void SetUndo() {
    bCanUndo = true;
    bPlacementDue = true;
    for (int& cell : anPlaced) cell = -1;
  }
  // Whether the placement starting now is the one after the recorded move;
  // any later placement (timed, or one the player did not make) is not.
  bool TakePlacement() {
    const bool due = bPlacementDue;
    bPlacementDue = false;
    return due;
  }
  bool CanUndo() const { return bCanUndo; }

  // Indexes outside the queue are ignored (getters give -1).
  void SetPlanned(int i, int cell);
  int GetPlanned(int i) const;
  void SetPlaced(int i, int cell);
  int GetPlaced(int i) const;
  void SetFrom(int cell) { nFrom = cell; }
  int GetFrom() const { return nFrom; }
  void SetTo(int cell) { nTo = cell; }
  int GetTo() const { return nTo; }
  void SetMovedColour(int colour) { nMovedColour = colour; }

 private:
  int anPlanned[MAX_QUEUED_BALLS];
  int anPlaced[MAX_QUEUED_BALLS];
  bool bCanUndo;
  bool bPlacementDue = false;
  int nMovedColour;
  int nFrom;
  int nTo;
};
