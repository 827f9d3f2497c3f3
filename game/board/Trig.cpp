/*
 * Folds an angle into the quarter-wave table by symmetry and builds the rotation on the results.
 */
#include "game/board/Trig.h"

namespace {
int Normalise(int angle) {
  // The remainder keeps the sign: -500 stays -500, and adding a full turn makes it 3500.
  angle %= ANGLE_FULL_TURN;
  return angle < 0 ? angle + ANGLE_FULL_TURN : angle;
}
}  // namespace

int32_t Sin(int angle) {
  const int a = Normalise(angle);
  if (a <= 1000) return SINE_TABLE[a];
  if (a <= 2000) return SINE_TABLE[2000 - a];
  if (a <= 3000) return -SINE_TABLE[a - 2000];
  return -SINE_TABLE[4000 - a];
}

int32_t Cos(int angle) {
  const int a = Normalise(angle);
  if (a <= 1000) return SINE_TABLE[1000 - a];
  if (a <= 2000) return -SINE_TABLE[a - 1000];
  if (a <= 3000) return -SINE_TABLE[3000 - a];
  return SINE_TABLE[a - 3000];
}

void Rotate(int32_t out[3], int a, int b, int32_t x, int32_t y, int32_t z) {
  // 64-bit products: coordinates times 65536 would overflow 32 bits beyond
  // half a canvas.
  const int64_t sa = Sin(a), ca = Cos(a), sb = Sin(b), cb = Cos(b);
  // Shifted back to coordinate scale before the second multiplication, so one final shift suits
  // the terms of both Y and Z.
  const int64_t xs = (sa * x) >> 16;
  const int64_t yc = (ca * y) >> 16;
  out[0] = (int32_t)((ca * x - sa * y) >> 16);
  out[1] = (int32_t)((xs * cb + yc * cb - sb * z) >> 16);
  out[2] = (int32_t)((cb * z + xs * sb + yc * sb) >> 16);
}
