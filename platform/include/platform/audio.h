// Sound output: one channel that plays WAVE images from resources, memory or
// files, and the device's wave volume. The sdl backend plays through SDL2;
// the null backend plays nothing but keeps time and records every request,
// so tests can see what was heard.
#pragma once

#include <string>
#include <vector>

#include "platform/types.h"

#define SND_SYNC 0x0000
#define SND_ASYNC 0x0001
#define SND_NODEFAULT 0x0002
#define SND_MEMORY 0x0004
#define SND_LOOP 0x0008
#define SND_NOSTOP 0x0010
#define SND_NOWAIT 0x00002000
#define SND_ALIAS 0x00010000
#define SND_FILENAME 0x00020000
#define SND_RESOURCE 0x00040004

typedef UINT MMRESULT;
KOLVA_DECLARE_HANDLE(HWAVEOUT);
#define MMSYSERR_NOERROR 0
#define MMSYSERR_ERROR 1
#define MMSYSERR_BADDEVICEID 2
#define MMSYSERR_INVALPARAM 11

// Plays a sound. `sound` is a resource id or name (SND_RESOURCE, with
// `module`), a WAVE image in memory (SND_MEMORY), a file on the device
// (SND_FILENAME) or a system sound alias; null stops what plays. With
// SND_NOSTOP or SND_NOWAIT a request made while a sound plays is refused
// (FALSE); otherwise it replaces the playing sound. Without SND_ASYNC the
// call returns when the sound has ended.
BOOL PlaySoundW(LPCWSTR sound, HMODULE module, DWORD flags);
// The older call: a system sound alias or a device file name, or with
// SND_MEMORY a WAVE image. System sounds live in "\Windows\<alias>.wav".
BOOL sndPlaySoundW(LPCWSTR sound, UINT flags);

// The wave volume: left channel in the low 16 bits, right in the high.
// The value persists in the device registry.
MMRESULT waveOutGetVolume(HWAVEOUT device, LPDWORD volume);
MMRESULT waveOutSetVolume(HWAVEOUT device, DWORD volume);
// Re-reads the sound settings (volume, key and screen-tap clicks) from the
// registry after a program changed them there.
void AudioUpdateFromRegistry(void);

// ---- Test and driver access ----

// What one accepted or refused request was.
struct PlatformSoundRecord {
  DWORD tick;        // GetTickCount() at the request
  std::string what;  // "res:<id>", "res:<name>", "mem:<bytes>", "file:<path>", "alias:<name>", "stop"
  DWORD flags;
  bool accepted;
  DWORD durationMs;  // length of the sound, 0 when refused or stopped
};

// Chooses the backend: "sdl" or "null"; null or empty takes KOLVA_AUDIO, and
// without it the null backend when the video backend is headless and sdl
// otherwise (falling back to null where no audio device opens). Without a
// call the first sound chooses with null. FALSE for an unknown name
// (PlatformBackendError says which); the choice is then left as it was.
// Takes effect only before the first sound.
BOOL PlatformAudioSelect(const char* name);
// Returns and clears the log of requests (kept by every backend).
std::vector<PlatformSoundRecord> PlatformAudioTakeLog(void);
// True while a sound is still playing.
BOOL PlatformAudioIsPlaying(void);
