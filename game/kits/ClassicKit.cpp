/*
 * Supplies the Classic model, sound set and bar layout, and makes balls through the shared
 * helpers, so a level change affects the balls made after it, not earlier ones.
 */
#include "game/kits/ClassicKit.h"

#include <new>

#include "game/kits/GameType.h"
#include "game/sound/ClassicSoundSet.h"

namespace {
constexpr SNextBarLayout kNextBar = {22, 278, 70, 25, 3, false};
}

CGameModel* CClassicKit::CreateModel() { return MakeModel(GAME_CLASSIC); }

CBall* CClassicKit::CreateBall() { return MakeLevelBall(); }

CQueuedBall* CClassicKit::CreateQueuedBall() { return MakeLevelQueuedBall(); }

CSoundSet* CClassicKit::CreateSoundSet() { return new (std::nothrow) CClassicSoundSet(); }

const SNextBarLayout& CClassicKit::GetNextBarLayout() const { return kNextBar; }
