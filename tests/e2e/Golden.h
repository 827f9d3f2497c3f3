// A screenshot against its golden frame: fewer than 1 % of the pixels may
// differ by more than a few steps (font rasterising and blending may vary a
// little between hosts). KOLVA_UPDATE_GOLDEN=1 writes the frame instead.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <string>

#include "Screenshot.h"

inline void ExpectGoldenAt(const std::string& shot, const std::string& golden) {
  if (getenv("KOLVA_UPDATE_GOLDEN")) {
    std::ofstream(golden, std::ios::binary) << ReadFile(shot);
    return;
  }
  Picture got, want;
  ASSERT_TRUE(Load(shot, &got)) << shot;
  ASSERT_TRUE(Load(golden, &want)) << golden;
  ASSERT_EQ(got.width, want.width);
  ASSERT_EQ(got.height, want.height);
  int differing = 0;
  for (int y = 0; y < got.height; ++y)
    for (int x = 0; x < got.width; ++x) {
      const BYTE* a = got.At(x, y);
      const BYTE* b = want.At(x, y);
      for (int c = 0; c < 3; ++c)
        if (std::abs(a[c] - b[c]) > 24) {
          ++differing;
          break;
        }
    }
  EXPECT_LT(differing, got.width * got.height / 100) << golden << ": " << differing << " pixels differ";
}

// The frame of that name in the test's golden/ folder.
inline void ExpectGolden(const std::string& shot, const char* name) {
  ExpectGoldenAt(shot, std::string(KOLVA_GOLDEN_DIR) + "/" + name);
}
