#include "game/kits/ClassicKit.h"

#include "game/kits/GameType.h"

namespace {
constexpr SNextBarLayout kNextBar = {22, 278, 70, 25, 3, false};
}

CGameModel* CClassicKit::CreateModel() { return MakeModel(GAME_CLASSIC); }

CBall* CClassicKit::CreateBall() { return MakeLevelBall(); }

CQueuedBall* CClassicKit::CreateQueuedBall() { return MakeLevelQueuedBall(); }

const SNextBarLayout& CClassicKit::GetNextBarLayout() const { return kNextBar; }
