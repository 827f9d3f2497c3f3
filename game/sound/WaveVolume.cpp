/*
 * Steps and reads the wave volume, packed with the left channel in the low word and the right in
 * the high word. The level is read from the device, not cached; only nTopPresses is kept between
 * calls.
 */
#include "game/sound/WaveVolume.h"

#include "platform/audio.h"
#include "platform/version.h"

namespace {

constexpr DWORD kTop = 65535;
int nTopPresses = 0;

DWORD Volume() {
  DWORD v = 0;
  waveOutGetVolume(nullptr, &v);
  return v;
}

void SetVolume(DWORD left, DWORD right) { waveOutSetVolume(nullptr, (left & 0xFFFF) | (right << 16)); }

bool WrapsToSilence() {
  OSVERSIONINFOW info{};
  info.dwOSVersionInfoSize = sizeof(info);
  return GetVersionExW(&info) && info.dwMajorVersion == 3;
}

}  // namespace

int VolumeUp() {
  const DWORD v = Volume();
  DWORD left = v & 0xFFFF, right = v >> 16;
  // With the counter at 0, presses from 52428 first reach 65535 (count 1), then stay there (count
  // 2), then return 0 and reset the counter. Only major version 3 also drops to silence.
  if (left == kTop && right == kTop && nTopPresses == 2) {
    if (WrapsToSilence()) SetVolume(0, 0);
    nTopPresses = 0;
    return 0;
  }
  if (left + VOLUME_STEP < kTop) {
    left += VOLUME_STEP;
  } else {
    left = kTop;
    ++nTopPresses;
  }
  right = right + VOLUME_STEP < kTop ? right + VOLUME_STEP : kTop;
  SetVolume(left, right);
  return 1;
}

int VolumeDown() {
  const DWORD v = Volume();
  if (v == 0) return 0;
  // Stops at 0 so that the unsigned subtraction cannot wrap: 20000 becomes 6893, 10000 becomes 0.
  auto down = [](DWORD c) { return c > VOLUME_STEP ? c - VOLUME_STEP : 0; };
  SetVolume(down(v & 0xFFFF), down(v >> 16));
  return 1;
}

int SetVolumeLevel(int level) {
  if (level < 0 || level >= VOLUME_LEVELS) return -1;
  const DWORD c = DWORD(level) * VOLUME_STEP;
  SetVolume(c, c);
  return 1;
}

int GetVolumeLevel() {
  // Rounds down, so 20000 reads as level 1.
  const int level = int((Volume() & 0xFFFF) / VOLUME_STEP);
  return level < VOLUME_LEVELS ? level : VOLUME_LEVELS - 1;
}
