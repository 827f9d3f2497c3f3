// The title music: a background thread plays WAVE 125 and then 122 to 124 in
// random order, never one twice in a row, until StopMusic; then it fades out.
#pragma once

// True when the "Mute" value of "\ControlPanel\Volume" has the bit 2 set.
bool IsSystemSoundOn();
// Starts the music when the system sound and the settings allow it, else
// marks it stopped.
void StartMusic();
// Asks the music to stop; with `wait`, sleeps while the fade-out runs.
void StopMusic(bool wait);
// Stops the music and waits (bounded) for its thread to end; for shutdown.
void ShutDownMusic();
