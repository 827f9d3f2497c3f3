#include "game/kits/JumperKit.h"

#include "game/kits/GameType.h"

namespace {
constexpr SNextBarLayout kNextBar = {145, 234, 92, 84, 3, true};
}

CGameModel* CJumperKit::CreateModel() { return MakeModel(GAME_JUMPER); }

CBall* CJumperKit::CreateBall() { return MakeLevelBall(); }

CQueuedBall* CJumperKit::CreateQueuedBall() { return MakeLevelQueuedBall(); }

const SNextBarLayout& CJumperKit::GetNextBarLayout() const { return kNextBar; }
