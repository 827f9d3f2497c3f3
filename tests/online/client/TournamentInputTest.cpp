// The inputs kept from fuzzing the tournament texts, replayed.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "TournamentInput.h"

// Runs each file in the regressions folder through RunTournamentInput, whose failed checks abort
// the whole program instead of failing one test. The final count keeps an empty folder from
// passing as a success.
TEST(TournamentInputTest, KeptInputsStillPass) {
  const std::filesystem::path folder = std::filesystem::path(KOLVA_FIXTURE_DIR) / "regressions";
  int replayed = 0;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) {
    std::ifstream in(entry.path(), std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    RunTournamentInput(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size());
    ++replayed;
  }
  EXPECT_GT(replayed, 0);
}
