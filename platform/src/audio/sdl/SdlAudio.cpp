// Plays through one SDL2 audio device: every sound is converted once to the
// device's format and fed from the callback, scaled by the wave volume.
#include <SDL.h>

#include <atomic>
#include <mutex>
#include <vector>

#include "../AudioBackend.h"
#include "SoundDevice.h"
#include "platform/debug.h"

namespace kolva::audio {

namespace {

constexpr int kRate = 22050;

class CSdlAudio : public CAudioBackend {
 public:
  bool Open() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
    SDL_AudioSpec want{};
    want.freq = kRate;
    want.format = AUDIO_S16SYS;
    want.channels = 2;
    want.samples = 512;
    want.callback = &CSdlAudio::Callback;
    want.userdata = this;
    device_ = SDL_OpenAudioDevice(nullptr, 0, &want, &have_, 0);
    if (!device_) {
      SDL_QuitSubSystem(SDL_INIT_AUDIO);
      return false;
    }
    SDL_PauseAudioDevice(device_, 0);
    return true;
  }

  ~CSdlAudio() override {
    if (device_) {
      SDL_CloseAudioDevice(device_);
      SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
  }

  void Start(const WaveImage& wave) override {
    std::vector<uint8_t> pcm;
    if (!Convert(wave, &pcm)) return;
    SDL_LockAudioDevice(device_);
    buffer_.swap(pcm);
    position_ = 0;
    SDL_UnlockAudioDevice(device_);
  }

  void Stop() override {
    SDL_LockAudioDevice(device_);
    buffer_.clear();
    position_ = 0;
    SDL_UnlockAudioDevice(device_);
  }

  bool IsPlaying() override {
    SDL_LockAudioDevice(device_);
    const bool playing = position_ < buffer_.size();
    SDL_UnlockAudioDevice(device_);
    return playing;
  }

  void SetVolume(uint32_t volume) override { volume_.store(volume); }

 private:
  bool Convert(const WaveImage& wave, std::vector<uint8_t>* out) {
    SDL_AudioCVT cvt;
    const SDL_AudioFormat from = wave.bitsPerSample == 8 ? AUDIO_U8 : AUDIO_S16LSB;
    if (SDL_BuildAudioCVT(&cvt, from, Uint8(wave.channels), int(wave.rate), have_.format, have_.channels,
                          have_.freq) < 0) {
      return false;
    }
    if (wave.sampleBytes > size_t(INT32_MAX / (cvt.len_mult > 0 ? cvt.len_mult : 1))) return false;
    cvt.len = int(wave.sampleBytes);
    out->assign(size_t(cvt.len) * size_t(cvt.len_mult), 0);
    std::copy(wave.samples, wave.samples + wave.sampleBytes, out->begin());
    cvt.buf = out->data();
    if (cvt.needed && SDL_ConvertAudio(&cvt) != 0) return false;
    out->resize(size_t(cvt.len_cvt));
    return true;
  }

  static void Callback(void* self, Uint8* stream, int len) {
    static_cast<CSdlAudio*>(self)->Fill(stream, len);
  }

  void Fill(Uint8* stream, int len) {
    SDL_memset(stream, 0, size_t(len));
    const size_t left = buffer_.size() - position_;
    const size_t n = size_t(len) < left ? size_t(len) : left;
    if (!n) return;
    const uint32_t v = volume_.load();
    auto* out = reinterpret_cast<int16_t*>(stream);
    const auto* in = reinterpret_cast<const int16_t*>(buffer_.data() + position_);
    const uint32_t gains[2] = {v & 0xFFFF, v >> 16};
    for (size_t i = 0; i < n / 2; ++i) {
      out[i] = int16_t((int32_t(in[i]) * int32_t(gains[i % 2])) / 65535);
    }
    position_ += n;
  }

  SDL_AudioDeviceID device_ = 0;
  SDL_AudioSpec have_{};
  std::vector<uint8_t> buffer_;
  size_t position_ = 0;
  std::atomic<uint32_t> volume_{0xFFFFFFFF};
};

}  // namespace

// Opening a device can take a tenth of a second (sound servers, drivers):
// it waits for the first sound, so start-up and the first frame never pay
// for it, and a game played silent never opens one. A device that cannot
// be opened then leaves the null backend's behaviour.
class CLazySdlAudio : public CAudioBackend {
 public:
  void Start(const WaveImage& wave) override { Active()->Start(wave); }
  void Stop() override {
    if (tried_) Active()->Stop();
  }
  bool IsPlaying() override { return tried_ && Active()->IsPlaying(); }
  void SetVolume(uint32_t volume) override {
    volume_ = volume;
    if (tried_) Active()->SetVolume(volume);
  }

 private:
  CAudioBackend* Active() {
    if (!tried_) {
      tried_ = true;
      auto sdl = std::make_unique<CSdlAudio>();
      if (sdl->Open()) {
        device_ = std::move(sdl);
      } else {
        OutputDebugStringA("audio: the sound device cannot be opened; sounds are not played\n");
        device_ = CreateNullAudio();
      }
      device_->SetVolume(volume_);
    }
    return device_.get();
  }

  bool tried_ = false;
  uint32_t volume_ = 0xFFFFFFFF;
  std::unique_ptr<CAudioBackend> device_;
};

std::unique_ptr<CAudioBackend> CreateSdlAudio() {
  if (!HostHasSoundDevice()) {
    OutputDebugStringA("audio: no sound device or sound server; sounds are not played\n");
    return nullptr;
  }
  return std::make_unique<CLazySdlAudio>();
}

}  // namespace kolva::audio
