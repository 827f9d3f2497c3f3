// Moving a ball: the jump of a joker, the plain move without animation, the
// slide along the path; and the removal of the balls of a clearing.
#include "game/board/BoardPainter.h"
#include "game/kits/GameType.h"
#include "game/model/Ball.h"
#include "game/model/BallQueue.h"
#include "game/model/Board.h"
#include "game/model/GameModel.h"
#include "game/model/MoveRecord.h"
#include "game/model/QueuedBall.h"
#include "game/sound/SoundEffects.h"
#include "platform/time.h"

namespace {
constexpr int JUMP_FRAMES = 3;
constexpr int EXPLOSION_ROTATION = 1;
constexpr int EXPLOSION_DURATION = 2000;
constexpr DWORD SLIDE_PIXEL_MS = 5;
constexpr DWORD BEFORE_REMOVAL_MS = 200;
constexpr DWORD ERASE_BALL_MS = 100;
}  // namespace

// Both cells must be on the board and must differ: the source is emptied after the target is
// filled, so equal cells would drop the piece from the board.
void CGameModel::PutPiece(CBall* piece, int from, int to) {
  *pBoard->GetCell(to) = piece;
  *pBoard->GetCell(from) = nullptr;
  piece->SetSelected(false);
  piece->SetCell(to);
}

// Every refusal comes before the first change, so on false the board, the previews and the undo
// record are as they were. On true the piece stands on its new cell; collecting runs is left to
// the caller.
bool CGameModel::MoveBall(CMoveRecord* move) {
  if (!move) return false;
  const int from = move->GetSelected();
  const int to = move->GetTarget();
  CBall* piece = GetPiece(from);
  if (!piece || !piece->CanMove()) return false;
  // A piece is never put over another.
  if (!pBoard->IsOnBoard(to) || GetPiece(to)) return false;
  int path[PATH_MAX_CELLS];
  int length = 0;
  if (!FindPath(move, path, &length)) {
    PlayIfSoundOn(EFFECT_NO_PATH);
    return false;
  }

  CBoardPainter* painter = GetBoardPainter();
  CDrawSurface* surface = painter ? painter->GetSurface() : nullptr;
  CBallQueue* queue = Queue();
  // The marks go before the ball is painted at its new place: the target may be a planned cell,
  // and erasing it later would paint over the ball.
  for (int i = 0; queue && i < queue->GetBallCount(); ++i)
    if (CQueuedBall* queued = queue->GetQueuedBall(i)) queued->ErasePreview(surface);

  undo.SetMovedColour(piece->GetColour());
  undo.SetTo(to);
  undo.SetFrom(from);
  for (int i = 0; queue && i < queue->GetBallCount(); ++i) {
    CQueuedBall* queued = queue->GetQueuedBall(i);
    undo.SetPlanned(i, queued ? queued->GetCell() : NO_CELL);
  }
  // This also resets the placed cells to -1 and marks a placement as due, which lets the next
  // PlaceNextBalls keep the record.
  undo.SetUndo();

  // Tested before the animation option, so a jump is animated even with animation off. The path
  // found above is not used here.
  if (piece->IsJumping()) {
    piece->Erase(surface);
    PutPiece(piece, from, to);
    PlayIfSoundOn(EFFECT_JUMP);
    for (int k = 0; k < 2; ++k) {
      PlayIfSoundOn(EFFECT_JUMP);
      if (painter) painter->PlayJumpAnimation(surface, to, JUMP_FRAMES);
    }
    return true;
  }
  if (!IsAnimationOn()) {
    piece->Erase(surface);
    PutPiece(piece, from, to);
    piece->Draw(surface);
    return true;
  }
  // The slide needs only the path and the colour and ends with the ball's image on the target, so
  // the board is updated afterwards without another Draw.
  PlaySlide(path, length, piece->GetColour(), EFFECT_STEP);
  PutPiece(piece, from, to);
  return true;
}

void CGameModel::PlaySlide(const int path[], int length, int colour, int stepEffect, bool resetClipPerPixel) {
  CBoardPainter* painter = GetBoardPainter();
  if (!painter || !path) return;
  CDrawSurface* surface = painter->GetSurface();
  const int size = painter->GetCellSize();
  for (int k = 1; k < length; ++k) {
    POINT at = painter->CellTopLeft(path[k - 1]);
    // Cells that follow each other in the path must be neighbours. A step of +BOARD_COLUMNS gives
    // dx 0 and dy 1, one row down; a step of -1 gives dx -1 and dy 0, one column left.
    const int step = path[k] - path[k - 1];
    // Truncating division and remainder: each is -1, 0 or +1.
    const int dx = step % BOARD_COLUMNS;
    const int dy = step / BOARD_COLUMNS;
    for (int pixel = 0; pixel < size; ++pixel) {
      if (stepEffect) PlayIfSoundOn(stepEffect);
      at.x += dx;
      at.y += dy;
      painter->SetClip(surface, at.x - 1, at.y - 1, size + 2, size + 2);
      painter->BeginDraw(surface);
      painter->DrawBoardPatch(surface, at.x, at.y, at.x + size, at.y + size);
      painter->DrawBallAt(surface, colour, false, at.x, at.y, false);
      painter->EndDraw(surface);
      if (resetClipPerPixel) painter->ResetClip(surface);
      Sleep(SLIDE_PIXEL_MS);
    }
    painter->ResetClip(surface);
  }
}

void CGameModel::RemoveBalls(int, CBall* list[], int count) {
  if (!list || count < 0) return;
  Sleep(BEFORE_REMOVAL_MS);
  const bool animation = IsAnimationOn();
  PlayIfSoundOn(animation ? EFFECT_REMOVE : EFFECT_REMOVE_QUIET);
  CBoardPainter* painter = GetBoardPainter();
  CDrawSurface* surface = painter ? painter->GetSurface() : nullptr;
  if (animation && painter) {
    if (nGameType == GAME_BOMBER || nGameType == GAME_JUMPER)
      painter->PlayExplosion(surface, list, count, painter->GetCellSize() + 5, EXPLOSION_ROTATION,
                             EXPLOSION_DURATION);
    else
      painter->PlayVanish(surface, list, count, 0, 0);
  }
  for (int k = 0; k < count; ++k) {
    CBall* piece = list[k];
    if (!piece) continue;
    CBall** slot = pBoard->GetCell(piece->GetCell());
    // Listed twice (the cluster search may do that) or not on the board:
    // the board no longer holds it at its cell, so it is not deleted here.
    if (!slot || *slot != piece) {
      list[k] = nullptr;
      continue;
    }
    if (!animation) {
      piece->Erase(surface);
      Sleep(ERASE_BALL_MS);
    }
    *slot = nullptr;
  }
  // Deleting waits until the whole list is walked. A ball listed at 0 and 3 is read again at 3,
  // where its slot is already null; that entry becomes null and the ball is deleted once.
  for (int k = 0; k < count; ++k) delete list[k];
  // The record keeps cells and a colour but not the removed balls, so it cannot bring them back.
  undo.ClearUndo();
  if (CountBalls() == 0) {
    if (bPlacing)
      bBoardEmptied = true;
    else
      PlaceNextBalls();
  }
}
