// Taking back the last move: the queue as it was before the move, the balls
// placed after it off the board, and the moved ball back along a free path.
#include "game/board/BoardPainter.h"
#include "game/kits/GameKit.h"
#include "game/model/Ball.h"
#include "game/model/BallQueue.h"
#include "game/model/Board.h"
#include "game/model/GameModel.h"
#include "game/model/GameView.h"
#include "game/model/QueuedBall.h"
#include "game/sound/SoundEffects.h"
#include "platform/time.h"

namespace {
constexpr DWORD RESTORED_POSITION_MS = 50;
constexpr int JUMP_FRAMES = 3;

CDrawSurface* PainterSurface() {
  CBoardPainter* painter = GetBoardPainter();
  return painter ? painter->GetSurface() : nullptr;
}
}  // namespace

// Unlike DrawPreviews this ignores the show-positions option, so marks drawn before the option was
// switched off go too.
void CGameModel::ErasePreviews() {
  CBallQueue* queue = Queue();
  CDrawSurface* surface = PainterSurface();
  for (int i = 0; queue && i < queue->GetBallCount(); ++i)
    if (CQueuedBall* queued = queue->GetQueuedBall(i)) queued->ErasePreview(surface);
}

void CGameModel::DrawPreviews() {
  if (!IsShowNextPositions()) return;
  CBallQueue* queue = Queue();
  CDrawSurface* surface = PainterSurface();
  for (int i = 0; queue && i < queue->GetBallCount(); ++i)
    if (CQueuedBall* queued = queue->GetQueuedBall(i)) queued->DrawPreview(surface);
}

// Builds a queued ball equal to the placed one but aimed at its planned cell. The caller owns the
// result. A piece that cannot move comes back as a black ball and a jumping one as a joker; other
// pieces keep the kind the kit created.
CQueuedBall* CGameModel::RestoredQueuedBall(const CBall* placed, int plannedCell) const {
  CGameKit* kit = GetCurrentKit();
  CQueuedBall* queued = kit ? kit->CreateQueuedBall() : new CQueuedBall();
  if (!queued) return nullptr;
  if (!placed->CanMove())
    queued->SetPiece(new CBlackBall());
  else if (placed->IsJumping())
    queued->SetPiece(new CJumpingBall());
  // The kind must be settled before this, as SetPiece deletes the piece that would hold the copied
  // values. CopyFrom also copies the cell where the ball landed, so the planned cell is set
  // afterwards: planned 12 but placed on 30 gives 12 again.
  queued->CopyFrom(placed);
  queued->SetCell(plannedCell);
  return queued;
}

int CGameModel::UndoMove() {
  if (!undo.CanUndo()) return NO_CELL;
  // Clears just the flag, so the cells can still be read below. The record is spent even when the
  // checks that follow refuse the undo.
  undo.ClearUndo();
  const int from = undo.GetFrom();
  const int to = undo.GetTo();
  CBall* moved = GetPiece(to);
  if (!moved || !pBoard->IsOnBoard(from) || GetPiece(from)) return NO_CELL;

  CDrawSurface* surface = PainterSurface();
  ErasePreviews();

  CBallQueue* queue = Queue();
  const int positions = queue ? queue->GetBallCount() : 0;
  // The queue is restored in a first pass because it reads colour and kind from the placed balls,
  // which the second pass deletes.
  for (int i = 0; i < positions; ++i) {
    const CBall* placed = GetPiece(undo.GetPlaced(i));
    if (!placed) continue;
    CQueuedBall* queued = RestoredQueuedBall(placed, undo.GetPlanned(i));
    // The queue takes ownership when it accepts the ball; a refused one is still ours to delete.
    if (queued && !queue->SetQueuedBall(queued, i)) delete queued;
    if (IsShowNextBalls() && pScreen) pScreen->DrawNextBar(surface);
    Sleep(RESTORED_POSITION_MS);
  }
  for (int i = 0; i < positions; ++i) {
    const int cell = undo.GetPlaced(i);
    CBall* placed = GetPiece(cell);
    // The moved ball never counts as placed, whatever the record says.
    if (!placed || placed == moved) continue;
    placed->Erase(surface);
    delete placed;
    *pBoard->GetCell(cell) = nullptr;
  }

  CBoardPainter* painter = GetBoardPainter();
  if (moved->IsJumping()) {
    moved->Erase(surface);
    PutPiece(moved, to, from);
    PlayIfSoundOn(EFFECT_JUMP);
    for (int k = 0; k < 2; ++k) {
      PlayIfSoundOn(EFFECT_JUMP);
      if (painter) painter->PlayJumpAnimation(surface, from, JUMP_FRAMES);
    }
    return from;
  }
  if (!IsAnimationOn()) {
    moved->Erase(surface);
    PutPiece(moved, to, from);
    moved->Draw(surface);
    DrawPreviews();
    return from;
  }
  int path[PATH_MAX_CELLS];
  int length = 0;
  // The search runs after the placed balls have left the board, so they cannot block the way. It
  // goes from the start cell to the target, so the cells are reversed for the slide back: with
  // length 3, back[0] is path[2] and back[2] is path[0].
  if (FindPathBetween(from, to, path, &length)) {
    int back[PATH_MAX_CELLS];
    for (int k = 0; k < length; ++k) back[k] = path[length - 1 - k];
    PlaySlide(back, length, moved->GetColour(), EFFECT_UNDO_STEP, true);
  } else {
    moved->Erase(surface);
  }
  PutPiece(moved, to, from);
  // With a length of 0 there was no slide to show the ball, so it is drawn at its start cell here.
  if (!length) moved->Draw(surface);
  DrawPreviews();
  return from;
}
