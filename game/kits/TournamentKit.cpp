/*
 * Supplies the tournament parts: Classic sounds and level-drawn balls around a model marked
 * GAME_TOURNAMENT, whose scores AddScore compares with the per-level best rather than the
 * championship best.
 */
#include "game/kits/TournamentKit.h"

#include <new>

#include "game/kits/GameType.h"
#include "game/sound/ClassicSoundSet.h"

namespace {
constexpr SNextBarLayout kNextBar = {22, 278, 70, 25, 3, false};
}

CGameModel* CTournamentKit::CreateModel() { return MakeModel(GAME_TOURNAMENT); }

CBall* CTournamentKit::CreateBall() { return MakeLevelBall(); }

CQueuedBall* CTournamentKit::CreateQueuedBall() { return MakeLevelQueuedBall(); }

CSoundSet* CTournamentKit::CreateSoundSet() { return new (std::nothrow) CClassicSoundSet(); }

const SNextBarLayout& CTournamentKit::GetNextBarLayout() const { return kNextBar; }
