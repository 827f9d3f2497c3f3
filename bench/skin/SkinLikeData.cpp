/*
 * Supplies the picture items that the skin benchmarks pack and decode, either drawn from scratch
 * or read out of real skin containers. Both ways yield the same layout: blue, green, red bytes in
 * rows padded to four bytes. Drawn items are composed on a Canvas, whose shapes all end in Blend,
 * the one place that clips and writes pixels. The fake text takes its shapes from rand, so the
 * seed set at the start and the order of drawing together decide the bytes.
 */
#include "bench/skin/SkinLikeData.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "framework/skin/Skin.h"

namespace {

struct Canvas {
  LONG w;
  LONG h;
  std::vector<BYTE> rows;
  // Stride reads w while rows is being initialised, so w must stay declared before rows.
  Canvas(LONG width, LONG height) : w(width), h(height), rows(static_cast<size_t>(Stride()) * height, 0) {}
  // Rounds the row up to a multiple of four bytes: 24 pixels take 72, while 5 pixels take 15 and
  // are padded to 16.
  DWORD Stride() const { return (static_cast<DWORD>(w) * 3 + 3) & ~3u; }
  // Blends colour (R, G, B) over pixel (x, y) with coverage a of 255.
  void Blend(LONG x, LONG y, int r, int g, int b, int a = 255) {
    if (x < 0 || y < 0 || x >= w || y >= h) return;
    BYTE* p = &rows[Stride() * y + 3 * x];
    p[0] = static_cast<BYTE>((p[0] * (255 - a) + b * a) / 255);
    p[1] = static_cast<BYTE>((p[1] * (255 - a) + g * a) / 255);
    p[2] = static_cast<BYTE>((p[2] * (255 - a) + r * a) / 255);
  }
  void VerticalGradient(int r0, int g0, int b0, int r1, int g1, int b1) {
    for (LONG y = 0; y < h; ++y) {
      // Runs from 0 on the first row to exactly 255 on the last, so both end colours are reached.
      // A canvas one row high would divide by zero without the test.
      const int t = h > 1 ? static_cast<int>(y * 255 / (h - 1)) : 0;
      for (LONG x = 0; x < w; ++x) {
        Blend(x, y, r0 + (r1 - r0) * t / 255, g0 + (g1 - g0) * t / 255, b0 + (b1 - b0) * t / 255);
      }
    }
  }
  // A rounded rectangle with an anti-aliased edge and a one-pixel border.
  void Panel(LONG x0, LONG y0, LONG pw, LONG ph, int radius, int r, int g, int b) {
    for (LONG y = y0; y < y0 + ph; ++y) {
      for (LONG x = x0; x < x0 + pw; ++x) {
        const double dx =
            std::max({0.0, static_cast<double>(x0 + radius - x), static_cast<double>(x - (x0 + pw - 1 - radius))});
        const double dy =
            std::max({0.0, static_cast<double>(y0 + radius - y), static_cast<double>(y - (y0 + ph - 1 - radius))});
        // The distance is measured from an inner rectangle shrunk by the radius, so d is negative
        // inside the outline, 0 on it and positive outside. With radius 10 the corner pixel has dx
        // = dy = 10, giving d = 4.1, and is left out, which rounds the corner.
        const double d = std::sqrt(dx * dx + dy * dy) - radius;
        if (d > 1) continue;
        // Pixels up to one unit outside the outline fade out: d = 0.5 gives coverage 127.
        const int a = d < 0 ? 255 : static_cast<int>((1 - d) * 255);
        const bool edge = d > -1.5;
        Blend(x, y, edge ? r / 2 : r, edge ? g / 2 : g, edge ? b / 2 : b, a);
      }
    }
  }
  // Rows of small glyph-like strokes, as text drawn into the art.
  void Text(LONG x0, LONG y0, LONG tw, int lines, int r, int g, int b) {
    for (int line = 0; line < lines; ++line) {
      for (LONG x = x0; x < x0 + tw; x += 7) {
        if (rand() % 6 == 0) continue;  // a space
        const int shape = rand();
        for (int sy = 0; sy < 9; ++sy) {
          for (int sx = 0; sx < 5; ++sx) {
            // Fifteen random bits make a pattern 5 wide and 3 high, repeated three times over the
            // 9 rows. The steps of 7 and 14 leave gaps of 2 columns and 5 rows.
            if ((shape >> ((sy * 5 + sx) % 15)) & 1) {
              Blend(x + sx, y0 + line * 14 + sy, r, g, b, sx == 0 || sx == 4 ? 140 : 255);
            }
          }
        }
      }
    }
  }
  void Dots(int step, int r, int g, int b) {
    for (LONG y = step / 2; y < h; y += step) {
      for (LONG x = step / 2; x < w; x += step) Blend(x, y, r, g, b, 40);
    }
  }
  void Ball(int r, int g, int b) {
    // The centre is taken from the width for both axes, so the canvas has to be square, and wider
    // than one pixel because c is a divisor.
    const double c = (w - 1) / 2.0;
    for (LONG y = 0; y < h; ++y) {
      for (LONG x = 0; x < w; ++x) {
        const double d = std::hypot(x - c, y - c) / c;
        if (d > 1) continue;
        // Brightest, at 1.2, at 0.6 of the centre's coordinates, and falling to about 0.4 at the
        // opposite rim, so it never turns negative. The upper end does need the clamp: 240 * 1.2 =
        // 288 becomes 255.
        const double light = 1.2 - std::hypot(x - c * 0.6, y - c * 0.6) / (2 * c);
        Blend(x, y, std::min(255, static_cast<int>(r * light)), std::min(255, static_cast<int>(g * light)),
              std::min(255, static_cast<int>(b * light)));
      }
    }
  }
};

BenchItem Screen(int index) {
  Canvas c(240, 320);
  c.VerticalGradient(40 + index * 10, 90, 200 - index * 15, 150, 210, 255);
  c.Dots(12, 255, 255, 255);
  c.Panel(12, 48, 216, 220, 10, 239, 228, 200);
  c.Text(24, 60, 190, 12, 60, 40, 20);
  c.Panel(20, 280, 90, 30, 8, 220, 120, 40);
  c.Panel(130, 280, 90, 30, 8, 220, 120, 40);
  c.Text(34, 290, 60, 1, 255, 255, 255);
  c.Text(144, 290, 60, 1, 255, 255, 255);
  return {"screen" + std::to_string(index), c.w, c.h, c.rows};
}

BenchItem Button(int index) {
  Canvas c(64, 32);
  for (LONG y = 0; y < c.h; ++y) {
    for (LONG x = 0; x < c.w; ++x) c.Blend(x, y, 255, 0, 255);  // the key colour around the button
  }
  c.Panel(0, 0, 64, 32, 9, 60 + index * 20, 160, 90);
  c.Text(10, 11, 44, 1, 255, 255, 255);
  return {"button" + std::to_string(index), c.w, c.h, c.rows};
}

BenchItem Piece(int index) {
  Canvas c(24, 24);
  for (LONG y = 0; y < c.h; ++y) {
    for (LONG x = 0; x < c.w; ++x) c.Blend(x, y, 0, 252, 0);
  }
  static const int kColours[7][3] = {{220, 30, 30},  {30, 160, 40},  {40, 60, 220}, {230, 200, 30},
                                     {160, 40, 200}, {30, 200, 210}, {240, 130, 20}};
  // The ball is drawn at full coverage, so its rim does not mix with the green ground around it.
  c.Ball(kColours[index % 7][0], kColours[index % 7][1], kColours[index % 7][2]);
  return {"piece" + std::to_string(index), c.w, c.h, c.rows};
}

}  // namespace

std::vector<BenchItem> MakeSkinLikeItems(size_t minBytes, unsigned seed) {
  srand(seed);
  std::vector<BenchItem> items;
  size_t total = 0;
  // Cycles through screen, button and piece, starting with a screen because main relies on a 240
  // by 320 item in front. The total may overshoot: for 1048576 bytes it stops after 13 items with
  // 1183488.
  for (int i = 0; total < minBytes; ++i) {
    BenchItem item = i % 3 == 0 ? Screen(i / 3) : i % 3 == 1 ? Button(i) : Piece(i);
    total += item.rows.size();
    items.push_back(std::move(item));
  }
  return items;
}

std::vector<BenchItem> LoadSkinItems(const std::vector<std::string>& paths) {
  std::vector<BenchItem> items;
  for (const std::string& path : paths) {
    FILE* f = fopen(path.c_str(), "rb");
    if (!f) {
      fprintf(stderr, "bench_skin: cannot read %s\n", path.c_str());
      // A file that cannot be opened or parsed is reported and skipped; the remaining paths still
      // load.
      continue;
    }
    std::vector<BYTE> bytes;
    int ch;
    while ((ch = fgetc(f)) != EOF) bytes.push_back(static_cast<BYTE>(ch));
    fclose(f);
    CSkin skin;
    skin.SetDeferDecode(1);
    if (!skin.LoadFromMemory(bytes.data(), static_cast<DWORD>(bytes.size()))) {
      fprintf(stderr, "bench_skin: %s is not a skin container\n", path.c_str());
      continue;
    }
    for (const auto& entry : skin.GetEntries()) {
      LONG w = 0;
      LONG h = 0;
      const BYTE* rows = skin.GetItemPixels(entry.first.c_str(), &w, &h);
      if (rows) {
        // The same row padding as Canvas uses: 23 pixels take 69 bytes, padded to 72. The rows are
        // copied because skin goes out of scope at the end of this pass.
        const size_t size = static_cast<size_t>((w * 3 + 3) & ~3) * h;
        items.push_back({entry.first, w, h, std::vector<BYTE>(rows, rows + size)});
      }
    }
  }
  return items;
}
