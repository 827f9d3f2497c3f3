// Fixed-point trigonometry of the explosion: 16.16 values, angles in
// 4000ths of a turn, from a quarter-wave table.
#pragma once

#include <cstdint>

constexpr int SINE_TABLE_SIZE = 1001;
constexpr int ANGLE_FULL_TURN = 4000;
constexpr int32_t FIXED_ONE = 65536;
extern const int32_t SINE_TABLE[SINE_TABLE_SIZE];

// Angles are taken modulo a full turn; a negative angle counts backwards.
int32_t Sin(int angle);
int32_t Cos(int angle);

// A turn by a in the x-y plane, then by b about the x axis; every product
// is shifted right by 16. out receives X, Y and Z.
void Rotate(int32_t out[3], int a, int b, int32_t x, int32_t y, int32_t z);
