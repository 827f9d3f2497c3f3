/*
 * Maps effect ids to WAVE resource ids and plays them. The sound sets call PlayTableSound with
 * their own table, and it asks SoundForEffect for the id, so effect 5 plays 148 in Classic, 131 in
 * Bomber and 160 in Jumper.
 */
#include "game/sound/SoundTables.h"

#include "platform/audio.h"
#include "platform/resource.h"

// Index = effect id. Ids 24 to 28 are in no table.
const unsigned short kClassicSounds[SOUND_TABLE_SIZE] = {
    0,   149, 188, 153, 154, 148, 152, 150, 155, 145,  // 0-9
    175, 146, 156, 0,   0,   0,   0,   0,   0,   0,    // 10-19
    0,   0,   175, 191, 0,   0,   0,   0,   0,   147,  // 20-29
    173, 174, 179, 180, 181, 182, 183, 184, 185, 186,  // 30-39
};

// Ids 13 to 18 have sounds in this table only.
const unsigned short kBomberSounds[SOUND_TABLE_SIZE] = {
    0,   132, 187, 135, 136, 131, 134, 133, 137, 128,  // 0-9
    175, 129, 138, 142, 139, 143, 140, 144, 141, 0,    // 10-19
    0,   0,   177, 190, 0,   0,   0,   0,   0,   130,  // 20-29
    173, 174, 179, 180, 181, 182, 183, 184, 185, 186,  // 30-39
};

const unsigned short kJumperSounds[SOUND_TABLE_SIZE] = {
    0,   162, 189, 166, 167, 160, 165, 164, 168, 157,  // 0-9
    175, 158, 169, 0,   0,   0,   0,   0,   0,   171,  // 10-19
    170, 172, 176, 192, 0,   0,   0,   0,   0,   159,  // 20-29
    173, 174, 179, 180, 181, 182, 183, 184, 185, 186,  // 30-39
};

int SoundForEffect(const unsigned short* table, int effect) {
  // Ids outside 0 to 39 count as silent instead of reading past the table.
  if (effect < 0 || effect >= SOUND_TABLE_SIZE) return 0;
  return table[effect];
}

void PlayTableSound(const unsigned short* table, int effect, bool wait) {
  const int wave = SoundForEffect(table, effect);
  if (!wave) return;
  // SND_NOSTOP refuses the new sound while another plays, and SND_NODEFAULT keeps a missing one
  // from falling back to the system sound.
  DWORD flags = SND_RESOURCE | SND_NODEFAULT | SND_NOSTOP | SND_NOWAIT;
  if (!wait) flags |= SND_ASYNC;
  PlaySoundW(MAKEINTRESOURCEW(wave), GetModuleHandleW(nullptr), flags);
}
