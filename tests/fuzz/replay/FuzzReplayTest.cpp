// Each fuzz target's seeds and every crash input kept from a fuzz run
// (tests/fuzz/regressions/<target>), replayed: none may crash or abort.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace fs = std::filesystem;

// The targets all define the same entry function, which one program cannot link twice, so each is
// declared here under a name with its own suffix. A new target needs a line here and one in
// kTargets.
#define KOLVA_FUZZ_TARGET(name) extern "C" int FuzzReplay_##name(const uint8_t*, size_t);
KOLVA_FUZZ_TARGET(packed)
KOLVA_FUZZ_TARGET(skin)
KOLVA_FUZZ_TARGET(imagekit)
KOLVA_FUZZ_TARGET(settings)
KOLVA_FUZZ_TARGET(reply)
KOLVA_FUZZ_TARGET(tagdict)
KOLVA_FUZZ_TARGET(wave)
KOLVA_FUZZ_TARGET(registry)
KOLVA_FUZZ_TARGET(windowsocket)
KOLVA_FUZZ_TARGET(markup)

namespace {

struct Target {
  // Serves as the folder name under corpus and regressions and as the test's name suffix, where
  // GoogleTest accepts only letters, digits and underscores.
  const char* name;
  int (*run)(const uint8_t*, size_t);
};

const Target kTargets[] = {
    {"packed", FuzzReplay_packed},     {"skin", FuzzReplay_skin},         {"imagekit", FuzzReplay_imagekit},
    {"settings", FuzzReplay_settings}, {"reply", FuzzReplay_reply},       {"tagdict", FuzzReplay_tagdict},
    {"wave", FuzzReplay_wave},         {"registry", FuzzReplay_registry}, {"windowsocket", FuzzReplay_windowsocket},
    {"markup", FuzzReplay_markup},
};

class FuzzReplay : public ::testing::TestWithParam<Target> {};

TEST_P(FuzzReplay, SeedsAndKeptCrashInputsRunCleanly) {
  const Target& t = GetParam();
  int replayed = 0;
  for (const std::string folder : {"corpus", "regressions"}) {
    const fs::path dir = fs::path(KOLVA_FUZZ_DIR) / folder / t.name;
    // A target without such a folder is skipped, not failed, so the test also passes with nothing
    // to replay.
    if (!fs::is_directory(dir)) continue;
    for (const auto& e : fs::directory_iterator(dir)) {
      if (!e.is_regular_file()) continue;
      std::ifstream in(e.path(), std::ios::binary);
      const std::vector<uint8_t> bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
      SCOPED_TRACE(e.path().string());
      // A non-zero result fails the test but lets the remaining files run, while an abort in a
      // target ends the whole program.
      EXPECT_EQ(t.run(bytes.data(), bytes.size()), 0);
      ++replayed;
    }
  }
  // Puts the number of inputs into the test report, where 0 reveals a target that replayed
  // nothing.
  RecordProperty("inputs", replayed);
}

INSTANTIATE_TEST_SUITE_P(Targets, FuzzReplay, ::testing::ValuesIn(kTargets),
                         [](const ::testing::TestParamInfo<Target>& info) { return std::string(info.param.name); });

}  // namespace
