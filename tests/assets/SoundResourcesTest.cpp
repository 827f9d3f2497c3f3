// The program's WAVE resources and string table as the sound code and the
// help contents read them.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <string>
#include <vector>

#include "platform/resource.h"

namespace {

struct Wave {
  bool ok = false;
  uint16_t format = 0, channels = 0, bits = 0;
  uint32_t rate = 0, dataBytes = 0;
  // Bytes divided by bytes per second: 44100 bytes of mono 16-bit sound at 22050 Hz last one
  // second. A field still at zero gives 0 instead of a division by zero.
  double Seconds() const { return rate && channels && bits ? dataBytes / double(rate * channels * bits / 8) : 0; }
};

// The top byte is widened before its shift, since a value of 128 or more would not fit a signed
// int after it.
uint32_t Le32(const BYTE* p) { return p[0] | p[1] << 8 | p[2] << 16 | uint32_t(p[3]) << 24; }
uint16_t Le16(const BYTE* p) { return uint16_t(p[0] | p[1] << 8); }

Wave ReadWave(UINT id) {
  Wave w;
  HMODULE self = GetModuleHandleW(nullptr);
  HRSRC res = FindResourceW(self, MAKEINTRESOURCEW(id), u"WAVE");
  if (!res) return w;
  DWORD size = SizeofResource(self, res);
  const BYTE* p = static_cast<const BYTE*>(LockResource(LoadResource(self, res)));
  // 44 bytes is the smallest plain file: 12 of RIFF header, 24 of format chunk and 8 of data
  // header.
  if (!p || size < 44 || std::memcmp(p, "RIFF", 4) || std::memcmp(p + 8, "WAVE", 4)) return w;
  for (DWORD at = 12; at + 8 <= size;) {
    uint32_t len = Le32(p + at + 4);
    if (!std::memcmp(p + at, "fmt ", 4) && len >= 16 && at + 8 + len <= size) {
      w.format = Le16(p + at + 8);
      w.channels = Le16(p + at + 10);
      w.rate = Le32(p + at + 12);
      w.bits = Le16(p + at + 22);
    } else if (!std::memcmp(p + at, "data", 4)) {
      // The walk ends at the data chunk, so a format chunk counts only if it comes before it. ok
      // stays false when the data would run past the resource or no data chunk is found.
      w.dataBytes = len;
      w.ok = at + 8 + len <= size;
      break;
    }
    // Chunks start on even offsets: one of 5 bytes is followed by a padding byte that its length
    // leaves out.
    at += 8 + len + (len & 1);
  }
  return w;
}

// A missing file gives an empty list, which the test refuses before it loops. stoul stops after
// the number, so a line may carry a note behind it.
std::vector<UINT> WaveIds() {
  std::vector<UINT> ids;
  std::ifstream f(std::string(KOLVA_SOURCE_DIR) + "/assets/sound/waves.txt");
  std::string line;
  while (std::getline(f, line))
    if (!line.empty() && line[0] != '#') ids.push_back(std::stoul(line));
  return ids;
}

TEST(SoundResourcesTest, EveryWaveTheGamePlaysIsShort16BitPcm) {
  std::vector<UINT> ids = WaveIds();
  ASSERT_FALSE(ids.empty());
  // The effects of the three sound tables, help contents and login screens.
  const UINT mapped[] = {128, 131, 135, 142, 144, 145, 147, 149, 153, 156, 157, 162, 170, 172, 173,
                         175, 176, 177, 179, 183, 184, 186, 187, 192, 193, 194, 195, 197, 198};
  for (UINT id : mapped) EXPECT_NE(std::find(ids.begin(), ids.end(), id), ids.end()) << id;
  double music = 0;
  for (UINT id : ids) {
    Wave w = ReadWave(id);
    ASSERT_TRUE(w.ok) << "WAVE " << id;
    EXPECT_EQ(w.format, 1) << id;
    EXPECT_EQ(w.bits, 16) << id;
    EXPECT_EQ(w.channels, 1) << id;
    // These four are exempt from the limits on short effects; only their total length is checked,
    // after the loop.
    if (id >= 122 && id <= 125) {
      music += w.Seconds();
    } else {
      EXPECT_GT(w.Seconds(), 0.01) << id;
      EXPECT_LT(w.Seconds(), 1.6) << id;
    }
  }
  EXPECT_GE(music, 30);
  EXPECT_LE(music, 60);
}

TEST(SoundResourcesTest, TheBuildNumberIsThreeCharacters) {
  // Room for three characters and the terminator, which the count returned by LoadStringW leaves
  // out.
  WCHAR buf[4] = {};
  EXPECT_EQ(LoadStringW(GetModuleHandleW(nullptr), 1, buf, 4), 3);
  for (WCHAR c : {buf[0], buf[1], buf[2]}) EXPECT_TRUE(c >= u'0' && c <= u'9');
}

}  // namespace
