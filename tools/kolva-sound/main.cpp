// kolva-sound: synthesises the game's WAVE sounds from a sound script.
//
//   kolva-sound SCRIPT OUTDIR
//
// Writes OUTDIR/<name>.wav (16-bit PCM, mono) for every sound of the script.
#include <sys/stat.h>

#include <cstdint>
#include <cstdio>
#include <fstream>
#include <set>

#include "SoundScript.h"

namespace {

// Emits the lowest byte first whatever the host's byte order, as RIFF requires: 16 becomes 10 00
// 00 00 in hex.
void Put32(std::ofstream& f, uint32_t v) {
  for (int i = 0; i < 4; ++i) f.put(char((v >> (8 * i)) & 0xFF));
}
void Put16(std::ofstream& f, uint16_t v) {
  f.put(char(v & 0xFF));
  f.put(char(v >> 8));
}

// Writes to a temporary name and renames it at the end, so a failed write does not replace an
// existing sound.
bool WriteWave(const std::string& path, const std::vector<short>& samples, int rate) {
  std::string tmp = path + ".tmp";
  std::ofstream f(tmp, std::ios::binary);
  uint32_t bytes = uint32_t(samples.size() * 2);
  f.write("RIFF", 4);
  // The RIFF size leaves out its own first 8 bytes: 44 header bytes minus 8, plus the samples.
  Put32(f, 36 + bytes);
  f.write("WAVEfmt ", 8);
  Put32(f, 16);
  Put16(f, 1);  // PCM
  Put16(f, 1);  // mono
  Put32(f, rate);
  Put32(f, rate * 2);  // bytes per second
  Put16(f, 2);         // block align
  Put16(f, 16);        // bits per sample
  f.write("data", 4);
  Put32(f, bytes);
  for (short s : samples) Put16(f, uint16_t(s));
  // Closing flushes the stream, so the test below also catches errors that surface this late.
  f.close();
  return f && std::rename(tmp.c_str(), path.c_str()) == 0;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: kolva-sound SCRIPT OUTDIR\n");
    return 2;
  }
  snd::SoundScript script;
  std::string error;
  if (!snd::LoadSoundScript(argv[1], script, error)) {
    std::fprintf(stderr, "kolva-sound: %s\n", error.c_str());
    return 1;
  }
  // The result is ignored because the folder may already exist; a real failure shows when the
  // first file cannot be written.
  mkdir(argv[2], 0755);
  std::set<std::string> names;
  for (const snd::Sound& s : script.sounds) {
    // Checked per sound as the loop reaches it, so files of earlier sounds remain when a later one
    // is refused.
    if (!names.insert(s.name).second || s.events.empty()) {
      std::fprintf(stderr, "kolva-sound: %s: sound %s is empty or made twice\n", s.where.c_str(), s.name.c_str());
      return 1;
    }
    std::string path = std::string(argv[2]) + "/" + s.name + ".wav";
    if (!WriteWave(path, snd::Render(s, script.rate), script.rate)) {
      std::fprintf(stderr, "kolva-sound: cannot write %s\n", path.c_str());
      return 1;
    }
  }
  return 0;
}
