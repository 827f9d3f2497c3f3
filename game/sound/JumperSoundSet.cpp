/*
 * Hands effect ids to PlayTableSound with the Jumper table, asynchronous or blocking.
 */
#include "game/sound/JumperSoundSet.h"

#include "game/sound/SoundTables.h"

void CJumperSoundSet::Play(int effect) { PlayTableSound(kJumperSounds, effect, false); }

void CJumperSoundSet::PlaySync(int effect) { PlayTableSound(kJumperSounds, effect, true); }
