#include "game/kits/BomberKit.h"

#include "game/kits/GameType.h"

namespace {
constexpr SNextBarLayout kNextBar = {157, 260, 68, 24, 3, false};
}

CGameModel* CBomberKit::CreateModel() { return MakeModel(GAME_BOMBER); }

CBall* CBomberKit::CreateBall() { return MakeLevelBall(); }

CQueuedBall* CBomberKit::CreateQueuedBall() { return MakeLevelQueuedBall(); }

const SNextBarLayout& CBomberKit::GetNextBarLayout() const { return kNextBar; }
