/*
 * Checks a RIFF WAVE image in memory and describes its PCM samples. ParseWave walks the chunks
 * after the 12-byte header and stops at the first data chunk, which must follow a format chunk.
 * The result points into the caller's bytes, so these must outlive it.
 */
#include "Wave.h"

#include <cstring>

namespace kolva::audio {

namespace {

uint32_t Le32(const uint8_t* p) { return p[0] | (p[1] << 8) | (p[2] << 16) | (uint32_t(p[3]) << 24); }
uint16_t Le16(const uint8_t* p) { return uint16_t(p[0] | (p[1] << 8)); }

}  // namespace

// Rounds up, so a single frame at 44100 Hz lasts 1 ms and not 0: (1000 + 44099) / 44100 is 1.
uint32_t WaveImage::DurationMs() const {
  const uint32_t frameBytes = uint32_t(channels) * (bitsPerSample / 8);
  if (!rate || !frameBytes) return 0;
  return uint32_t((uint64_t(sampleBytes / frameBytes) * 1000 + rate - 1) / rate);
}

WaveError ParseWave(const void* bytes, size_t size, WaveImage* out) {
  const auto* p = static_cast<const uint8_t*>(bytes);
  if (!p || size < 12) return WaveError::TooShort;
  if (std::memcmp(p, "RIFF", 4) != 0) return WaveError::NotRiff;
  if (std::memcmp(p + 8, "WAVE", 4) != 0) return WaveError::NotWave;

  WaveImage w;
  bool haveFormat = false;
  size_t pos = 12;
  while (pos + 8 <= size) {
    const uint8_t* chunk = p + pos;
    const uint32_t len = Le32(chunk + 4);
    const size_t body = pos + 8;
    // Written as a subtraction because body + len could wrap where size_t is 32 bits; the loop
    // condition ensures that body does not exceed size.
    if (len > size - body) {
      // A data chunk cut short still plays what is there; anything else is damage.
      if (std::memcmp(chunk, "data", 4) != 0) return WaveError::BadFormat;
    }
    const size_t avail = len > size - body ? size - body : len;
    if (std::memcmp(chunk, "fmt ", 4) == 0) {
      if (avail < 16) return WaveError::BadFormat;
      if (Le16(p + body) != 1) return WaveError::NotPcm;
      w.channels = Le16(p + body + 2);
      w.rate = Le32(p + body + 4);
      w.bitsPerSample = Le16(p + body + 14);
      if (w.channels < 1 || w.channels > 2 || w.rate < 1000 || w.rate > 192000 ||
          (w.bitsPerSample != 8 && w.bitsPerSample != 16)) {
        return WaveError::BadFormat;
      }
      haveFormat = true;
    } else if (std::memcmp(chunk, "data", 4) == 0) {
      if (!haveFormat) return WaveError::NoFormat;
      w.samples = p + body;
      const size_t frame = size_t(w.channels) * (w.bitsPerSample / 8);
      // Cuts a partial last frame: with 4-byte frames, 1003 bytes become 1000.
      w.sampleBytes = avail - avail % frame;
      *out = w;
      return WaveError::None;
    }
    // Chunks start on even offsets, so an odd length is followed by one pad byte.
    pos = body + avail + (avail & 1);
  }
  return haveFormat ? WaveError::NoData : WaveError::NoFormat;
}

}  // namespace kolva::audio
