/*
 * Looks effects up in the Classic table, either returning at once or waiting.
 */
#include "game/sound/ClassicSoundSet.h"

#include "game/sound/SoundTables.h"

void CClassicSoundSet::Play(int effect) { PlayTableSound(kClassicSounds, effect, false); }

void CClassicSoundSet::PlaySync(int effect) { PlayTableSound(kClassicSounds, effect, true); }
