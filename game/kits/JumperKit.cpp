/*
 * Supplies the Jumper screen, sounds and model type. Balls and queued balls come from the shared
 * makers, so a level raised by the score table widens the colours of the balls made from then on.
 */
#include "game/kits/JumperKit.h"

#include <new>

#include "game/kits/GameType.h"
#include "game/screens/JumperScreen.h"
#include "game/sound/JumperSoundSet.h"

namespace {
// The true at the end makes CreateNextBar build a CClusterNextBar.
constexpr SNextBarLayout kNextBar = {145, 234, 92, 84, 3, true};
}

CGameScreen* CJumperKit::CreateScreen() {
  CJumperScreen* screen = new (std::nothrow) CJumperScreen(nLevel);
  if (screen) screen->ApplyLevel(nLevel);
  return screen;
}

CGameModel* CJumperKit::CreateModel() { return MakeModel(GAME_JUMPER); }

CBall* CJumperKit::CreateBall() { return MakeLevelBall(); }

CQueuedBall* CJumperKit::CreateQueuedBall() { return MakeLevelQueuedBall(); }

CSoundSet* CJumperKit::CreateSoundSet() { return new (std::nothrow) CJumperSoundSet(); }

const SNextBarLayout& CJumperKit::GetNextBarLayout() const { return kNextBar; }
