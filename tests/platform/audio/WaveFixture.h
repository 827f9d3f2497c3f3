// Builds small PCM WAVE images for the audio tests.
#pragma once

#include <cstdint>
#include <cstring>
#include <vector>

// The samples are 16-bit silence. Fields are copied in the machine's own byte order, which has to
// be little-endian as WAVE requires.
inline std::vector<uint8_t> MakeWave(uint32_t rate, uint16_t channels, uint32_t frames) {
  const uint32_t dataBytes = frames * channels * 2;
  std::vector<uint8_t> w(44 + dataBytes, 0);
  auto put32 = [&](size_t at, uint32_t v) { std::memcpy(&w[at], &v, 4); };
  auto put16 = [&](size_t at, uint16_t v) { std::memcpy(&w[at], &v, 2); };
  std::memcpy(&w[0], "RIFF", 4);
  // Counts what follows the first 8 bytes: 11025 mono frames give 36 + 22050 = 22086.
  put32(4, 36 + dataBytes);
  std::memcpy(&w[8], "WAVEfmt ", 8);
  put32(16, 16);
  put16(20, 1);
  put16(22, channels);
  put32(24, rate);
  put32(28, rate * channels * 2);
  put16(32, uint16_t(channels * 2));
  put16(34, 16);
  std::memcpy(&w[36], "data", 4);
  put32(40, dataBytes);
  return w;
}
