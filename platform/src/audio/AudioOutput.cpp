/*
 * Picks the audio backend once, on first use, and gives the rest of the program its sound log and
 * playing state under one lock.
 */
#include "AudioOutput.h"

#include <cstdlib>
#include <cstring>
#include <string>

#include "platform/backend.h"

namespace kolva::audio {

namespace {

std::string g_selected;

std::string ChosenBackend() {
  if (!g_selected.empty()) return g_selected;
  if (const char* env = std::getenv("KOLVA_AUDIO"); env && *env) return env;
  if (PlatformVideoIsHeadless()) return "null";
  return "sdl";
}

}  // namespace

// The static's initialiser runs once even when threads race here; a name other than "sdl", or an
// SDL device that does not open, ends in null audio.
AudioOutput& Output() {
  static AudioOutput* output = [] {
    auto* o = new AudioOutput;
    if (ChosenBackend() == "sdl") o->backend = CreateSdlAudio();
    if (!o->backend) o->backend = CreateNullAudio();
    o->backend->SetVolume(StoredVolume());
    return o;
  }();
  return *output;
}

}  // namespace kolva::audio

// Has an effect only before the first Output() call, because the backend is not chosen again after
// that.
void PlatformAudioSelect(const char* name) { kolva::audio::g_selected = name ? name : ""; }

std::vector<PlatformSoundRecord> PlatformAudioTakeLog(void) {
  auto& out = kolva::audio::Output();
  std::lock_guard<std::mutex> lock(out.mutex);
  std::vector<PlatformSoundRecord> log;
  log.swap(out.log);
  return log;
}

BOOL PlatformAudioIsPlaying(void) {
  auto& out = kolva::audio::Output();
  std::lock_guard<std::mutex> lock(out.mutex);
  return out.backend->IsPlaying() ? TRUE : FALSE;
}
