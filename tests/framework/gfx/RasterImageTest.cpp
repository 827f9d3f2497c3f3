/*
 * Pins down what a CRasterImage records about itself and how it takes and gives up pixels. Tests
 * of the bookkeeping use bare records with no pixels allocated, while those that look at content
 * go through MakeImage. Logical coordinates pass through the rotation in SetPixel and GetPixel,
 * whereas PixelAt addresses the physical pixel, so the two views can be checked against each
 * other. Memory may be the image's own, attached from outside or borrowed from the display, and
 * the later tests cover each.
 */
#include "framework/gfx/Blit.h"
#include "framework/gfx/Display.h"
#include "framework/gfx/RasterImage.h"
#include "ImageFixture.h"

#include <gtest/gtest.h>

#include <vector>

TEST(RasterImageTest, NewRecordDefaultsAndStride) {
  CRasterImage image(nullptr, CRasterImage::kHeap, 5, 4, 3, 0);
  // Rotation 0 is stored as 1, the unturned value.
  EXPECT_EQ(image.rotation, 1);
  EXPECT_EQ(image.alpha, 100);
  // A COLORREF made by RGB() has a zero top byte, so this value cannot be a real colour and can
  // mean that no key is set.
  EXPECT_EQ(image.colourKey, 0xFF000000u);
  EXPECT_FALSE(image.HasColourKey());
  EXPECT_EQ(image.stride, 15u);
  EXPECT_EQ(image.byteSize, 60u);
  // The new record has tight rows of 5 * 3 = 15 bytes. UpdateStride rounds them up to a multiple
  // of 4, giving 16 * 4 = 64 bytes; a second call changes nothing.
  EXPECT_EQ(image.UpdateStride(), 16u);
  EXPECT_EQ(image.byteSize, 64u);
  EXPECT_EQ(image.UpdateStride(), 16u);
  EXPECT_EQ(image.linkedImage, nullptr);
}

TEST(RasterImageTest, SetPixelByFormatAndRotation) {
  struct Case {
    DWORD bpp;
    LONG rotation;
    // With width 10 and height 20, -90 maps (x, y) to (y, 19 - x), so (5, 3) goes to (3, 14), and
    // 90 maps it to (9 - y, x), which is (6, 5). An unknown rotation such as 7 acts as unturned.
    LONG x, y;
    LONG px, py;  // expected physical pixel in a 10 wide, 20 high image
  } cases[] = {
      {3, 1, 0, 0, 0, 0},    {2, 1, 0, 0, 0, 0},    {3, -90, 0, 0, 0, 19}, {3, 90, 0, 0, 9, 0},
      {3, 180, 0, 0, 9, 19}, {3, -90, 5, 3, 3, 14}, {2, 90, 5, 3, 6, 5},   {3, 7, 4, 6, 4, 6},
  };
  for (const Case& c : cases) {
    ImagePtr image = MakeImage(10, 20, c.bpp, RGB(0, 0, 0), c.rotation);
    image->SetPixel(c.x, c.y, 0x000000FF);
    const uint8_t* p = image->PixelAt(c.px, c.py);
    if (c.bpp == 3) {
      EXPECT_EQ(p[0], 0x00);
      EXPECT_EQ(p[1], 0x00);
      // The colour is pure red, which is the last of the three stored bytes, or the top five bits
      // in RGB565.
      EXPECT_EQ(p[2], 0xFF) << c.rotation;
      EXPECT_EQ(image->GetPixel(c.x, c.y), 0x000000FFu);
    } else {
      EXPECT_EQ(p[0] | (p[1] << 8), 0xF800) << c.rotation;
    }
  }
}

TEST(RasterImageTest, LogicalSizeFollowsRotation) {
  CRasterImage image(nullptr, CRasterImage::kHeap, 10, 20, 3, -90);
  EXPECT_EQ(image.GetLogicalWidth(), 20);
  EXPECT_EQ(image.GetLogicalHeight(), 10);
  image.rotation = 180;
  EXPECT_EQ(image.GetLogicalWidth(), 10);
}

TEST(RasterImageTest, ColourKeyAndAlphaReturnPrevious) {
  CRasterImage rgb565(nullptr, CRasterImage::kHeap, 1, 1, 2, 1);
  EXPECT_EQ(rgb565.SetColourKey(0x0000FF00), 0xFF000000u);
  // Full green fills the six middle bits, 0x3F << 5 = 0x07E0. Only a 2-byte image keeps this
  // packed form; the 3-byte one below leaves it at 0.
  EXPECT_EQ(rgb565.colourKey565, 0x07E0);
  EXPECT_TRUE(rgb565.HasColourKey());
  // Any colour is replaced by this value's non-zero top byte meaning no key, so setting it
  // switches keying off.
  EXPECT_EQ(rgb565.SetColourKey(0xFFFFFFFF), 0x0000FF00u);
  EXPECT_FALSE(rgb565.HasColourKey());
  CRasterImage rgb(nullptr, CRasterImage::kHeap, 1, 1, 3, 1);
  rgb.SetColourKey(0x0000FF00);
  EXPECT_EQ(rgb.colourKey565, 0);
  EXPECT_EQ(rgb.SetAlpha(40), 100);
  EXPECT_EQ(rgb.SetAlpha(100), 40);
}

TEST(RasterImageTest, FlipVertical) {
  // One row has nothing to swap, two swap with each other, and three leave the middle row in
  // place.
  for (LONG h : {1, 2, 3}) {
    ImagePtr image = MakeImage(2, h, 3);
    for (LONG y = 0; y < h; ++y) image->SetPixel(0, y, RGB(y, 0, 0));
    image->FlipVertical();
    for (LONG y = 0; y < h; ++y) EXPECT_EQ(image->GetPixel(0, y), RGB(h - 1 - y, 0, 0)) << h;
  }
}

TEST(RasterImageTest, AttachExchangeAndFree) {
  std::vector<uint8_t> block(8 * 3 * 2);
  CRasterImage image(nullptr, CRasterImage::kHeap, 1, 1, 3, 1);
  image.SetColourKey(RGB(1, 2, 3));
  // Attaching returns the previous pixels, null here, and takes over size and format, but the
  // colour key set before stays.
  EXPECT_EQ(image.AttachPixels(block.data(), CRasterImage::kFrameBuffer, 8, 2, 3, 0), nullptr);
  EXPECT_EQ(image.stride, 24u);
  EXPECT_EQ(image.byteSize, 48u);
  EXPECT_EQ(image.rotation, 1);
  EXPECT_EQ(image.colourKey, RGB(1, 2, 3));
  uint8_t other = 0;
  // An exchange hands the old pointer back, so the caller keeps charge of the block.
  EXPECT_EQ(image.ExchangePixels(&other), block.data());
  // Null goes in so that the record no longer points at a local variable when FreePixels runs.
  EXPECT_EQ(image.ExchangePixels(nullptr), &other);
  image.FreePixels();  // nothing to free
}

TEST(RasterImageTest, FrameBufferPixelsComeFromTheDisplay) {
  std::vector<uint16_t> fb(240 * 320);
  SetFrameBufferOverride(fb.data());
  CRasterImage image(nullptr, CRasterImage::kFrameBuffer, 240, 320, 2, 1);
  // The image uses the display's own memory, not a copy, so the pointers are equal.
  EXPECT_EQ(image.AllocatePixels(), reinterpret_cast<uint8_t*>(fb.data()));
  image.FreePixels();
  EXPECT_EQ(image.pixels, nullptr);
  // Cleared before fb goes away, as the override holds a bare pointer into it.
  SetFrameBufferOverride(nullptr);
}

TEST(RasterImageTest, FailedOrEmptyAllocationLeavesNoPixels) {
  CRasterImage empty(nullptr, CRasterImage::kHeap, 0, 10, 3, 1);
  EXPECT_EQ(empty.AllocatePixels(), nullptr);
  CRasterImage negative(nullptr, CRasterImage::kHeap, -4, 10, 3, 1);
  EXPECT_EQ(negative.AllocatePixels(), nullptr);
  // The size is 14,700,000,000 bytes, which does not fit in 32 bits; wrapped, it would look like a
  // modest 1,815,098,112.
  CRasterImage huge(nullptr, CRasterImage::kHeap, 70000, 70000, 3, 1);
  EXPECT_EQ(huge.AllocatePixels(), nullptr);
  ImagePtr dst = MakeImage(4, 4, 3);
  // A source left without pixels makes the blit return 0.
  EXPECT_EQ(Blit(dst.get(), 0, 0, 3, 3, &huge, 0, 0, 1), 0);
}
