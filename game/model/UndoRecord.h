// The last move, as the undo needs it: where the ball went, and where each
// queued ball was planned and placed.
#pragma once

#include "game/model/BallQueue.h"

class CUndoRecord {
 public:
  CUndoRecord();
  virtual ~CUndoRecord() = default;

  void ClearUndo() { bCanUndo = false; }
  void SetUndo() { bCanUndo = true; }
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
  int nMovedColour;
  int nFrom;
  int nTo;
};
