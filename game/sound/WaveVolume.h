// The device's wave volume in six levels, 0 to 5 x 13107, for the volume
// keys and the common options screen.
#pragma once

constexpr int VOLUME_LEVELS = 6;
constexpr unsigned VOLUME_STEP = 13107;

// 1 after a step, 0 after the press that would wrap past the top.
int VolumeUp();
// 0 when the volume is already 0, else 1.
int VolumeDown();
// -1 for a level outside 0 to 5, else 1.
int SetVolumeLevel(int level);
// 0 to 5, from the left channel.
int GetVolumeLevel();
