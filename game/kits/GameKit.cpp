/*
 * Provides the default factory steps, the level that colours are drawn from and the pointer to the
 * kit in use. Concrete kits override the steps that differ and call the Make helpers for models
 * and balls. The kit must be made current before a model is created, because the CGameModel
 * constructor asks the current kit for its sound set.
 */
#include "game/kits/GameKit.h"

#include <new>

#include "game/kits/GameType.h"
#include "game/model/Ball.h"
#include "game/model/Board.h"
#include "game/model/GameModel.h"
#include "game/model/MoveRecord.h"
#include "game/model/QueuedBall.h"
#include "game/model/ScoreRecord.h"
#include "game/sound/SoundSet.h"
#include "game/widgets/ClusterNextBar.h"
#include "game/widgets/NextBar.h"
#include "platform/random.h"

namespace {
CGameKit* g_pCurrentKit = nullptr;
constexpr SNextBarLayout kBaseBar = {0, 0, 0, 0, 3, false};
}  // namespace

CGameKit* GetCurrentKit() { return g_pCurrentKit; }

void SetCurrentKit(CGameKit* kit) { g_pCurrentKit = kit; }

CGameKit::CGameKit() : nLevel(LEVEL_BEGINNER) {}

CGameKit::~CGameKit() {
  // Clears the pointer only if it names this kit, so a replacement set beforehand stays current.
  if (g_pCurrentKit == this) g_pCurrentKit = nullptr;
}

CGameModel* CGameKit::CreateModel() { return new (std::nothrow) CGameModel(); }

CBoard* CGameKit::CreateBoard() { return new (std::nothrow) CBoard(BOARD_COLUMNS, BOARD_ROWS); }

CBall* CGameKit::CreateBall() { return new (std::nothrow) CBall(); }

CQueuedBall* CGameKit::CreateQueuedBall() { return new (std::nothrow) CQueuedBall(); }

CMoveRecord* CGameKit::CreateMoveRecord() { return new (std::nothrow) CMoveRecord(); }

CNextBar* CGameKit::CreateNextBar() {
  // The virtual call lets this one method build the bar from a concrete kit's layout.
  const SNextBarLayout& bar = GetNextBarLayout();
  if (bar.cluster) return new (std::nothrow) CClusterNextBar(bar.x, bar.y, bar.width, bar.height, bar.balls);
  return new (std::nothrow) CNextBar(bar.x, bar.y, bar.width, bar.height, bar.balls);
}

CScoreRecord* CGameKit::CreateScoreRecord() { return new (std::nothrow) CScoreRecord(); }

CSoundSet* CGameKit::CreateSoundSet() { return new (std::nothrow) CSoundSet(); }

const SNextBarLayout& CGameKit::GetNextBarLayout() const { return kBaseBar; }

// Colours already drawn stay as they are; only later draws use the new level.
void CGameKit::SetLevel(int level) { nLevel = ClampLevel(level); }

CGameModel* CGameKit::MakeModel(int gameType) {
  CGameModel* model = new (std::nothrow) CGameModel();
  if (model) model->SetGameType(gameType);
  return model;
}

// At level 1 this is rand() % 6, giving 0 to 5.
int CGameKit::DrawColour() const { return rand() % ColoursAtLevel(nLevel); }

CBall* CGameKit::MakeLevelBall() { return new (std::nothrow) CBall(DrawColour()); }

CQueuedBall* CGameKit::MakeLevelQueuedBall() {
  CQueuedBall* queued = new (std::nothrow) CQueuedBall();
  if (queued) queued->SetColour(DrawColour());
  return queued;
}
