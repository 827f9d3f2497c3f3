/*
 * Picks an audio backend and owns the single output that sound calls share. The choice is read
 * once, when the first use of Output opens the backend, so a selection has to come before that.
 * Later access to the backend and the log goes through the output's mutex.
 */
#include "AudioOutput.h"

#include <cstdlib>
#include <cstring>
#include <string>

#include "backend/BackendTable.h"
#include "platform/backend.h"

namespace kolva::audio {

namespace {

const AudioBootstrap* g_selected = nullptr;

// The backend asked for: the argument, else KOLVA_AUDIO, else by the video
// backend.
const char* RequestedName(const char* name) {
  if (name && *name) return name;
  if (const char* env = std::getenv("KOLVA_AUDIO"); env && *env) return env;
  return PlatformVideoIsHeadless() ? "null" : "sdl";
}

}  // namespace

AudioOutput& Output() {
  // The initialiser runs once even when threads race here. The object is never deleted, so its
  // lock outlives static destruction at exit.
  static AudioOutput* output = [] {
    auto* o = new AudioOutput;
    const AudioBootstrap* chosen = g_selected ? g_selected : FindBackend(kAudioBackends, RequestedName(nullptr));
    if (chosen) o->backend = chosen->start();
    // Covers both an unknown name and a start that returned null, so the backend is never null
    // afterwards.
    if (!o->backend) o->backend = CreateNullAudio();
    o->backend->SetVolume(StoredVolume());
    return o;
  }();
  return *output;
}

}  // namespace kolva::audio

BOOL PlatformAudioSelect(const char* name) {
  using namespace kolva::audio;
  const char* requested = RequestedName(name);
  const AudioBootstrap* chosen = kolva::FindBackend(kAudioBackends, requested);
  if (!chosen) {
    kolva::SetBackendError(kolva::UnknownBackendMessage("audio", requested, kAudioBackends));
    return FALSE;
  }
  g_selected = chosen;
  return TRUE;
}

std::vector<PlatformSoundRecord> PlatformAudioTakeLog(void) {
  auto& out = kolva::audio::Output();
  std::lock_guard<std::mutex> lock(out.mutex);
  std::vector<PlatformSoundRecord> log;
  // The swap empties the shared log, so each record is handed out once.
  log.swap(out.log);
  return log;
}

BOOL PlatformAudioIsPlaying(void) {
  auto& out = kolva::audio::Output();
  std::lock_guard<std::mutex> lock(out.mutex);
  return out.backend->IsPlaying() ? TRUE : FALSE;
}
