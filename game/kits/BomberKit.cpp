/*
 * Supplies the screen, model type, sounds and next-balls bar layout of Bomber, while pieces come
 * from the shared makers of CGameKit and take their colour from the level held at that moment.
 */
#include "game/kits/BomberKit.h"

#include <new>

#include "game/kits/GameType.h"
#include "game/screens/BomberScreen.h"
#include "game/sound/BomberSoundSet.h"

namespace {
constexpr SNextBarLayout kNextBar = {157, 260, 68, 24, 3, false};
}

CGameScreen* CBomberKit::CreateScreen() {
  CBomberScreen* screen = new (std::nothrow) CBomberScreen(nLevel);
  if (screen) screen->ApplyLevel(nLevel);
  return screen;
}

CGameModel* CBomberKit::CreateModel() { return MakeModel(GAME_BOMBER); }

CBall* CBomberKit::CreateBall() { return MakeLevelBall(); }

CQueuedBall* CBomberKit::CreateQueuedBall() { return MakeLevelQueuedBall(); }

CSoundSet* CBomberKit::CreateSoundSet() { return new (std::nothrow) CBomberSoundSet(); }

const SNextBarLayout& CBomberKit::GetNextBarLayout() const { return kNextBar; }
