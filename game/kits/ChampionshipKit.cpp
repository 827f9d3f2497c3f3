/*
 * Supplies the championship parts: the model is marked GAME_CHAMPIONSHIP, which sends its best
 * scores to a separate record, while the sounds are the Classic ones and colours follow the kit's
 * level.
 */
#include "game/kits/ChampionshipKit.h"

#include <new>

#include "game/kits/GameType.h"
#include "game/sound/ClassicSoundSet.h"

namespace {
constexpr SNextBarLayout kNextBar = {22, 278, 70, 25, 3, false};
}

CGameModel* CChampionshipKit::CreateModel() { return MakeModel(GAME_CHAMPIONSHIP); }

CBall* CChampionshipKit::CreateBall() { return MakeLevelBall(); }

CQueuedBall* CChampionshipKit::CreateQueuedBall() { return MakeLevelQueuedBall(); }

CSoundSet* CChampionshipKit::CreateSoundSet() { return new (std::nothrow) CClassicSoundSet(); }

const SNextBarLayout& CChampionshipKit::GetNextBarLayout() const { return kNextBar; }
