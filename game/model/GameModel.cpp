/*
 * Holds the state of one game and carries out selection, drawing, scoring and colour purges on it.
 * The board, options, player and score records are created with the model and deleted with it,
 * while the screen is only borrowed and may be null. The queue belongs to the screen's bar and is
 * fetched through Queue each time, so without a screen there are no next balls. Sound passes
 * through the kit's sound set, and drawing through the global board painter.
 */
#include "game/model/GameModel.h"

#include "game/board/BoardPainter.h"
#include "game/kits/GameKit.h"
#include "game/kits/GameType.h"
#include "game/model/Ball.h"
#include "game/model/BallQueue.h"
#include "game/model/Board.h"
#include "game/model/GameView.h"
#include "game/model/PlayOptions.h"
#include "game/model/PlayerRecord.h"
#include "game/model/QueuedBall.h"
#include "game/model/ScoreRecord.h"
#include "game/sound/SoundEffects.h"
#include "game/sound/SoundSet.h"
#include "platform/random.h"

namespace {
CGameModel* g_pGameModel = nullptr;

CDrawSurface* PainterSurface() {
  CBoardPainter* painter = GetBoardPainter();
  return painter ? painter->GetSurface() : nullptr;
}
}  // namespace

CGameModel* GetGameModel() { return g_pGameModel; }

void SetGameModel(CGameModel* model) { g_pGameModel = model; }

CGameModel::CGameModel()
    : pBoard(new CBoard(BOARD_COLUMNS, BOARD_ROWS)),
      undo(),
      pOptions(new CPlayOptions()),
      pPlayer(new CPlayerRecord()),
      pScore(new CScoreRecord()),
      pSoundSet(nullptr),
      pScreen(nullptr),
      nGameType(GAME_CLASSIC),
      bPlacing(false),
      bBoardEmptied(false) {
  // The kit is asked only here, so it must be current before the model is built; otherwise
  // pSoundSet stays null and effects are silent.
  if (CGameKit* kit = GetCurrentKit()) pSoundSet = kit->CreateSoundSet();
}

CGameModel::~CGameModel() {
  // Cleared only when it points to this model, so deleting an old model leaves a newly set one in
  // place.
  if (g_pGameModel == this) g_pGameModel = nullptr;
  delete pBoard;
  delete pPlayer;
  delete pOptions;
  delete pScore;
  delete pSoundSet;
}

CBall* CGameModel::GetPiece(int cell) const { return pBoard->GetPiece(cell); }

CBallQueue* CGameModel::Queue() const { return pScreen ? pScreen->GetNextBalls() : nullptr; }

int CGameModel::QueueSize() const {
  CBallQueue* queue = Queue();
  return queue ? queue->GetBallCount() : 0;
}

int CGameModel::CountBalls() const {
  int count = 0;
  for (int i = 0; i < BOARD_CELLS; ++i)
    if (pBoard->GetPiece(i)) ++count;
  return count;
}

void CGameModel::SelectBall(int cell) {
  CBall* piece = GetPiece(cell);
  // An empty cell or a black ball is ignored before any sound is played.
  if (!piece || !piece->CanMove()) return;
  // Synchronous, so the selection shows when the sound has ended.
  if (IsSoundOn()) PlayEffectSync(EFFECT_SELECT);
  piece->SetSelected(true);
  CDrawSurface* surface = PainterSurface();
  // The cell is repainted as empty board first, so that nothing of the piece's former look stays
  // under the new drawing.
  piece->Erase(surface);
  piece->Draw(surface);
  if (piece->IsJumping() && pScreen) pScreen->StartTimer(TIMER_BOUNCE, BOUNCE_PERIOD_MS);
}

void CGameModel::DeselectBall(int cell) {
  CBall* piece = GetPiece(cell);
  if (!piece || !piece->CanMove()) return;
  if (IsSoundOn()) PlayEffectSync(EFFECT_DESELECT);
  piece->SetSelected(false);
  CDrawSurface* surface = PainterSurface();
  piece->Erase(surface);
  piece->Draw(surface);
  // Stopped for any kind of piece, not just a joker.
  if (pScreen) pScreen->StopTimer(TIMER_BOUNCE);
}

void CGameModel::DrawBoard(CDrawSurface* surface) {
  CBoardPainter* painter = GetBoardPainter();
  if (painter) painter->BeginDraw(surface);
  pBoard->Draw(surface);
  if (IsShowNextBalls() && pScreen) pScreen->DrawNextBar(surface);
  if (IsShowNextPositions()) {
    CBallQueue* queue = Queue();
    const int balls = CountBalls();
    // With k free cells at most k previews show.
    for (int i = 0; queue && i < queue->GetBallCount(); ++i) {
      CQueuedBall* queued = queue->GetQueuedBall(i);
      if (!queued || !queued->GetPiece()) continue;
      const int cell = queued->GetCell();
      // A preview needs a planned cell that is on the board and still free. With 79 balls,
      // positions 0 and 1 pass (79 < 81, 79 < 80) and position 2 does not (79 < 79).
      if (pBoard->IsOnBoard(cell) && !GetPiece(cell) && balls < BOARD_CELLS - i) queued->DrawPreview(surface);
    }
  }
  if (painter) painter->EndDraw(surface);
}

// The argument is a number of balls, which PointsForBalls turns into points.
void CGameModel::AddScore(int count) {
  const int score = GetScore() + CScoreRecord::PointsForBalls(count);
  SetScore(score);
  CGameKit* kit = GetCurrentKit();
  // The record is kept for the kit's level at this moment, or for the beginner level when there is
  // no kit.
  const int level = ClampLevel(kit ? kit->GetLevel() : LEVEL_BEGINNER);
  if (pScreen) pScreen->SaveLastScore(nGameType);
  if (nGameType != GAME_CHAMPIONSHIP) {
    // Equalling the best is no record. Once the best is passed it follows the score, so every
    // later gain in the game is a record again and plays the effect. Tournament games take this
    // branch too.
    if (static_cast<unsigned>(pScore->GetBest(level)) < static_cast<unsigned>(score)) {
      PlayIfSoundOn(EFFECT_RECORD);
      pScore->SetBest(level, score);
      if (pScreen) {
        pScreen->SetLabelNumber(WIDGET_BEST, score);
        pScreen->SaveBestScores(nGameType);
      }
    }
  } else if (static_cast<unsigned>(pScore->GetChampionshipBest(level)) < static_cast<unsigned>(score)) {
    PlayIfSoundOn(EFFECT_RECORD);
    pScore->SetChampionshipBest(level, score);
    if (pScreen) pScreen->SetLabelNumber(WIDGET_BEST, score);
  }
  if (pScreen) pScreen->SetLabelNumber(WIDGET_SCORE, score);
}

// Removes the colour's balls from the board without scoring them, and gives queued balls of that
// colour a new one. Nothing is redrawn here, so the caller must repaint.
void CGameModel::PurgeColour(int colour) {
  // The queued balls take one of the colours below the purged one, so only
  // colours 1 to 6 can be purged.
  if (colour < 1 || colour >= BALL_COLOURS) return;
  for (int i = 0; i < BOARD_CELLS; ++i) {
    CBall** slot = pBoard->GetCell(i);
    // GetColour is compared rather than MatchesColour, which a joker answers with true for every
    // colour; jokers and black balls therefore stay.
    if (*slot && (*slot)->GetColour() == colour) {
      delete *slot;
      *slot = nullptr;
    }
  }
  CBallQueue* queue = Queue();
  for (int i = 0; queue && i < queue->GetBallCount(); ++i) {
    CQueuedBall* queued = queue->GetQueuedBall(i);
    if (queued && queued->GetPiece() && queued->GetColour() == colour) queued->SetColour(rand() % colour);
  }
}

// Does not look at the sound option: callers test IsSoundOn first or use PlayIfSoundOn.
void CGameModel::PlayEffect(int effect) {
  if (pSoundSet) pSoundSet->Play(effect);
}

void CGameModel::PlayEffectSync(int effect) {
  if (pSoundSet) pSoundSet->PlaySync(effect);
}

void CGameModel::PlayIfSoundOn(int effect) {
  if (IsSoundOn()) PlayEffect(effect);
}

// The options, score and player records exist from the constructor on, so these accessors use them
// without the null checks that pSoundSet and pScreen need.
void CGameModel::SetSoundOn(bool on) { pOptions->bSound = on; }
void CGameModel::SetAnimationOn(bool on) { pOptions->bAnimation = on; }
void CGameModel::SetShowNextBalls(bool on) { pOptions->bShowNextBalls = on; }
void CGameModel::SetShowNextPositions(bool on) { pOptions->bShowNextPositions = on; }
bool CGameModel::IsSoundOn() const { return pOptions->bSound; }
bool CGameModel::IsAnimationOn() const { return pOptions->bAnimation; }
bool CGameModel::IsShowNextBalls() const { return pOptions->bShowNextBalls; }
bool CGameModel::IsShowNextPositions() const { return pOptions->bShowNextPositions; }

void CGameModel::SetScore(int score) { pScore->SetScore(score); }
int CGameModel::GetScore() const { return pScore->GetScore(); }
// Passes the value on without comparing it with the present best or updating the label; the record
// rule is in AddScore.
void CGameModel::SetBestScore(int level, int value) { pScore->SetBest(level, value); }
int CGameModel::GetBestScore(int level) const { return pScore->GetBest(level); }
void CGameModel::SetChampionshipBest(int level, int value) { pScore->SetChampionshipBest(level, value); }
int CGameModel::GetChampionshipBest(int level) const { return pScore->GetChampionshipBest(level); }
int CGameModel::GetTournamentBest() const { return pScore->GetTournamentBest(); }

void CGameModel::SetTournamentId(int id) { pPlayer->SetTournamentId(id); }
int CGameModel::GetTournamentId() const { return pPlayer->GetTournamentId(); }
void CGameModel::SetTournamentName(const WCHAR* name) { pPlayer->SetTournamentName(name); }
const WCHAR* CGameModel::GetTournamentName() const { return pPlayer->GetTournamentName(); }
