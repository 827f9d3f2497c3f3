/*
 * Routes waiting and non-waiting playback through the Bomber table; only the flag differs.
 */
#include "game/sound/BomberSoundSet.h"

#include "game/sound/SoundTables.h"

void CBomberSoundSet::Play(int effect) { PlayTableSound(kBomberSounds, effect, false); }

void CBomberSoundSet::PlaySync(int effect) { PlayTableSound(kBomberSounds, effect, true); }
