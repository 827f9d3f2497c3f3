/*
 * Copies a rectangle of one image into another, between 24-bit and RGB565 pixels, with optional
 * colour key, blending and rotation. The four entry points choose a pixel operation and its
 * parameters; Execute leases both images' pixels, has MakePlan clip the block and turn the
 * rotation into pointer steps, and runs the operation compiled for the two pixel sizes. The drawn
 * area is presented once the leases have ended. A block clipped away completely still returns 1; 0
 * means that an image, a lease or a required colour key was missing.
 */
#include "framework/gfx/Blit.h"

#include "framework/gfx/ImageAccess.h"
#include "framework/gfx/PixelFormat.h"

#include <algorithm>
#include <cstddef>
#include <cstring>

// Tables below are laid out by hand.
// clang-format off

namespace {

using gfx::Load565;
using gfx::PixelRect;
using gfx::Store565;

// Where one blit reads and writes: source pixel (i, j) of the clipped
// block goes to d + i * dCol + j * dRow, which folds the rotation into two
// steps.
struct Plan {
  // The place of the first source pixel left after clipping; at 180 degrees this is the bottom
  // right corner of the drawn area.
  uint8_t* d;
  // Steps in bytes, negative where the rotation runs left or up.
  ptrdiff_t dCol;
  ptrdiff_t dRow;
  const uint8_t* s;
  ptrdiff_t sRow;
  int cols;
  int rows;
  // Both corners are inclusive.
  PixelRect drawn;
};

// Returns false when nothing remains to draw or the rotation is unknown. The right and bottom
// edges belong to the rectangle, hence the + 1 in the sizes.
bool MakePlan(const CRasterImage& dst, LONG left, LONG top, LONG right, LONG bottom, const CRasterImage& src,
              LONG srcX, LONG srcY, LONG rotation, Plan* p) {
  // 0 stands for the destination's own rotation; 1 means not turned.
  if (rotation == 0) rotation = dst.rotation;
  // Widened to 64 bits so that sums and differences of extreme LONG values cannot overflow.
  const int64_t L = left, T = top, R = right, B = bottom;
  const int64_t W = dst.width, H = dst.height, sx = srcX, sy = srcY;
  if (R < L || B < T) return false;
  // i counts source columns, j source rows; [lo, hi) keeps the destination
  // pixel inside the destination.
  int64_t nI, nJ, iLo, iHi, jLo, jHi;
  switch (rotation) {
    case 1:
      nI = R - L + 1, nJ = B - T + 1, iLo = -L, iHi = W - L, jLo = -T, jHi = H - T;
      break;
    case 90:
      // Source columns run down and source rows run from right to left, so the counts swap. With R
      // = 250 and W = 240, jLo is 11, and x = R - j starts at 239, the last column.
      nI = B - T + 1, nJ = R - L + 1, iLo = -T, iHi = H - T, jLo = R - W + 1, jHi = R + 1;
      break;
    case -90:
      nI = B - T + 1, nJ = R - L + 1, iLo = B - H + 1, iHi = B + 1, jLo = -L, jHi = W - L;
      break;
    case 180:
      nI = R - L + 1, nJ = B - T + 1, iLo = R - W + 1, iHi = R + 1, jLo = B - H + 1, jHi = B + 1;
      break;
    default:
      return false;
  }
  // A negative source start skips pixels instead of reading before the image: srcX = -3 starts at
  // i = 3, which is source column 0.
  const int64_t i0 = std::max<int64_t>({0, -sx, iLo}), i1 = std::min<int64_t>({nI, src.width - sx, iHi});
  const int64_t j0 = std::max<int64_t>({0, -sy, jLo}), j1 = std::min<int64_t>({nJ, src.height - sy, jHi});
  if (i1 <= i0 || j1 <= j0) return false;

  auto physical = [&](int64_t i, int64_t j, int64_t* x, int64_t* y) {
    switch (rotation) {
      case 1: *x = L + i, *y = T + j; break;
      case 90: *x = R - j, *y = T + i; break;
      case -90: *x = L + j, *y = B - i; break;
      default: *x = R - i, *y = B - j; break;
    }
  };
  int64_t x0, y0, x1, y1;
  // The first and last pixels are opposite corners of the drawn area; which is the left or top one
  // depends on the rotation, so they are sorted for drawn below.
  physical(i0, j0, &x0, &y0);
  physical(i1 - 1, j1 - 1, &x1, &y1);
  const ptrdiff_t db = dst.bytesPerPixel, ds = dst.stride;
  switch (rotation) {
    case 1: p->dCol = db, p->dRow = ds; break;
    // One source column further is one destination row down, and one source row further is one
    // pixel to the left.
    case 90: p->dCol = ds, p->dRow = -db; break;
    case -90: p->dCol = -ds, p->dRow = db; break;
    default: p->dCol = -db, p->dRow = -ds; break;
  }
  p->d = dst.PixelAt((LONG)x0, (LONG)y0);
  p->s = src.PixelAt((LONG)(sx + i0), (LONG)(sy + j0));
  p->sRow = src.stride;
  p->cols = (int)(i1 - i0);
  p->rows = (int)(j1 - j0);
  p->drawn = PixelRect{(LONG)std::min(x0, x1), (LONG)std::min(y0, y1), (LONG)std::max(x0, x1), (LONG)std::max(y0, y1)};
  return true;
}

struct Channels {
  unsigned b, g, r;
};

template <int BPP>
inline Channels Load(const uint8_t* p) {
  // Three-byte pixels lie in memory as blue, green, red.
  if constexpr (BPP == 3) {
    return Channels{p[0], p[1], p[2]};
  } else {
    uint16_t v = Load565(p);
    return Channels{gfx::Blue565(v), gfx::Green565(v), gfx::Red565(v)};
  }
}

template <int BPP>
inline void Store(uint8_t* p, unsigned b, unsigned g, unsigned r) {
  if constexpr (BPP == 3) {
    p[0] = (uint8_t)b;
    p[1] = (uint8_t)g;
    p[2] = (uint8_t)r;
  } else {
    Store565(p, gfx::PackRgb565(r, g, b));
  }
}

// A 3-byte channel that meets an RGB565 pixel enters with its low bits
// cleared.
template <int DB, int SB>
inline Channels LoadSource(const uint8_t* s) {
  Channels c = Load<SB>(s);
  // RGB565 keeps 5, 6 and 5 bits, so a blue of 0xFF enters the blend as 0xF8 and a green of 0xFF
  // as 0xFC.
  if constexpr (DB == 2 && SB == 3) c = Channels{c.b & 0xF8u, c.g & 0xFCu, c.r & 0xF8u};
  return c;
}

struct Params {
  uint8_t keyB = 0, keyG = 0, keyR = 0;
  // Two-byte sources compare the packed pixel with this and need no unpacking.
  uint16_t key565 = 0;
  unsigned a = 0;  // 0..128 for the 128-step blend, 0..100 for percent
};

template <int SB>
inline bool IsKey(const uint8_t* s, const Params& k) {
  // The key is compared in the source's own format, before any conversion, and must match exactly.
  if constexpr (SB == 3) {
    return s[0] == k.keyB && s[1] == k.keyG && s[2] == k.keyR;
  } else {
    return Load565(s) == k.key565;
  }
}

// Whole rows of pixel conversion, four pixels per step through 32-bit words.
__attribute__((noinline)) void PackRow(uint8_t* __restrict d, const uint8_t* __restrict s, size_t n) {
  size_t i = 0;
  for (; i + 4 <= n; i += 4, s += 12, d += 8) {
    uint32_t w0, w1, w2;
    // memcpy, because a row may start at an address that is not aligned for 32-bit reads.
    std::memcpy(&w0, s, 4);
    std::memcpy(&w1, s + 4, 4);
    std::memcpy(&w2, s + 8, 4);
    // Bytes B0 G0 R0 B1 | G1 R1 B2 G2 | R2 B3 G3 R3.
    uint64_t p0 = gfx::PackRgb565((w0 >> 16) & 0xFF, (w0 >> 8) & 0xFF, w0 & 0xFF);
    uint64_t p1 = gfx::PackRgb565((w1 >> 8) & 0xFF, w1 & 0xFF, w0 >> 24);
    uint64_t p2 = gfx::PackRgb565(w2 & 0xFF, w1 >> 24, (w1 >> 16) & 0xFF);
    uint64_t p3 = gfx::PackRgb565(w2 >> 24, (w2 >> 16) & 0xFF, (w2 >> 8) & 0xFF);
    // The first pixel takes the lowest 16 bits, which a little-endian store writes first.
    uint64_t out = p0 | (p1 << 16) | (p2 << 32) | (p3 << 48);
    std::memcpy(d, &out, 8);
  }
  // Takes the last pixels, three at most: of 10, the loop above converts 8.
  for (; i < n; ++i, s += 3, d += 2) Store565(d, gfx::PackRgb565(s[2], s[1], s[0]));
}

__attribute__((noinline)) void ExpandRow(uint8_t* __restrict d, const uint8_t* __restrict s, size_t n) {
  for (size_t i = 0; i < n; ++i, s += 2, d += 3) {
    uint16_t v = Load565(s);
    d[0] = (uint8_t)gfx::Blue565(v);
    d[1] = (uint8_t)gfx::Green565(v);
    d[2] = (uint8_t)gfx::Red565(v);
  }
}

template <int DB, int SB>
struct CopyOp {
  // Tells Run whether Row can process a whole unturned row.
  static constexpr bool kRows = true;
  const Params& p;
  void operator()(uint8_t* d, const uint8_t* s) const {
    // Equal formats copy the bytes as they are, so no channel is rounded.
    if constexpr (DB == SB) {
      d[0] = s[0];
      d[1] = s[1];
      if constexpr (DB == 3) d[2] = s[2];
    } else {
      Channels c = Load<SB>(s);
      Store<DB>(d, c.b, c.g, c.r);
    }
  }
  void Row(uint8_t* d, const uint8_t* s, size_t n) const {
    if constexpr (DB == SB) {
      std::memmove(d, s, n * DB);
    } else if constexpr (DB == 2) {
      // PackRow and ExpandRow take restrict pointers, so their rows must not overlap; Run uses Row
      // only for images with different pixel pointers.
      PackRow(d, s, n);
    } else {
      ExpandRow(d, s, n);
    }
  }
};

template <int DB, int SB>
struct KeyedOp {
  static constexpr bool kRows = false;
  const Params& p;
  void operator()(uint8_t* d, const uint8_t* s) const {
    if (!IsKey<SB>(s, p)) CopyOp<DB, SB>{p}(d, s);
  }
  // Never called, since kRows is false, but Run contains the call and needs it to compile.
  void Row(uint8_t*, const uint8_t*, size_t) const {}
};

template <int DB, int SB>
struct AlphaOp {
  static constexpr bool kRows = DB == 3 && SB == 3;
  const Params& p;
  void operator()(uint8_t* d, const uint8_t* s) const {
    // The weights add up to 128, so the shift by 7 divides by their sum. With a = 64, source 200
    // over destination 100 gives 19200 >> 7 = 150.
    const unsigned a = p.a, na = 128 - p.a;
    Channels sc = LoadSource<DB, SB>(s);
    Channels dc = Load<DB>(d);
    Store<DB>(d, (sc.b * a + dc.b * na) >> 7, (sc.g * a + dc.g * na) >> 7, (sc.r * a + dc.r * na) >> 7);
  }
  // Every byte of a 3-byte row blends alike, so a row is one flat loop that
  // the compiler vectorises; the rows of two distinct images never overlap.
  __attribute__((noinline)) void Row(uint8_t* __restrict d, const uint8_t* __restrict s, size_t n) const {
    const size_t bytes = n * 3;
    // 16 bits are enough: the weighted sum is at most 255 * 128 = 32640.
    const uint16_t a = (uint16_t)p.a, na = (uint16_t)(128 - p.a);
    size_t k = 0;
    // Blocks of a fixed size vectorise without a remainder loop.
    for (; k + 16 <= bytes; k += 16)
      for (size_t m = k; m < k + 16; ++m) d[m] = (uint8_t)((uint16_t)(s[m] * a + d[m] * na) >> 7);
    for (; k < bytes; ++k) d[k] = (uint8_t)((uint16_t)(s[k] * a + d[k] * na) >> 7);
  }
};

template <int DB, int SB>
struct KeyedAlphaOp {
  static constexpr bool kRows = false;
  const Params& p;
  void operator()(uint8_t* d, const uint8_t* s) const {
    if (IsKey<SB>(s, p)) return;
    // Here the weights are percentages. With a = 30, source 200 over destination 100 gives 13000 /
    // 100 = 130.
    const unsigned a = p.a, na = 100 - p.a;
    Channels sc = LoadSource<DB, SB>(s);
    Channels dc = Load<DB>(d);
    Store<DB>(d, (dc.b * na + sc.b * a) / 100, (dc.g * na + sc.g * a) / 100, (dc.r * na + sc.r * a) / 100);
  }
  void Row(uint8_t*, const uint8_t*, size_t) const {}
};

template <int DB, int SB, class Op>
void Run(const Plan& p, const Op& op, const CRasterImage& dst, const CRasterImage& src) {
  uint8_t* drow = p.d;
  const uint8_t* srow = p.s;
  // Destination pixels follow one another in memory, the normal case without rotation.
  if (p.dCol == DB) {
    bool rows = false;
    // A blit within one image goes pixel by pixel, because the row functions do not allow for
    // overlap.
    if constexpr (Op::kRows) rows = dst.pixels != src.pixels;
    if (rows) {
      // 240 pixels of 3 bytes fill a stride of 720 and allow a single call; padding or a narrower
      // block means row by row. The test of dRow matters for a destination one pixel wide, where a
      // plan turned by 90 also steps by DB but has a negative dRow.
      const size_t n = (size_t)p.cols;
      // One block when both images are plain rows that the rectangle spans.
      if (n * DB == dst.stride && n * SB == src.stride && p.dRow == (ptrdiff_t)dst.stride) {
        op.Row(drow, srow, n * p.rows);
        return;
      }
      for (int j = 0; j < p.rows; ++j, drow += p.dRow, srow += p.sRow) op.Row(drow, srow, n);
      return;
    }
    for (int j = 0; j < p.rows; ++j, drow += p.dRow, srow += p.sRow) {
      uint8_t* d = drow;
      const uint8_t* s = srow;
      for (int i = 0; i < p.cols; ++i, d += DB, s += SB) op(d, s);
    }
    return;
  }
  // Turned blits step by dCol, which may be a whole stride or negative.
  for (int j = 0; j < p.rows; ++j, drow += p.dRow, srow += p.sRow) {
    uint8_t* d = drow;
    const uint8_t* s = srow;
    for (int i = 0; i < p.cols; ++i, d += p.dCol, s += SB) op(d, s);
  }
}

// Turns the pixel sizes known at run time into template arguments. Sizes other than 2 and 3 bytes
// draw nothing.
template <template <int, int> class OpT>
void RunFamily(const Plan& plan, const Params& params, const CRasterImage& dst, const CRasterImage& src) {
  const DWORD db = dst.bytesPerPixel, sb = src.bytesPerPixel;
  if (db == 3 && sb == 3) Run<3, 3>(plan, OpT<3, 3>{params}, dst, src);
  else if (db == 3 && sb == 2) Run<3, 2>(plan, OpT<3, 2>{params}, dst, src);
  else if (db == 2 && sb == 3) Run<2, 3>(plan, OpT<2, 3>{params}, dst, src);
  else if (db == 2 && sb == 2) Run<2, 2>(plan, OpT<2, 2>{params}, dst, src);
}

template <template <int, int> class OpT>
int Execute(CRasterImage* dst, LONG left, LONG top, LONG right, LONG bottom, CRasterImage* src, LONG srcX, LONG srcY,
            LONG rotation, const Params& params) {
  if (!dst || !src) return 0;
  // An empty rectangle, with right left of left, is what PresentDrawn receives when clipping
  // leaves nothing.
  PixelRect drawn{0, 0, -1, -1};
  {
    // The inner block ends both leases before PresentDrawn runs.
    gfx::CFrameBufferLease dstLease(dst);
    if (!dstLease.Ok()) return 0;
    gfx::CFrameBufferLease srcLease(src);
    if (!srcLease.Ok()) return 0;
    Plan plan;
    if (MakePlan(*dst, left, top, right, bottom, *src, srcX, srcY, rotation, &plan)) {
      RunFamily<OpT>(plan, params, *dst, *src);
      drawn = plan.drawn;
    }
  }
  gfx::PresentDrawn(dst, drawn);
  return 1;
}

Params KeyOf(const CRasterImage& src) {
  Params p;
  p.keyB = GetBValue(src.colourKey);
  p.keyG = GetGValue(src.colourKey);
  p.keyR = GetRValue(src.colourKey);
  p.key565 = src.colourKey565;
  return p;
}

// Values outside the range are clamped, which keeps the complementary weight in the blends from
// going below 0.
unsigned Percent(LONG alpha) { return (unsigned)std::clamp<LONG>(alpha, 0, 100); }

}  // namespace

int Blit(CRasterImage* dst, LONG left, LONG top, LONG right, LONG bottom, CRasterImage* src, LONG srcX, LONG srcY,
         LONG rotation) {
  return Execute<CopyOp>(dst, left, top, right, bottom, src, srcX, srcY, rotation, Params{});
}

int BlitKeyed(CRasterImage* dst, LONG left, LONG top, LONG right, LONG bottom, CRasterImage* src, LONG srcX,
              LONG srcY, LONG rotation) {
  // The null test comes before Execute's own because the source is already used here.
  if (!src || !src->HasColourKey()) return 0;
  return Execute<KeyedOp>(dst, left, top, right, bottom, src, srcX, srcY, rotation, KeyOf(*src));
}

int BlitAlpha(CRasterImage* dst, LONG left, LONG top, LONG right, LONG bottom, CRasterImage* src, LONG srcX,
              LONG srcY, LONG rotation) {
  if (!src) return 0;
  Params p;
  // Maps percent to 128 steps, rounding down: 100 gives 128, 50 gives 64 and 1 gives 1.
  p.a = Percent(src->alpha) * 128 / 100;
  return Execute<AlphaOp>(dst, left, top, right, bottom, src, srcX, srcY, rotation, p);
}

int BlitKeyedAlpha(CRasterImage* dst, LONG left, LONG top, LONG right, LONG bottom, CRasterImage* src, DWORD,
                   LONG srcX, LONG srcY, int, int, int) {
  if (!src || !src->HasColourKey()) return 0;
  Params p = KeyOf(*src);
  p.a = Percent(src->alpha);
  // The rotation passed is 0, so the destination's own applies. The unnamed parameters have no
  // effect.
  return Execute<KeyedAlphaOp>(dst, left, top, right, bottom, src, srcX, srcY, 0, p);
}
// clang-format on
