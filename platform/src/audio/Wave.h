// Reads a RIFF WAVE image held in memory: PCM only, every length checked.
#pragma once

#include <cstddef>
#include <cstdint>

namespace kolva::audio {

struct WaveImage {
  const uint8_t* samples = nullptr;  // points into the image
  size_t sampleBytes = 0;
  uint32_t rate = 0;
  uint16_t channels = 0;
  uint16_t bitsPerSample = 0;

  uint32_t DurationMs() const;
};

enum class WaveError { None, TooShort, NotRiff, NotWave, NoFormat, BadFormat, NotPcm, NoData };

// Fills `out` from `bytes`; the image must outlive `out`.
WaveError ParseWave(const void* bytes, size_t size, WaveImage* out);

}  // namespace kolva::audio
