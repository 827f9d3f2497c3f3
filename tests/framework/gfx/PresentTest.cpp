/*
 * Copies images to a vector that plays the display, each pixel doubled both ways, and checks which
 * display pixels change. The first tests call PresentDoubled directly; the last reaches it by
 * drawing on an image linked to a display.
 */
#include "framework/gfx/Present.h"
#include "ImageFixture.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

TEST(PresentTest, EveryImagePixelBecomesATwoByTwoBlock) {
  ImagePtr image = MakeImage(240, 320, 3, RGB(0, 0, 255));
  image->SetPixel(10, 20, RGB(255, 0, 0));
  // The filler is neither of the image's two colours, so any pixel left unwritten is found.
  std::vector<uint16_t> fb(480 * 640, 0x1234);
  // The pitch of 960 is in bytes, 480 pixels of 2 bytes; the rectangle is in image pixels, edges
  // included.
  PresentDoubled(reinterpret_cast<uint8_t*>(fb.data()), 480, 640, 960, *image, 0, 0, 239, 319);
  int red = 0;
  for (size_t i = 0; i < fb.size(); ++i) {
    ASSERT_NE(fb[i], 0x1234) << "pixel " << i << " not written";
    red += fb[i] == 0xF800;
  }
  EXPECT_EQ(red, 4);
  for (int y : {40, 41})
    for (int x : {20, 21}) EXPECT_EQ(fb[y * 480 + x], 0xF800);
}

TEST(PresentTest, PartialAndOversizedRectangles) {
  ImagePtr image = MakeImage(240, 320, 3, RGB(255, 255, 255));
  std::vector<uint16_t> fb(480 * 640, 0);
  PresentDoubled(reinterpret_cast<uint8_t*>(fb.data()), 480, 640, 960, *image, -5, -5, 1, 0);
  int written = 0;
  for (uint16_t v : fb) written += v != 0;
  EXPECT_EQ(written, 4 * 2);  // columns 0..3, rows 0..1
  // A frame buffer smaller than the doubled image is not overrun.
  std::vector<uint16_t> small(100 * 50, 0);
  PresentDoubled(reinterpret_cast<uint8_t*>(small.data()), 100, 50, 200, *image, 0, 0, 239, 319);
  for (uint16_t v : small) EXPECT_EQ(v, 0xFFFF);
}

TEST(PresentTest, LinkedImagesPresentWhatIsDrawn) {
  std::vector<uint16_t> fb(4 * 4, 0);
  // The vector owns these pixels, so the image is a plain local and never frees them.
  CRasterImage display(reinterpret_cast<uint8_t*>(fb.data()), CRasterImage::kHeap, 4, 4, 2, 1);
  ImagePtr screen = MakeImage(2, 2, 3, RGB(0, 0, 0));
  screen->linkedImage = &display;
  screen->linkMode = CRasterImage::kLinkDoubled;
  // The fill itself triggers the copy: pixel (1, 0) covers columns 2 and 3 of rows 0 and 1.
  FillRect(screen.get(), 1, 0, 1, 0, RGB(255, 255, 255));
  EXPECT_EQ(screen->dirtyLeft, 1);
  EXPECT_EQ(screen->dirtyRight, 1);
  EXPECT_EQ(fb[2], 0xFFFF);
  EXPECT_EQ(fb[4 + 3], 0xFFFF);
  EXPECT_EQ(fb[0], 0);
  screen->linkMode = 2;  // other modes present nothing
  FillRect(screen.get(), 0, 0, 0, 0, RGB(255, 255, 255));
  EXPECT_EQ(fb[0], 0);
}

}  // namespace
