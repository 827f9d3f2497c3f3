/*
 * Plays the title tracks on a thread and fades them out on request. StartMusic checks the sound
 * settings, locks the WAVE resources into g_tracks and starts MusicThread, which requests tracks
 * until bMusicStop is set. StopMusic only sets that flag; the thread does the fade itself, and
 * ShutDownMusic also waits for it and closes the handle.
 */
#include "game/sound/TitleMusic.h"

#include <atomic>
#include <cstdlib>

#include "game/settings/SettingsFile.h"
#include "platform/audio.h"
#include "platform/random.h"
#include "platform/registry.h"
#include "platform/resource.h"
#include "platform/thread.h"
#include "platform/time.h"

namespace {

constexpr int kTrackCount = 4;
// Track 0 first, then the other three at random.
constexpr int kTrackWaves[kTrackCount] = {125, 122, 123, 124};
// 16 steps of 150 ms make a 2400 ms fade, so kStopWaitMs and kJoinMs must stay above that product.
constexpr int kFadeSteps = 16;
constexpr DWORD kFadeStepMs = 150;
constexpr DWORD kStopWaitMs = 2500;
// How long shutdown waits for the thread: the fade plus a margin.
constexpr DWORD kJoinMs = 4000;
// Paces the wait for a track's end; the request is repeated until accepted.
constexpr DWORD kRetryMs = 20;

const void* g_tracks[kTrackCount];
std::atomic<unsigned char> bMusicStop{0};
HANDLE g_thread = nullptr;
DWORD g_threadId = 0;

HMODULE Instance() { return GetModuleHandleW(nullptr); }

bool Request(int track) {
  return PlaySoundW(static_cast<LPCWSTR>(g_tracks[track]), Instance(),
                    SND_MEMORY | SND_ASYNC | SND_NODEFAULT | SND_NOWAIT) != FALSE;
}

// Draws 1 to 3 until the result differs from previous; after track 0 the first draw is taken.
int NextTrack(int previous) {
  int next;
  do {
    next = rand() % 3 + 1;
  } while (next == previous);
  return next;
}

WORD FadeChannel(WORD channel, WORD step) { return channel > step ? WORD(channel - step) : 0; }

DWORD WINAPI MusicThread(LPVOID) {
  int current = 0, previous = 0;
  bool accepted = true;
  while (!bMusicStop.load()) {
    // A refused request leaves current unchanged: track 2 is asked for again after 20 ms, and once
    // it is accepted the next draw is 1 or 3.
    if (accepted) previous = current;
    accepted = Request(current);
    if (accepted) {
      current = NextTrack(previous);
    } else {
      Sleep(kRetryMs);
    }
  }
  Request(NextTrack(previous));

  DWORD saved = 0;
  waveOutGetVolume(nullptr, &saved);
  // The left channel sets the step for both. At 65535 the step is 4095, which leaves 15 after 16
  // steps; the PlaySoundW call with null then ends the sound.
  const WORD step = WORD(LOWORD(saved) / kFadeSteps);
  WORD left = LOWORD(saved), right = HIWORD(saved);
  for (int i = 0; i < kFadeSteps; ++i) {
    left = FadeChannel(left, step);
    right = FadeChannel(right, step);
    waveOutSetVolume(nullptr, MAKELONG(left, right));
    Sleep(kFadeStepMs);
  }
  PlaySoundW(nullptr, nullptr, SND_NODEFAULT);
  // Restored only after the sound has stopped, or the track would jump back to its old loudness.
  waveOutSetVolume(nullptr, saved);
  return 0;
}

}  // namespace

bool IsSystemSoundOn() {
  HKEY key = nullptr;
  if (RegOpenKeyExW(HKEY_CURRENT_USER, u"\\ControlPanel\\Volume", 0, KEY_READ, &key) != ERROR_SUCCESS) return false;
  DWORD mute = 0, type = 0, size = sizeof(mute);
  // A missing or non-DWORD value counts as 0, so the result is then false.
  if (RegQueryValueExW(key, u"Mute", nullptr, &type, reinterpret_cast<LPBYTE>(&mute), &size) != ERROR_SUCCESS ||
      type != REG_DWORD) {
    mute = 0;
  }
  RegCloseKey(key);
  return (mute & 2) != 0;
}

void StartMusic() {
  CSettingsFile* settings = GetSettingsFile();
  if (!IsSystemSoundOn() || !settings || !settings->IsMusicAllowed()) {
    bMusicStop = 1;
    return;
  }
  // A thread from an earlier start is left to finish its fade first.
  if (g_thread) ShutDownMusic();
  for (int i = 0; i < kTrackCount; ++i) {
    HRSRC res = FindResourceW(Instance(), MAKEINTRESOURCEW(kTrackWaves[i]), u"WAVE");
    HGLOBAL data = res ? LoadResource(Instance(), res) : nullptr;
    if (!data) return;
    g_tracks[i] = LockResource(data);
  }
  // Created suspended so that g_thread and g_threadId are stored before the thread runs.
  g_thread = CreateThread(nullptr, 0, MusicThread, nullptr, CREATE_SUSPENDED, &g_threadId);
  if (g_thread) ResumeThread(g_thread);
}

void StopMusic(bool wait) {
  if (bMusicStop.load()) return;
  bMusicStop = 1;
  if (wait) Sleep(kStopWaitMs);
}

void ShutDownMusic() {
  bMusicStop = 1;
  if (!g_thread) return;
  // A timeout does not end the thread; closing the handle only gives up the reference.
  WaitForSingleObject(g_thread, kJoinMs);
  CloseHandle(g_thread);
  g_thread = nullptr;
}
