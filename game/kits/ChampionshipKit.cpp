#include "game/kits/ChampionshipKit.h"

#include "game/kits/GameType.h"

namespace {
constexpr SNextBarLayout kNextBar = {22, 278, 70, 25, 3, false};
}

CGameModel* CChampionshipKit::CreateModel() { return MakeModel(GAME_CHAMPIONSHIP); }

CBall* CChampionshipKit::CreateBall() { return MakeLevelBall(); }

CQueuedBall* CChampionshipKit::CreateQueuedBall() { return MakeLevelQueuedBall(); }

const SNextBarLayout& CChampionshipKit::GetNextBarLayout() const { return kNextBar; }
