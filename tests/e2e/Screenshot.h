// Reading kolva-drive's screenshots back: the picture's pixels, and whether
// a Classic board cell holds a ball.
#pragma once

#include <algorithm>
#include <cstdlib>
#include <string>

#include "Drive.h"
#include "platform/imagekit.h"

constexpr int kBoardLeft = 16, kBoardTop = 50, kCell = 23;

struct Picture {
  BYTE* rows = nullptr;
  LONG width = 0;
  LONG height = 0;
  ~Picture() { free(rows); }
  // Blue, green, red of a canvas pixel.
  const BYTE* At(int x, int y) const { return rows + (height - 1 - y) * ImageKitRowBytes(width) + x * 3; }
};

inline bool Load(const std::string& path, Picture* picture) {
  std::string png = ReadFile(path);
  return !png.empty() && ImageKitDecode(png.data(), static_cast<DWORD>(png.size()), IMAGEKIT_FORMAT_PNG,
                                        &picture->rows, &picture->width, &picture->height);
}

inline int CellLeft(int cell) { return kBoardLeft + kCell * (cell % 9); }
inline int CellTop(int cell) { return kBoardTop + kCell * (cell / 9); }

// The empty board is a pale, low-saturation check; a ball is strongly
// coloured or dark beside its centre.
inline bool HasBall(const Picture& p, int cell) {
  for (int dx : {-6, 6}) {
    const BYTE* px = p.At(CellLeft(cell) + kCell / 2 + dx, CellTop(cell) + kCell / 2);
    const int hi = std::max({px[0], px[1], px[2]}), lo = std::min({px[0], px[1], px[2]});
    if (hi - lo > 60 || hi < 150) return true;
  }
  return false;
}
