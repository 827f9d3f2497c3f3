/*
 * Holds the four blit families to results worked out independently. RunFamily gives them one
 * signature, so a table or loop can run the same case through several. PixelRules settles the
 * colour arithmetic on single pixels, and the randomised test settles geometry by comparing whole
 * images with Reference, which maps pixel by pixel through Place. The other tests pin the edges:
 * missing keys or images, oversized pictures, offset sources and frame buffer targets. Results are
 * read back through PhysicalPixel, so colours stored in 16 bits are expected with their low bits
 * cut off.
 */
#include "framework/gfx/Blit.h"
#include "framework/gfx/Display.h"
#include "ImageFixture.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <vector>

// Tables below are laid out by hand.
// clang-format off

namespace {

const COLORREF kWhite = RGB(255, 255, 255);
const COLORREF kBlack = RGB(0, 0, 0);
const COLORREF kKey = RGB(255, 0, 255);

enum Family { kCopy, kKeyed, kAlpha, kKeyedAlpha };

int RunFamily(Family f, CRasterImage* dst, LONG l, LONG t, LONG r, LONG b, CRasterImage* src, LONG sx, LONG sy, LONG rot) {
  switch (f) {
    case kCopy: return Blit(dst, l, t, r, b, src, sx, sy, rot);
    case kKeyed: return BlitKeyed(dst, l, t, r, b, src, sx, sy, rot);
    case kAlpha: return BlitAlpha(dst, l, t, r, b, src, sx, sy, rot);
    // This family takes no rotation, so rot is dropped; the callers that mix families pass only 0
    // or 1.
    case kKeyedAlpha: return BlitKeyedAlpha(dst, l, t, r, b, src, BLEND_PERCENT, sx, sy, 16, 16, 16);
  }
  return 0;
}

// One pixel of source over one pixel of destination.
struct PixelRule {
  const char* what;
  Family family;
  DWORD dstBpp, srcBpp;
  COLORREF dst, src;
  LONG alpha;
  bool keyed;  // the source carries kKey
  // The colour as PhysicalPixel reads it back, so a 2-byte destination shows 248 or 252 where
  // white was written.
  COLORREF expected;
};

// The two alpha families round differently. At 60, kAlpha uses 60 * 128 / 100 = 76 steps, and 255
// * 76 / 128 gives 151, while kKeyedAlpha takes 255 * 60 / 100 = 153. For a 2-byte destination the
// last row fits a blend made after reduction to RGB565: 31 * 60 / 100 = 18, and 18 << 3 = 144,
// where packing 153 afterwards would give 152.
const PixelRule kRules[] = {
    {"alpha 50 gives 127", kAlpha, 3, 3, kBlack, kWhite, 50, false, RGB(127, 127, 127)},
    {"alpha 100 copies", kAlpha, 3, 3, RGB(10, 20, 30), RGB(200, 100, 50), 100, false, RGB(200, 100, 50)},
    {"alpha 0 keeps", kAlpha, 3, 3, RGB(10, 20, 30), kWhite, 0, false, RGB(10, 20, 30)},
    {"128-step blend at 60", kAlpha, 3, 3, kBlack, kWhite, 60, false, RGB(151, 151, 151)},
    {"percent blend at 60", kKeyedAlpha, 3, 3, kBlack, kWhite, 60, true, RGB(153, 153, 153)},
    {"keyed alpha 50 gives 127", kKeyedAlpha, 3, 3, kBlack, kWhite, 50, true, RGB(127, 127, 127)},
    {"keyed alpha skips the key", kKeyedAlpha, 3, 3, RGB(1, 2, 3), kKey, 50, true, RGB(1, 2, 3)},
    {"keyed skips the key", kKeyed, 3, 3, RGB(1, 2, 3), kKey, 100, true, RGB(1, 2, 3)},
    {"keyed copies the rest", kKeyed, 3, 3, RGB(1, 2, 3), RGB(9, 8, 7), 100, true, RGB(9, 8, 7)},
    {"packs to RGB565", kCopy, 2, 3, kBlack, RGB(255, 130, 71), 100, false, RGB(248, 128, 64)},
    {"expands RGB565", kCopy, 3, 2, kBlack, RGB(255, 255, 255), 100, false, RGB(248, 252, 248)},
    {"16-bit copy", kCopy, 2, 2, kBlack, RGB(8, 4, 8), 100, false, RGB(8, 4, 8)},
    {"keyed on RGB565", kKeyed, 2, 2, RGB(8, 4, 8), kKey, 100, true, RGB(8, 4, 8)},
    {"keyed 3-byte into RGB565", kKeyed, 2, 3, RGB(8, 4, 8), kKey, 100, true, RGB(8, 4, 8)},
    {"alpha into RGB565", kAlpha, 2, 2, kBlack, kWhite, 50, false, RGB(120, 124, 120)},
    {"alpha RGB565 into 3-byte", kAlpha, 3, 2, kBlack, kWhite, 50, false, RGB(124, 126, 124)},
    {"alpha 3-byte into RGB565", kAlpha, 2, 3, kBlack, kWhite, 50, false, RGB(120, 124, 120)},
    {"percent 3-byte into RGB565", kKeyedAlpha, 2, 3, kBlack, kWhite, 60, true, RGB(144, 148, 144)},
};

TEST(BlitTest, PixelRules) {
  for (const PixelRule& r : kRules) {
    ImagePtr dst = MakeImage(3, 3, r.dstBpp, r.dst);
    ImagePtr src = MakeImage(1, 1, r.srcBpp, r.src);
    if (r.keyed) src->SetColourKey(kKey);
    src->SetAlpha(r.alpha);
    // Rectangles include their right and bottom edges, so 1, 1, 1, 1 is the single middle pixel.
    EXPECT_NE(RunFamily(r.family, dst.get(), 1, 1, 1, 1, src.get(), 0, 0, 0), 0) << r.what;
    EXPECT_EQ(PhysicalPixel(*dst, 1, 1), r.expected) << r.what;
    // A neighbour must keep its colour. It is compared with a fresh image of the same format,
    // since a 2-byte one may not hold r.dst exactly.
    EXPECT_EQ(PhysicalPixel(*dst, 0, 0), PhysicalPixel(*MakeImage(1, 1, r.dstBpp, r.dst), 0, 0)) << r.what;
  }
}

// A red key must not hide a blue pixel: each channel is compared with its own.
TEST(BlitTest, KeyComparesEachChannelWithItsOwn) {
  // Three-byte pixels are stored blue first while a COLORREF has red in its lowest byte, so
  // comparing bytes in the wrong order would take this blue for the red key.
  const COLORREF red = RGB(255, 0, 0), blue = RGB(0, 0, 255);
  for (Family f : {kKeyed, kKeyedAlpha})
    for (DWORD bpp : {3u, 2u}) {
      SCOPED_TRACE(testing::Message() << "family " << f << ", " << bpp << " bytes");
      ImagePtr dst = MakeImage(3, 3, bpp, kBlack);
      ImagePtr src = MakeImage(1, 1, bpp, blue);
      src->SetColourKey(red);
      // At full alpha the blending family writes the source colour itself, so one expectation
      // serves both families.
      src->SetAlpha(100);
      EXPECT_NE(RunFamily(f, dst.get(), 1, 1, 1, 1, src.get(), 0, 0, 0), 0);
      EXPECT_EQ(PhysicalPixel(*dst, 1, 1), PhysicalPixel(*MakeImage(1, 1, bpp, blue), 0, 0));
    }
}

TEST(BlitTest, KeyedFamiliesNeedAKey) {
  ImagePtr dst = MakeImage(2, 2, 3, kBlack);
  ImagePtr src = MakeImage(2, 2, 3, kWhite);
  // The source has no key, so both keyed families refuse with 0 and leave the destination as it
  // was.
  EXPECT_EQ(BlitKeyed(dst.get(), 0, 0, 1, 1, src.get(), 0, 0, 1), 0);
  EXPECT_EQ(BlitKeyedAlpha(dst.get(), 0, 0, 1, 1, src.get(), BLEND_PERCENT, 0, 0, 16, 16, 16), 0);
  EXPECT_EQ(PhysicalPixel(*dst, 0, 0), kBlack);
  EXPECT_EQ(Blit(nullptr, 0, 0, 1, 1, src.get(), 0, 0, 1), 0);
  EXPECT_EQ(Blit(dst.get(), 0, 0, 1, 1, nullptr, 0, 0, 1), 0);
  // A rotation that is not known still returns non-zero, so a non-zero result does not prove that
  // pixels were drawn.
  EXPECT_NE(Blit(dst.get(), 0, 0, 1, 1, src.get(), 0, 0, 45), 0);
  EXPECT_EQ(PhysicalPixel(*dst, 0, 0), kBlack) << "an unknown rotation draws nothing";
}

// Where source pixel (srcX + i, srcY + j) lands for each rotation, before
// any clipping; the reference the blits are held to.
void Place(LONG rot, LONG l, LONG t, LONG r, LONG b, LONG i, LONG j, LONG* x, LONG* y) {
  // With l = t = 0, r = 3 and b = 5, source offset (1, 2) lands at (1, 2) for 1, (1, 1) for 90,
  // (2, 4) for -90 and (2, 3) for the default, a half turn.
  switch (rot) {
    case 1: *x = l + i, *y = t + j; break;
    case 90: *x = r - j, *y = t + i; break;
    case -90: *x = l + j, *y = b - i; break;
    default: *x = r - i, *y = b - j; break;
  }
}

// Builds the expected image as a copy of the destination, then overwrites the pixels that the blit
// should reach.
std::vector<COLORREF> Reference(const CRasterImage& dst0, LONG l, LONG t, LONG r, LONG b, const CRasterImage& src,
                                LONG sx, LONG sy, LONG rot) {
  std::vector<COLORREF> out;
  for (LONG y = 0; y < dst0.height; ++y)
    for (LONG x = 0; x < dst0.width; ++x) out.push_back(PhysicalPixel(dst0, x, y));
  const bool turned = rot == 90 || rot == -90;
  // Both edges count, hence the + 1. A quarter turn swaps the roles: the rectangle's height then
  // says how many source columns are used.
  const LONG cols = turned ? b - t + 1 : r - l + 1, rows = turned ? r - l + 1 : b - t + 1;
  for (LONG j = 0; j < rows; ++j)
    for (LONG i = 0; i < cols; ++i) {
      LONG px = sx + i, py = sy + j, x, y;
      // Each pixel is clipped after it has been mapped, so cutting off a left or top edge never
      // shifts the rest of the picture.
      if (px < 0 || py < 0 || px >= src.width || py >= src.height) continue;
      Place(rot, l, t, r, b, i, j, &x, &y);
      if (x < 0 || y < 0 || x >= dst0.width || y >= dst0.height) continue;
      COLORREF c = PhysicalPixel(src, px, py);
      // Clears the bits that RGB565 cannot hold, three for red and blue and two for green.
      if (dst0.bytesPerPixel == 2) c = c & 0xF8FCF8;
      out[(size_t)y * dst0.width + x] = c;
    }
  return out;
}

// Copies in every rotation and format pair, with rectangles and source
// origins reaching past both images, match the placement table.
TEST(BlitTest, RotationsAndClippingMatchThePlacementTable) {
  // A fixed seed repeats the same rounds on each run with the same C library, so a failing round
  // number can be reproduced.
  srand(4711);
  const LONG rotations[] = {1, 90, -90, 180};
  for (int round = 0; round < 400; ++round) {
    DWORD dbpp = 2 + rand() % 2, sbpp = 2 + rand() % 2;
    LONG rot = rotations[rand() % 4];
    ImagePtr dst = MakeImage(7 + rand() % 5, 6 + rand() % 5, dbpp, RGB(1, 2, 3));
    ImagePtr src = MakeImage(3 + rand() % 8, 3 + rand() % 8, sbpp);
    // Steps of 16 in red and green survive the cut to RGB565, so each source pixel stays distinct
    // and a misplaced one shows.
    for (LONG y = 0; y < src->height; ++y)
      for (LONG x = 0; x < src->width; ++x) src->SetPixel(x, y, RGB(x * 16, y * 16, 128 + x + y));
    // The left edge runs from -5 to 10 and the target is 7 to 11 wide, so some rectangles miss it
    // altogether. The blit must return non-zero for those too.
    LONG l = rand() % 16 - 5, t = rand() % 16 - 5;
    LONG r = l + rand() % 14, b = t + rand() % 14;
    LONG sx = rand() % 8 - 2, sy = rand() % 8 - 2;
    ImagePtr before = MakeImage(dst->width, dst->height, dbpp, RGB(1, 2, 3));
    std::vector<COLORREF> expected = Reference(*before, l, t, r, b, *src, sx, sy, rot);
    ASSERT_NE(Blit(dst.get(), l, t, r, b, src.get(), sx, sy, rot), 0);
    for (LONG y = 0; y < dst->height; ++y)
      for (LONG x = 0; x < dst->width; ++x)
        ASSERT_EQ(PhysicalPixel(*dst, x, y), expected[(size_t)y * dst->width + x])
            << "round " << round << " rot " << rot << " at " << x << "," << y;
  }
}

TEST(BlitTest, RotationZeroUsesTheDestinationsRotation) {
  ImagePtr turned = MakeImage(4, 4, 3, kBlack, 180);
  ImagePtr src = MakeImage(1, 1, 3, kWhite);
  // Rotation 0 leaves the choice to the destination, here 180.
  Blit(turned.get(), 0, 0, 1, 1, src.get(), 0, 0, 0);
  // 180: source (0, 0) goes to (right, bottom).
  EXPECT_EQ(PhysicalPixel(*turned, 1, 1), kWhite);
  EXPECT_EQ(PhysicalPixel(*turned, 0, 0), kBlack);
}

TEST(BlitTest, WiderThanTheSourceDrawsUpToItsLastColumn) {
  ImagePtr dst = MakeImage(10, 1, 3, kBlack);
  ImagePtr src = MakeImage(4, 1, 3, kWhite);
  Blit(dst.get(), 0, 0, 9, 0, src.get(), 1, 0, 1);
  // Source columns 1 to 3 fill x = 0 to 2. The remaining seven columns of the rectangle have no
  // source and stay black.
  for (LONG x = 0; x < 10; ++x) EXPECT_EQ(PhysicalPixel(*dst, x, 0), x < 3 ? kWhite : kBlack) << x;
}

TEST(BlitTest, PicturesLargerThanTheTargetStayInside) {
  for (Family f : {kCopy, kKeyed, kAlpha, kKeyedAlpha}) {
    for (DWORD bpp : {2u, 3u}) {
      ImagePtr dst = MakeImage(240, 320, bpp, kBlack);
      ImagePtr src = MakeImage(300, 400, 3, kWhite);
      src->SetColourKey(kKey);
      src->SetAlpha(100);
      // The rectangle is exactly 300 by 400, like the source, and overhangs the target on all four
      // sides; target pixel (0, 0) gets source pixel (30, 40).
      EXPECT_NE(RunFamily(f, dst.get(), -30, -40, 269, 359, src.get(), 0, 0, 1), 0);
      // The source origin is negative as well, so the first source pixel belongs at (205, 305) and
      // the rest runs off the far corner.
      EXPECT_NE(RunFamily(f, dst.get(), 200, 300, 499, 699, src.get(), -5, -5, 1), 0);
      EXPECT_EQ(PhysicalPixel(*dst, 0, 0), bpp == 3 ? kWhite : RGB(248, 252, 248));
    }
  }
}

TEST(BlitTest, PlainAndOffsetSixteenBitCopies) {
  // The whole-block path must not be taken for an offset source.
  ImagePtr dst = MakeImage(4, 4, 2, kBlack);
  ImagePtr src = MakeImage(4, 4, 2, kBlack);
  src->SetPixel(1, 1, kWhite);
  // The origin (1, 1) brings the white pixel to (0, 0). Copying the block whole would leave it at
  // (1, 1).
  Blit(dst.get(), 0, 0, 3, 3, src.get(), 1, 1, 1);
  EXPECT_EQ(PhysicalPixel(*dst, 0, 0), RGB(248, 252, 248));
  EXPECT_EQ(PhysicalPixel(*dst, 1, 1), kBlack);
  ImagePtr same = MakeImage(4, 4, 2, kBlack);
  Blit(same.get(), 0, 0, 3, 3, src.get(), 0, 0, 1);
  EXPECT_EQ(PhysicalPixel(*same, 1, 1), RGB(248, 252, 248));
}

TEST(BlitTest, FrameBufferTargetsAndMissingDisplay) {
  std::vector<uint16_t> fb(8 * 8, 0);
  // The record starts without pixels; during the blit it borrows them from the display, which the
  // override below points at fb.
  CRasterImage screen(nullptr, CRasterImage::kFrameBuffer, 8, 8, 2, 1);
  ImagePtr src = MakeImage(2, 2, 3, kWhite);
  SetFrameBufferOverride(fb.data());
  EXPECT_NE(Blit(&screen, 0, 0, 1, 1, src.get(), 0, 0, 1), 0);
  EXPECT_EQ(screen.pixels, nullptr) << "the display is released after the blit";
  EXPECT_EQ(fb[0], 0xFFFF);
  // The override must be cleared before fb is freed, or later tests would draw into dead memory.
  SetFrameBufferOverride(nullptr);
}

}  // namespace
// clang-format on
