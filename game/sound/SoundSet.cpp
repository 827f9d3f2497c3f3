/*
 * Gives the base set empty bodies, so it ignores effect requests.
 */
#include "game/sound/SoundSet.h"

CSoundSet::~CSoundSet() = default;

void CSoundSet::Play(int) {}

void CSoundSet::PlaySync(int) {}
