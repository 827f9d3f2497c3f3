// Plays nothing, but a sound lasts as long as it would on a device, measured
// on the platform clock, so the refusals of busy-channel requests match.
#include "../AudioBackend.h"
#include "platform/time.h"

#include <mutex>

namespace kolva::audio {

namespace {

class CNullAudio : public CAudioBackend {
 public:
  void Start(const WaveImage& wave) override {
    std::lock_guard<std::mutex> lock(mutex_);
    start_ = GetTickCount();
    length_ = wave.DurationMs();
    playing_ = length_ > 0;
  }
  void Stop() override {
    std::lock_guard<std::mutex> lock(mutex_);
    playing_ = false;
  }
  bool IsPlaying() override {
    std::lock_guard<std::mutex> lock(mutex_);
    if (playing_ && DWORD(GetTickCount() - start_) >= length_) playing_ = false;
    return playing_;
  }
  void SetVolume(uint32_t) override {}

 private:
  std::mutex mutex_;
  DWORD start_ = 0;
  DWORD length_ = 0;
  bool playing_ = false;
};

}  // namespace

std::unique_ptr<CAudioBackend> CreateNullAudio() { return std::make_unique<CNullAudio>(); }

}  // namespace kolva::audio
