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

// The sample rate asked of the device; Convert resamples sounds that have another one.
constexpr int kRate = 22050;

// Two threads meet here: the caller's, and the SDL thread that runs Callback. m_buffer and
// m_position change only under the device lock, which SDL also holds while the callback runs;
// m_volume is atomic and needs no lock.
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
    // The final 0 allows no change to the requested format, so SDL converts behind the scenes if
    // the hardware differs. Fill depends on this: it treats the stream as 16-bit stereo.
    m_device = SDL_OpenAudioDevice(nullptr, 0, &want, &m_have, 0);
    if (!m_device) {
      SDL_QuitSubSystem(SDL_INIT_AUDIO);
      return false;
    }
    // SDL opens a device paused; the callback runs only after this.
    SDL_PauseAudioDevice(m_device, 0);
    return true;
  }

  // Closing the device ends the callback before m_buffer is destroyed. After a failed Open
  // m_device is 0 and the subsystem has already been released.
  ~CSdlAudio() override {
    if (m_device) {
      SDL_CloseAudioDevice(m_device);
      SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
  }

  void Start(const WaveImage& wave) override {
    std::vector<uint8_t> pcm;
    // Conversion runs before the lock is taken, so it cannot hold up the callback. If it fails,
    // the sound already playing goes on.
    if (!Convert(wave, &pcm)) return;
    SDL_LockAudioDevice(m_device);
    // The previous sound moves into pcm and is freed on return, after the unlock.
    m_buffer.swap(pcm);
    m_position = 0;
    SDL_UnlockAudioDevice(m_device);
  }

  void Stop() override {
    SDL_LockAudioDevice(m_device);
    m_buffer.clear();
    m_position = 0;
    SDL_UnlockAudioDevice(m_device);
  }

  bool IsPlaying() override {
    SDL_LockAudioDevice(m_device);
    const bool playing = m_position < m_buffer.size();
    SDL_UnlockAudioDevice(m_device);
    return playing;
  }

  void SetVolume(uint32_t volume) override { m_volume.store(volume); }

 private:
  bool Convert(const WaveImage& wave, std::vector<uint8_t>* out) {
    SDL_AudioCVT cvt;
    const SDL_AudioFormat from = wave.bitsPerSample == 8 ? AUDIO_U8 : AUDIO_S16LSB;
    if (SDL_BuildAudioCVT(&cvt, from, Uint8(wave.channels), int(wave.rate), m_have.format, m_have.channels,
                          m_have.freq) < 0) {
      return false;
    }
    // Keeps len * len_mult within an int, the type SDL uses for these lengths.
    if (wave.sampleBytes > size_t(INT32_MAX / (cvt.len_mult > 0 ? cvt.len_mult : 1))) return false;
    cvt.len = int(wave.sampleBytes);
    // SDL converts in place, so the buffer needs room for the largest intermediate stage. For
    // example, 1000 bytes of 8-bit mono at 11025 Hz grow about eightfold: twice each for sample
    // width, channels and rate.
    out->assign(size_t(cvt.len) * size_t(cvt.len_mult), 0);
    std::copy(wave.samples, wave.samples + wave.sampleBytes, out->begin());
    cvt.buf = out->data();
    if (cvt.needed && SDL_ConvertAudio(&cvt) != 0) return false;
    // len_cvt is the length actually produced, often less than the room reserved; without the cut
    // IsPlaying would count the unused tail.
    out->resize(size_t(cvt.len_cvt));
    return true;
  }

  static void Callback(void* self, Uint8* stream, int len) { static_cast<CSdlAudio*>(self)->Fill(stream, len); }

  void Fill(Uint8* stream, int len) {
    // Zero is silence in a signed format, and it covers whatever the sound does not fill.
    SDL_memset(stream, 0, size_t(len));
    const size_t left = m_buffer.size() - m_position;
    const size_t n = size_t(len) < left ? size_t(len) : left;
    if (!n) return;
    const uint32_t v = m_volume.load();
    auto* out = reinterpret_cast<int16_t*>(stream);
    const auto* in = reinterpret_cast<const int16_t*>(m_buffer.data() + m_position);
    // The low word is the left gain and the high word the right. With 0x8000FFFF a left sample of
    // 1000 stays 1000 and a right one becomes 500. Even -32768 * 65535 fits in an int32_t.
    const uint32_t gains[2] = {v & 0xFFFF, v >> 16};
    for (size_t i = 0; i < n / 2; ++i) {
      out[i] = int16_t((int32_t(in[i]) * int32_t(gains[i % 2])) / 65535);
    }
    m_position += n;
  }

  SDL_AudioDeviceID m_device = 0;
  SDL_AudioSpec m_have{};
  std::vector<uint8_t> m_buffer;
  size_t m_position = 0;
  std::atomic<uint32_t> m_volume{0xFFFFFFFF};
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
    if (m_tried) Active()->Stop();
  }
  bool IsPlaying() override { return m_tried && Active()->IsPlaying(); }
  void SetVolume(uint32_t volume) override {
    m_volume = volume;
    if (m_tried) Active()->SetVolume(volume);
  }

 private:
  CAudioBackend* Active() {
    if (!m_tried) {
      // Set before the attempt, so a device that failed to open is not tried again for each sound.
      m_tried = true;
      auto sdl = std::make_unique<CSdlAudio>();
      if (sdl->Open()) {
        m_device = std::move(sdl);
      } else {
        OutputDebugStringA("audio: the sound device cannot be opened; sounds are not played\n");
        m_device = CreateNullAudio();
      }
      // Hands over a volume that was set before the first sound.
      m_device->SetVolume(m_volume);
    }
    return m_device.get();
  }

  bool m_tried = false;
  uint32_t m_volume = 0xFFFFFFFF;
  std::unique_ptr<CAudioBackend> m_device;
};

// Returns null when the host has nothing to play through, so the caller must check the result.
std::unique_ptr<CAudioBackend> CreateSdlAudio() {
  if (!HostHasSoundDevice()) {
    OutputDebugStringA("audio: no sound device or sound server; sounds are not played\n");
    return nullptr;
  }
  return std::make_unique<CLazySdlAudio>();
}

}  // namespace kolva::audio
