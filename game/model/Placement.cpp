// A new game, the placement of the queued balls after a move that cleared
// nothing, and the refill of the queue with new balls and planned cells.
#include "game/board/BoardPainter.h"
#include "game/kits/GameKit.h"
#include "game/kits/GameType.h"
#include "game/model/Ball.h"
#include "game/model/BallQueue.h"
#include "game/model/Board.h"
#include "game/model/GameModel.h"
#include "game/model/GameView.h"
#include "game/model/QueuedBall.h"
#include "platform/random.h"
#include "platform/time.h"

namespace {
constexpr DWORD BEFORE_PLACING_MS = 30;
constexpr DWORD AFTER_PLACING_MS = 50;
constexpr DWORD AFTER_REFILL_MS = 50;
constexpr int BOMB_PATTERNS = 4;
constexpr int BLACK_BALL_ONE_IN = 10;
constexpr int JOKER_ONE_IN = 20;

CQueuedBall* NewQueuedBall() {
  CGameKit* kit = GetCurrentKit();
  return kit ? kit->CreateQueuedBall() : new CQueuedBall();
}
}  // namespace

int CGameModel::RandomFreeCell() const {
  if (CountBalls() >= BOARD_CELLS) return NO_CELL;
  int cell;
  do cell = rand() % BOARD_CELLS;
  while (GetPiece(cell));
  return cell;
}

int CGameModel::PlanCell(int i, bool newGame) const {
  CBallQueue* queue = Queue();
  const int occupied = CountBalls();
  auto plannedBefore = [&](int cell) {
    for (int j = 0; j < i; ++j) {
      CQueuedBall* earlier = queue->GetQueuedBall(j);
      if (earlier && earlier->GetCell() == cell) return true;
    }
    return false;
  };
  // Free cells that no earlier position plans: when none is left (a long
  // Jumper queue on a nearly full board), any free cell is taken.
  int unplanned = 0;
  for (int cell = 0; cell < BOARD_CELLS; ++cell)
    if (!GetPiece(cell) && !plannedBefore(cell)) ++unplanned;

  for (;;) {
    int cell = RandomFreeCell();
    if (cell == NO_CELL) return NO_CELL;
    bool accepted = true;
    if (newGame || occupied <= BOARD_CELLS - 2) accepted = !plannedBefore(cell);
    if (!newGame && occupied == BOARD_CELLS - 2 && i == 2) {
      CQueuedBall* second = queue->GetQueuedBall(1);
      if (second && second->GetCell() != NO_CELL) cell = second->GetCell();
      accepted = true;
    }
    if (!accepted && unplanned == 0) accepted = true;
    if (accepted) return cell;
  }
}

void CGameModel::NewGame() {
  srand(GetTickCount());
  pBoard->Clear();
  CGameKit* kit = GetCurrentKit();
  const int balls = QueueSize();
  for (int k = 0; k < balls; ++k) {
    CBall* ball = kit ? kit->CreateBall() : new CBall();
    if (!ball) continue;
    const int cell = RandomFreeCell();
    if (cell == NO_CELL) {
      delete ball;
      break;
    }
    ball->SetCell(cell);
    *pBoard->GetCell(cell) = ball;
  }
  undo.ClearUndo();
  CBallQueue* queue = Queue();
  for (int i = 0; i < balls; ++i) {
    CQueuedBall* queued = NewQueuedBall();
    if (!queued) continue;
    queued->SetCell(PlanCell(i, true));
    if (!queue->SetQueuedBall(queued, i)) delete queued;
  }
  SetScore(0);
}

bool CGameModel::PlaceNextBalls() {
  // Only RemoveBalls can come back in here while placing; it notes the empty
  // board instead, and the placement below places again after its refill.
  if (bPlacing) {
    bBoardEmptied = true;
    return true;
  }
  bPlacing = true;
  // The undo record describes the last move and the placement after it; a
  // further placement without a move would overwrite where its balls went.
  if (!undo.TakePlacement()) undo.ClearUndo();
  bool room = true;
  for (int rounds = 0; rounds < BOARD_CELLS; ++rounds) {
    bBoardEmptied = false;
    bool removed = false;
    room = PlaceQueue(&removed);
    if (!room) break;
    RefillQueue(!removed);
    CBallQueue* queue = Queue();
    const bool anyQueued = queue && queue->GetBallCount() > 0;
    if (!bBoardEmptied || CountBalls() != 0 || !anyQueued) break;
  }
  bPlacing = false;
  bBoardEmptied = false;
  return room;
}

bool CGameModel::PlaceQueue(bool* removed) {
  CBallQueue* queue = Queue();
  CDrawSurface* surface = GetBoardPainter() ? GetBoardPainter()->GetSurface() : nullptr;
  for (int i = 0; queue && i < queue->GetBallCount(); ++i) {
    CQueuedBall* queued = queue->GetQueuedBall(i);
    if (!queued || !queued->GetPiece()) continue;
    Sleep(BEFORE_PLACING_MS);
    int cell = queued->GetCell();
    if (!pBoard->IsOnBoard(cell) || GetPiece(cell)) cell = RandomFreeCell();
    if (cell == NO_CELL) return false;
    CBall* piece = queued->ReleasePiece();
    piece->SetCell(cell);
    *pBoard->GetCell(cell) = piece;
    undo.SetPlaced(i, cell);
    piece->Draw(surface);
    Sleep(AFTER_PLACING_MS);

    CBall* list[COLLECT_LIST_SIZE];
    int count = 0;
    CollectRuns(cell, list, &count);
    // Also below five: no points, but the labels and last score are rewritten.
    AddScore(count);
    if (nGameType == GAME_BOMBER && pScreen)
      for (int pattern = 0; pattern < BOMB_PATTERNS; ++pattern)
        pScreen->FindBombCluster(pattern, cell, list, &count);
    if (count >= 5) {
      RemoveBalls(cell, list, count);
      *removed = true;
    }
    if (CountBalls() >= BOARD_CELLS) return false;
  }
  return true;
}

void CGameModel::RefillQueue(bool drawn) {
  CBallQueue* queue = Queue();
  CDrawSurface* surface = GetBoardPainter() ? GetBoardPainter()->GetSurface() : nullptr;
  for (int i = 0; queue && i < queue->GetBallCount(); ++i) {
    CQueuedBall* queued = NewQueuedBall();
    if (!queued) continue;
    if (nGameType == GAME_BOMBER) {
      if (rand() % BLACK_BALL_ONE_IN == 0) queued->SetPiece(new CBlackBall());
    } else if (nGameType == GAME_JUMPER) {
      if (rand() % JOKER_ONE_IN == 0) queued->SetPiece(new CJumpingBall());
    }
    queued->SetCell(PlanCell(i, false));
    if (!queue->SetQueuedBall(queued, i)) {
      delete queued;
      continue;
    }
    if (drawn) {
      if (IsShowNextBalls() && pScreen) pScreen->DrawNextBar(surface);
      if (IsShowNextPositions()) queued->DrawPreview(surface);
      Sleep(AFTER_REFILL_MS);
    }
  }
}
