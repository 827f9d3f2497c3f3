// A WAVE file from any bytes: what the reader accepts lies inside the image.
#include <cstdlib>

#include "audio/Wave.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  kolva::audio::WaveImage wave;
  if (kolva::audio::ParseWave(data, size, &wave) != kolva::audio::WaveError::None) return 0;
  if (wave.sampleBytes > size || wave.samples < data || wave.samples + wave.sampleBytes > data + size) abort();
  if (wave.sampleBytes) {
    volatile uint8_t last = wave.samples[wave.sampleBytes - 1];
    (void)last;
  }
  wave.DurationMs();
  return 0;
}
