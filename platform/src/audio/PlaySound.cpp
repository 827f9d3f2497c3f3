// PlaySoundW and sndPlaySoundW: find the WAVE image, apply the busy-channel
// rules, start it, and for synchronous requests wait for its end.
#include <string>
#include <vector>

#include "AudioOutput.h"
#include "platform/file.h"
#include "platform/resource.h"
#include "platform/strings.h"
#include "platform/time.h"
#include "types/ApiBoundary.h"

namespace kolva::audio {

namespace {

// 64 MiB, or 67108864 bytes; a larger file is refused before memory is reserved for it.
constexpr size_t kMaxWaveFile = 64u << 20;

// A sound found by name: its bytes, and a text for the log.
struct SoundSource {
  // Points at memory owned elsewhere or into fileBytes, so it must not be used after this object
  // is gone.
  const uint8_t* bytes = nullptr;
  size_t size = 0;
  std::vector<uint8_t> fileBytes;
  std::string what;
};

std::string ResourceLabel(LPCWSTR name) {
  // Here the pointer value is itself the resource number and must not be dereferenced: 101 gives
  // "res:101".
  if (IS_INTRESOURCE(name)) return "res:" + std::to_string(uintptr_t(name));
  return "res:" + WideToUtf8(name);
}

bool ReadDeviceFile(const std::u16string& path, std::vector<uint8_t>* out) {
  HANDLE h = CreateFileW(path.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL,
                         nullptr);
  if (h == INVALID_HANDLE_VALUE) return false;
  const DWORD size = GetFileSize(h, nullptr);
  bool ok = size != 0xFFFFFFFF && size <= kMaxWaveFile;
  if (ok) {
    out->resize(size);
    DWORD got = 0;
    // An empty file succeeds without a read; a short read counts as failure.
    ok = size == 0 || (ReadFile(h, out->data(), size, &got, nullptr) && got == size);
  }
  CloseHandle(h);
  return ok;
}

bool FindSource(LPCWSTR sound, HMODULE module, DWORD flags, SoundSource* src) {
  // SND_RESOURCE has several bits and shares one with SND_MEMORY, so the whole pattern is
  // compared, and before the memory test.
  if ((flags & SND_RESOURCE) == SND_RESOURCE) {
    src->what = ResourceLabel(sound);
    HRSRC res = FindResourceW(module, sound, u"WAVE");
    if (!res) return false;
    HGLOBAL data = LoadResource(module, res);
    src->bytes = static_cast<const uint8_t*>(LockResource(data));
    src->size = SizeofResource(module, res);
    return src->bytes != nullptr;
  }
  if (flags & SND_MEMORY) {
    // The image's size is in its RIFF header; trust it only as far as ParseWave checks.
    src->bytes = reinterpret_cast<const uint8_t*>(sound);
    const uint8_t* p = src->bytes;
    // Little-endian length: bytes 24 08 00 00 give 0x824, or 2084. It leaves out the 8 bytes of
    // tag and length, so the image is 2092 bytes.
    const uint32_t riff = p[4] | (p[5] << 8) | (p[6] << 16) | (uint32_t(p[7]) << 24);
    src->size = size_t(riff) + 8;
    src->what = "mem:" + std::to_string(src->size);
    return true;
  }
  std::u16string path = sound;
  // A name without a backslash or SND_FILENAME is an alias: "ding" becomes \Windows\ding.wav.
  const bool isAlias = !(flags & SND_FILENAME) && path.find(u'\\') == std::u16string::npos;
  if (isAlias) {
    src->what = "alias:" + WideToUtf8(sound);
    path = u"\\Windows\\" + path + u".wav";
  } else {
    src->what = "file:" + WideToUtf8(sound);
  }
  if (!ReadDeviceFile(path, &src->fileBytes)) return false;
  src->bytes = src->fileBytes.data();
  src->size = src->fileBytes.size();
  return true;
}

// Takes no lock itself; the caller must hold out.mutex.
void Record(AudioOutput& out, const std::string& what, DWORD flags, bool accepted, DWORD duration) {
  out.log.push_back(PlatformSoundRecord{GetTickCount(), what, flags, accepted, duration});
}

BOOL Play(LPCWSTR sound, HMODULE module, DWORD flags) {
  AudioOutput& out = Output();
  if (!sound) {
    std::lock_guard<std::mutex> lock(out.mutex);
    out.backend->Stop();
    Record(out, "stop", flags, true, 0);
    return TRUE;
  }

  SoundSource src;
  // The lookup, including file reading, runs before the lock is taken, so a slow read does not
  // hold up other sound calls.
  const bool found = FindSource(sound, module, flags, &src);
  WaveImage wave;
  DWORD duration = 0;
  {
    std::lock_guard<std::mutex> lock(out.mutex);
    // The order matters: a sound that was not found is never parsed. Failures are logged too, as
    // not accepted.
    if (!found || ParseWave(src.bytes, src.size, &wave) != WaveError::None) {
      Record(out, src.what, flags, false, 0);
      return FALSE;
    }
    // The busy test, start and log entry share one lock, so no other call can start a sound
    // between them. Either flag gives way to a playing sound; without them it is replaced.
    if ((flags & (SND_NOSTOP | SND_NOWAIT)) && out.backend->IsPlaying()) {
      Record(out, src.what, flags, false, 0);
      return FALSE;
    }
    out.backend->Start(wave);
    duration = wave.DurationMs();
    Record(out, src.what, flags, true, duration);
  }
  // The lock is released by now, and must be, because PlatformAudioIsPlaying takes the same
  // non-recursive mutex. A 5 ms sound is polled after 6 ms, longer ones every 20 ms.
  if (!(flags & SND_ASYNC)) {
    // Sleep keeps the display presented and follows the virtual clock in tests.
    while (PlatformAudioIsPlaying()) Sleep(duration < 20 ? duration + 1 : 20);
  }
  return TRUE;
}

}  // namespace

}  // namespace kolva::audio

BOOL PlaySoundW(LPCWSTR sound, HMODULE module, DWORD flags) {
  return platform::ApiBoundary<BOOL>(FALSE, [&] { return kolva::audio::Play(sound, module, flags); });
}

BOOL sndPlaySoundW(LPCWSTR sound, UINT flags) {
  return platform::ApiBoundary<BOOL>(FALSE, [&]() -> BOOL {
    // The mask drops SND_FILENAME and SND_NOWAIT, so a plain name is looked up as an alias and
    // only SND_NOSTOP protects a playing sound.
    return kolva::audio::Play(sound, nullptr, flags & (SND_ASYNC | SND_NODEFAULT | SND_MEMORY | SND_NOSTOP));
  });
}
