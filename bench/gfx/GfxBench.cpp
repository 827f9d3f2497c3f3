// Per full 240 by 320 frame: the opaque copy, the keyed blit, the alpha blit,
// RGB565 packing and doubling to 480 by 640, each against memcpy of the same
// bytes and against pixman doing the nearest equivalent; then a whole board
// frame (background, 81 balls, bars and text) through the drawing surface.
// Prints the ratios after the runs.
#include <benchmark/benchmark.h>
#include <pixman.h>

#include "framework/gfx/Blit.h"
#include "framework/gfx/Display.h"
#include "framework/gfx/DrawSurface.h"
#include "framework/gfx/Fill.h"
#include "framework/gfx/Present.h"
#include "framework/gfx/TextInImage.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <string>
#include <vector>

namespace {

constexpr int kW = 240;
constexpr int kH = 320;
constexpr COLORREF kKey = RGB(255, 0, 255);

// Sizes are in pixels and bpp in bytes per pixel: 3 for the 24-bit pictures, 2 for RGB565.
// Painting has to wait until AllocatePixels has run.
CRasterImage* NewImage(int w, int h, DWORD bpp) {
  auto* image = new CRasterImage(nullptr, CRasterImage::kHeap, w, h, bpp, 1);
  image->AllocatePixels();
  return image;
}

// A picture with texture, and one with round balls on the key colour.
void Paint(CRasterImage* image, bool keyed) {
  // Restarting the generator here makes the noise repeatable, so src and dst start out with
  // identical pictures and timings compare between runs.
  srand(7);
  for (int y = 0; y < image->height; ++y)
    for (int x = 0; x < image->width; ++x) {
      // The pattern repeats every 24 pixels with cx and cy running from -12 to 11, so each tile
      // holds one disc of radius about 10.5. Pixel (12, 12) gives 0 and is inside; (0, 0) gives
      // 288 and is outside.
      int cx = x % 24 - 12, cy = y % 24 - 12;
      bool inside = cx * cx + cy * cy < 110;
      // A textured pixel cannot equal the key at the widths used here: green is 0 only on rows 0
      // and 256, and there blue equals x, which stays below 240. Changing this formula could punch
      // holes into the balls.
      COLORREF c = keyed && !inside ? kKey : RGB((x * 7 + rand() % 8) & 0xFF, (y * 3) & 0xFF, (x + y) & 0xFF);
      image->SetPixel(x, y, c);
    }
}

// Both families of benchmarks work on these same buffers, so what they are compared on is the same
// memory. Destinations are not repainted between benchmarks; each one draws over what the last one
// left.
struct Frames {
  Frames() {
    src = NewImage(kW, kH, 3);
    keyed = NewImage(kW, kH, 3);
    dst = NewImage(kW, kH, 3);
    dst565 = NewImage(kW, kH, 2);
    Paint(src, false);
    Paint(keyed, true);
    Paint(dst, false);
    // The BlitKeyed function used on this image takes no colour argument, so the key has to be set
    // on the image beforehand.
    keyed->SetColourKey(kKey);
    fb2x.assign(480 * 640, 0);
  }
  CRasterImage* src;
  CRasterImage* keyed;
  CRasterImage* dst;
  CRasterImage* dst565;
  std::vector<uint16_t> fb2x;
};

// Built on first use. Pixman's constructor calls this too, so the frames are complete before
// pixman wraps them and, as statics are destroyed in reverse order, their vector outlives the
// Pixman object.
Frames& F() {
  static Frames f;
  return f;
}

// Every caller passes the 24-bit frame size, 240 * 320 * 3 = 230400, even when the destination is
// RGB565 or doubled. Reported throughput therefore counts source bytes and stays comparable across
// rows.
void SetBytes(benchmark::State& state, size_t bytes) {
  state.SetBytesProcessed((int64_t)state.iterations() * (int64_t)bytes);
}

// --- ours ---------------------------------------------------------------------

void BM_Copy(benchmark::State& state) {
  Frames& f = F();
  for (auto _ : state) {
    // The corners are inclusive, hence kW - 1 and kH - 1 for a full frame.
    Blit(f.dst, 0, 0, kW - 1, kH - 1, f.src, 0, 0, 1);
    // Makes the compiler assume the written pixels are read, so it cannot drop the stores as dead.
    benchmark::ClobberMemory();
  }
  SetBytes(state, kW * kH * 3);
}

void BM_Keyed(benchmark::State& state) {
  Frames& f = F();
  for (auto _ : state) {
    BlitKeyed(f.dst, 0, 0, kW - 1, kH - 1, f.keyed, 0, 0, 1);
    benchmark::ClobberMemory();
  }
  SetBytes(state, kW * kH * 3);
}

void BM_Alpha(benchmark::State& state) {
  Frames& f = F();
  // The opacity belongs to the image, not to the call. It has to match the 60 percent mask that
  // Pixman builds, or the two alpha benchmarks would blend differently.
  f.src->SetAlpha(60);
  for (auto _ : state) {
    BlitAlpha(f.dst, 0, 0, kW - 1, kH - 1, f.src, 0, 0, 1);
    benchmark::ClobberMemory();
  }
  // src is shared with the copy, packing and doubling benchmarks, so its full opacity is put back.
  f.src->SetAlpha(100);
  SetBytes(state, kW * kH * 3);
}

void BM_Pack565(benchmark::State& state) {
  Frames& f = F();
  for (auto _ : state) {
    Blit(f.dst565, 0, 0, kW - 1, kH - 1, f.src, 0, 0, 1);
    benchmark::ClobberMemory();
  }
  SetBytes(state, kW * kH * 3);
}

void BM_Double(benchmark::State& state) {
  Frames& f = F();
  for (auto _ : state) {
    // 960 is the destination pitch in bytes: 480 pixels of 2 bytes. The last four numbers are
    // inclusive source corners, not destination ones.
    PresentDoubled(reinterpret_cast<uint8_t*>(f.fb2x.data()), 480, 640, 960, *f.src, 0, 0, kW - 1, kH - 1);
    benchmark::ClobberMemory();
  }
  SetBytes(state, kW * kH * 3);
}

// --- memcpy -----------------------------------------------------------------

void BM_Memcpy(benchmark::State& state) {
  Frames& f = F();
  for (auto _ : state) {
    // One call for the whole frame works because a row of 720 bytes is already a multiple of four
    // and needs no padding. A width such as 241 would need the row pitch taken into account.
    std::memcpy(f.dst->pixels, f.src->pixels, kW * kH * 3);
    benchmark::ClobberMemory();
  }
  SetBytes(state, kW * kH * 3);
}

// --- pixman -------------------------------------------------------------------

struct Pixman {
  Pixman() {
    Frames& f = F();
    // pixman wraps the existing pixels without copying them, and wants row strides that are
    // multiples of four bytes: 720 and 480 here both are. On a little-endian machine r8g8b8 lies
    // in memory as blue, green, red, the order the key conversion below also reads.
    src = pixman_image_create_bits(PIXMAN_r8g8b8, kW, kH, reinterpret_cast<uint32_t*>(f.src->pixels), kW * 3);
    dst = pixman_image_create_bits(PIXMAN_r8g8b8, kW, kH, reinterpret_cast<uint32_t*>(f.dst->pixels), kW * 3);
    dst565 = pixman_image_create_bits(PIXMAN_r5g6b5, kW, kH, reinterpret_cast<uint32_t*>(f.dst565->pixels), kW * 2);
    // The keyed picture as the nearest pixman has: alpha 0 where the key is.
    argb.resize((size_t)kW * kH);
    for (int y = 0; y < kH; ++y)
      for (int x = 0; x < kW; ++x) {
        const uint8_t* p = f.keyed->PixelAt(x, y);
        bool key = p[0] == 255 && p[1] == 0 && p[2] == 255;
        // pixman expects colours premultiplied by alpha, so a key pixel becomes plain 0 and OVER
        // leaves the destination as it was. Other pixels get alpha 255 and replace it.
        argb[(size_t)y * kW + x] = key ? 0 : (0xFF000000u | (p[2] << 16) | (p[1] << 8) | p[0]);
      }
    keyed = pixman_image_create_bits(PIXMAN_a8r8g8b8, kW, kH, argb.data(), kW * 4);
    // Channels are 16 bits wide: 65535 * 60 / 100 = 39321. The mask is used for its alpha alone,
    // so its colour can stay 0.
    pixman_color_t sixty = {0, 0, 0, (uint16_t)(0xFFFF * 60 / 100)};
    mask = pixman_image_create_solid_fill(&sixty);
    fb2x = pixman_image_create_bits(PIXMAN_r5g6b5, 480, 640, reinterpret_cast<uint32_t*>(f.fb2x.data()), 960);
    // The transform maps destination to source coordinates, so doubling needs a scale of 0.5: the
    // centre of destination column 479 lands at 239.75, which is source column 239.
    pixman_transform_t half;
    pixman_transform_init_scale(&half, pixman_double_to_fixed(0.5), pixman_double_to_fixed(0.5));
    // A second image over the same pixels, because transform and filter are properties of the
    // image; set on src they would also change the copy, alpha and packing runs.
    scaled = pixman_image_create_bits(PIXMAN_r8g8b8, kW, kH, reinterpret_cast<uint32_t*>(f.src->pixels), kW * 3);
    pixman_image_set_transform(scaled, &half);
    pixman_image_set_filter(scaled, PIXMAN_FILTER_NEAREST, nullptr, 0);
  }
  pixman_image_t *src, *dst, *dst565, *keyed, *mask, *fb2x, *scaled;
  // The keyed image points into this storage, so the vector must not be resized or freed while
  // that image is in use.
  std::vector<uint32_t> argb;
};

Pixman& P() {
  static Pixman p;
  return p;
}

void BM_PixmanCopy(benchmark::State& state) {
  Pixman& p = P();
  for (auto _ : state) {
    pixman_image_composite32(PIXMAN_OP_SRC, p.src, nullptr, p.dst, 0, 0, 0, 0, 0, 0, kW, kH);
    benchmark::ClobberMemory();
  }
  SetBytes(state, kW * kH * 3);
}

void BM_PixmanKeyed(benchmark::State& state) {
  Pixman& p = P();
  for (auto _ : state) {
    pixman_image_composite32(PIXMAN_OP_OVER, p.keyed, nullptr, p.dst, 0, 0, 0, 0, 0, 0, kW, kH);
    benchmark::ClobberMemory();
  }
  SetBytes(state, kW * kH * 3);
}

void BM_PixmanAlpha(benchmark::State& state) {
  Pixman& p = P();
  for (auto _ : state) {
    // The source has no alpha channel and counts as opaque, so the mask alone sets the mix: 60
    // percent source, 40 percent destination.
    pixman_image_composite32(PIXMAN_OP_OVER, p.src, p.mask, p.dst, 0, 0, 0, 0, 0, 0, kW, kH);
    benchmark::ClobberMemory();
  }
  SetBytes(state, kW * kH * 3);
}

void BM_PixmanPack565(benchmark::State& state) {
  Pixman& p = P();
  for (auto _ : state) {
    pixman_image_composite32(PIXMAN_OP_SRC, p.src, nullptr, p.dst565, 0, 0, 0, 0, 0, 0, kW, kH);
    benchmark::ClobberMemory();
  }
  SetBytes(state, kW * kH * 3);
}

void BM_PixmanDouble(benchmark::State& state) {
  Pixman& p = P();
  for (auto _ : state) {
    pixman_image_composite32(PIXMAN_OP_SRC, p.scaled, nullptr, p.fb2x, 0, 0, 0, 0, 0, 0, 480, 640);
    benchmark::ClobberMemory();
  }
  SetBytes(state, kW * kH * 3);
}

// --- a whole board frame ------------------------------------------------------

struct Board {
  Board() {
    fb.assign(kW * kH, 0);
    SetFrameBufferOverride(fb.data());
    // Describes the override buffer: 2 bytes from pixel to pixel, 480 from row to row, 16 bits
    // deep. These must agree with the size given to fb, or drawing would run past it.
    GXDisplayProperties props{kW, kH, 2, kW * 2, 16, kfDirect565};
    surface = new CDrawSurface(props);
    background = NewImage(kW, kH, 3);
    Paint(background, false);
    ball = NewImage(24, 24, 3);
    // At 24 by 24 the pattern yields exactly one disc with key colour in the corners.
    Paint(ball, true);
    bar = NewImage(kW, 40, 3);
    Paint(bar, false);
    LOGFONTW lf{};
    lf.lfHeight = 12;
    lf.lfWeight = 600;
    const char16_t* face = u"Arial";
    // The terminator is not copied; the zeroed structure already supplies it.
    for (int i = 0; face[i]; ++i) lf.lfFaceName[i] = face[i];
    font = CreateFontIndirectW(&lf);
  }
  std::vector<uint16_t> fb;
  CDrawSurface* surface;
  CRasterImage *background, *ball, *bar;
  HFONT font;
};

void BM_BoardFrame(benchmark::State& state) {
  // Static, so the setup happens once and outside the timed loop.
  static Board b;
  CDrawSurface* s = b.surface;
  for (auto _ : state) {
    s->BeginDraw();
    // Covers the whole frame first, wiping the balls, bars and text of the previous iteration.
    s->Blit(0, 0, kW - 1, kH - 1, b.background, 0, 0, 1);
    for (int cell = 0; cell < 81; ++cell) {
      // Cell 80 is column 8, row 8, so it starts at (204, 242) and ends at (227, 265). The grid
      // leaves 12 pixels at either side and touches neither bar.
      int x = 12 + (cell % 9) * 24, y = 50 + (cell / 9) * 24;
      s->BlitKeyed(x, y, x + 23, y + 23, b.ball, 0, 0, kKey, 1);
    }
    s->BlitAlpha(0, 0, kW - 1, 39, b.bar, 0, 0, 80, 1);
    // The bar contains no key pixel, so the key test runs for each pixel yet the whole bar gets
    // blended.
    s->BlitKeyedAlpha(0, 280, kW - 1, 319, b.bar, 0, 0, kKey, 70);
    s->DrawTextInRect(u"Score 12345", RECT{10, 10, 110, 24}, DT_LEFT, b.font, RGB(255, 254, 254), 100,
                      RGB(255, 255, 255), 0);
    s->DrawTextInRect(u"Best 99999", RECT{130, 10, 230, 24}, DT_RIGHT, b.font, RGB(255, 254, 254), 100,
                      RGB(255, 255, 255), 0);
    s->DrawTextInRect(u"Level 3", RECT{80, 290, 160, 304}, DT_CENTER, b.font, RGB(0, 0, 81), 100,
                      RGB(255, 255, 255), 0);
    s->EndDraw();
    benchmark::ClobberMemory();
  }
}

// These names are the keys main looks up. A renamed benchmark, or one given an option that adds a
// suffix to its name, silently loses its line in the table.
BENCHMARK(BM_Copy);
BENCHMARK(BM_Memcpy);
BENCHMARK(BM_PixmanCopy);
BENCHMARK(BM_Keyed);
BENCHMARK(BM_PixmanKeyed);
BENCHMARK(BM_Alpha);
BENCHMARK(BM_PixmanAlpha);
BENCHMARK(BM_Pack565);
BENCHMARK(BM_PixmanPack565);
BENCHMARK(BM_Double);
BENCHMARK(BM_PixmanDouble);
BENCHMARK(BM_BoardFrame);

// Keeps each run's time per iteration for the ratio table.
class RatioReporter : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run>& runs) override {
    for (const Run& r : runs)
      if (r.run_type == Run::RT_Iteration && r.iterations > 0)
        nanoseconds[r.benchmark_name()] = r.GetAdjustedRealTime() * ToNanoseconds(r.time_unit);
    ConsoleReporter::ReportRuns(runs);
  }
  std::map<std::string, double> nanoseconds;

 private:
  static double ToNanoseconds(benchmark::TimeUnit unit) {
    switch (unit) {
      case benchmark::kMillisecond:
        return 1e6;
      case benchmark::kMicrosecond:
        return 1e3;
      case benchmark::kSecond:
        return 1e9;
      default:
        return 1;
    }
  }
};

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  RatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  auto& t = reporter.nanoseconds;
  // Testing count first keeps the lookup from inserting empty entries, and the check for positive
  // times rules out division by zero. A benchmark removed by a filter fails the test and its line
  // is skipped.
  auto has = [&](const char* a, const char* b) { return t.count(a) && t.count(b) && t[a] > 0 && t[b] > 0; };
  std::printf("\nRatios (per 240 x 320 frame)\n");
  const struct {
    const char* what;
    const char* ours;
    const char* theirs;
  } vsPixman[] = {{"opaque copy", "BM_Copy", "BM_PixmanCopy"},
                  {"keyed blit", "BM_Keyed", "BM_PixmanKeyed"},
                  {"alpha blit", "BM_Alpha", "BM_PixmanAlpha"},
                  {"RGB565 packing", "BM_Pack565", "BM_PixmanPack565"},
                  {"doubling to 480x640", "BM_Double", "BM_PixmanDouble"}};
  for (const auto& v : vsPixman) {
    if (!has(v.ours, v.theirs)) continue;
    // Both sides handle the same bytes, so the inverse time ratio is the throughput ratio: 30 us
    // for pixman against 20 us for ours gives 1.5, just enough.
    double ratio = t[v.theirs] / t[v.ours];
    std::printf("  %-22s %8.2f x pixman's throughput  (target >= 1.5)  %s\n", v.what, ratio,
                ratio >= 1.5 ? "ok" : "BELOW");
  }
  if (has("BM_Copy", "BM_Memcpy")) {
    // Turned the other way round from the pixman ratio: this is time over time, so smaller is
    // better.
    double ratio = t["BM_Copy"] / t["BM_Memcpy"];
    std::printf("  %-22s %8.2f x memcpy's time         (target <= 2)    %s\n", "opaque copy", ratio,
                ratio <= 2 ? "ok" : "ABOVE");
  }
  if (t.count("BM_BoardFrame")) {
    double ms = t["BM_BoardFrame"] / 1e6;
    std::printf("  %-22s %8.3f ms per frame            (target < 1 ms)  %s\n", "board frame", ms,
                ms < 1 ? "ok" : "ABOVE");
  }
  benchmark::Shutdown();
  return 0;
}
