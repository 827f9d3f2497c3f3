/*
 * Applies Bomber's two rules to the game model. FindAndWinCluster only lists the matched pieces
 * and leaves them on the board, while ExplodeBombOn takes its pieces off and deletes them itself.
 * With animation on, the pieces go together after the explosion; with it off, one at a time with a
 * pause after each.
 */
#include "game/bomber/BombRules.h"

#include "game/board/BoardPainter.h"
#include "game/bomber/BombKind.h"
#include "game/bomber/BombStock.h"
#include "game/bomber/ClusterShape.h"
#include "game/model/Ball.h"
#include "game/model/Board.h"
#include "game/model/GameModel.h"
#include "game/model/MoveRecord.h"
#include "platform/time.h"

namespace {
constexpr DWORD PLAIN_DESTROY_MS = 200;
// The explosion sprays each piece a little beyond its cell.
constexpr int EXPLOSION_REACH = 5;
constexpr int EXPLOSION_ROTATION = 1;
constexpr int EXPLOSION_DURATION = 2000;
}  // namespace

int FindAndWinCluster(CGameModel* model, CBombStock* stock, int pattern, int cell, CBall** list, int* count) {
  if (!model || !list || !count) return -1;
  CBall* found[CLUSTER_MAX_CELLS];
  if (FindClusterAnchor(model->GetBoard(), pattern, cell, found) < 0) return -1;
  const SClusterShape* shape = GetClusterShape(pattern);
  // Appends behind the entries already there without comparing them, so a piece shared with an
  // earlier match is listed again.
  for (int k = 0; k < shape->cells; ++k) list[*count + k] = found[k];
  *count += shape->cells;
  // With a full holder the pieces are still listed and the pattern returned; only the bomb and
  // bonus are left out.
  if (stock && stock->GetBombTotal() < BOMB_HOLDER_CAP) {
    stock->AddBomb(pattern);
    model->SetScore(model->GetScore() + ClusterBonus(pattern));
    // Lets the labels and best scores follow the bonus.
    model->AddScore(0);
  }
  return pattern;
}

bool ExplodeBombOn(CGameModel* model, CMoveRecord* move, int cell, int kind) {
  const SBombKind* bomb = GetBombKind(kind);
  CBoard* board = model ? model->GetBoard() : nullptr;
  // All tests come before the first change, and IsOnBoard must come before GetPiece reads the
  // cell.
  if (!bomb || !board || !board->IsOnBoard(cell) || board->GetPiece(cell)) return false;

  if (move) {
    model->DeselectBall(move->GetSelected());
    move->SetSelected(-1);
  }
  CBoardPainter* painter = GetBoardPainter();
  CDrawSurface* surface = painter ? painter->GetSurface() : nullptr;
  const bool animated = model->IsAnimationOn();

  // The drop marker leads the explosion's list but never stands on the board.
  CBall marker;
  marker.SetCell(cell);
  CBall* exploding[1 + BOMB_MAX_TARGETS] = {&marker};
  int explodingCells[1 + BOMB_MAX_TARGETS] = {cell};
  int listed = 1;

  if (model->IsSoundOn()) model->PlayEffect(animated ? bomb->effectAnimated : bomb->effectPlain);
  int targets[BOMB_MAX_TARGETS];
  const int n = BombTargets(kind, cell, targets);
  for (int k = 0; k < n; ++k) {
    // A pointer to the board's own slot, so writing null through it empties the cell.
    CBall** slot = board->GetCell(targets[k]);
    if (!*slot) continue;
    // Animated pieces stay alive and on the board until the effect has drawn them.
    if (animated) {
      explodingCells[listed] = targets[k];
      exploding[listed++] = *slot;
      continue;
    }
    (*slot)->Erase(surface);
    delete *slot;
    *slot = nullptr;
    Sleep(PLAIN_DESTROY_MS);
  }
  if (animated) {
    if (painter)
      painter->PlayExplosion(surface, exploding, listed, painter->GetCellSize() + EXPLOSION_REACH,
                             EXPLOSION_ROTATION, EXPLOSION_DURATION);
    // Starts at 1 because entry 0 is the marker, a local object that must not be deleted. This
    // runs even without a painter.
    for (int k = 1; k < listed; ++k) {
      *board->GetCell(explodingCells[k]) = nullptr;
      delete exploding[k];
    }
  }
  model->GetUndo().ClearUndo();
  // Counted only after the removal, so a bomb that clears the last pieces brings new ones.
  if (model->CountBalls() == 0) model->PlaceNextBalls();
  return true;
}
