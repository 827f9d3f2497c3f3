/*
 * Keeps a planned and a placed cell for each queue position. Both start at -1, the same value the
 * getters give for an index outside the queue, so callers can loop without a range check.
 */
#include "game/model/UndoRecord.h"

namespace {
bool InQueue(int i) { return i >= 0 && i < MAX_QUEUED_BALLS; }
}  // namespace

CUndoRecord::CUndoRecord() : bCanUndo(false), nMovedColour(0), nFrom(-1), nTo(-1) {
  for (int i = 0; i < MAX_QUEUED_BALLS; ++i) anPlanned[i] = anPlaced[i] = -1;
}

void CUndoRecord::SetPlanned(int i, int cell) {
  if (InQueue(i)) anPlanned[i] = cell;
}

int CUndoRecord::GetPlanned(int i) const { return InQueue(i) ? anPlanned[i] : -1; }

void CUndoRecord::SetPlaced(int i, int cell) {
  if (InQueue(i)) anPlaced[i] = cell;
}

int CUndoRecord::GetPlaced(int i) const { return InQueue(i) ? anPlaced[i] : -1; }
