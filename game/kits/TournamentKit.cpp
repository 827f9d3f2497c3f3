#include "game/kits/TournamentKit.h"

#include "game/kits/GameType.h"

namespace {
constexpr SNextBarLayout kNextBar = {22, 278, 70, 25, 3, false};
}

CGameModel* CTournamentKit::CreateModel() { return MakeModel(GAME_TOURNAMENT); }

CBall* CTournamentKit::CreateBall() { return MakeLevelBall(); }

CQueuedBall* CTournamentKit::CreateQueuedBall() { return MakeLevelQueuedBall(); }

const SNextBarLayout& CTournamentKit::GetNextBarLayout() const { return kNextBar; }
