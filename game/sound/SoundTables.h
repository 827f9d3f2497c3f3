// The WAVE resource of each effect id, one table per game type; 0 = silent.
#pragma once

constexpr int SOUND_TABLE_SIZE = 40;

extern const unsigned short kClassicSounds[SOUND_TABLE_SIZE];
extern const unsigned short kBomberSounds[SOUND_TABLE_SIZE];
extern const unsigned short kJumperSounds[SOUND_TABLE_SIZE];

// The WAVE id of `effect` in `table`, 0 when the table has none.
int SoundForEffect(const unsigned short* table, int effect);
// Plays the table's WAVE for `effect` from the game's resources; a refused
// or missing sound plays nothing.
void PlayTableSound(const unsigned short* table, int effect, bool wait);
