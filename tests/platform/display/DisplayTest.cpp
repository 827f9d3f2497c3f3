/*
 * Checks the 240 by 320 canvas in RGB565 that the raw frame buffer escape and the GX calls share,
 * using the headless video backend. Tests write pixels straight into that memory and then ask for
 * a present, which shows up as a counter. The canvas, the clock and the present count outlive a
 * single test, so tests compare against a count taken first and don't assume a starting picture.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "platform/backend.h"
#include "platform/display.h"
#include "platform/time.h"

namespace {
class DisplayTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { ASSERT_TRUE(PlatformVideoSelect("headless")); }
  // A test may leave the display suspended or open. Both calls succeed when there is nothing to
  // undo, so they run after each test.
  void TearDown() override {
    GXResume();
    GXCloseDisplay();
  }
};

// Asks for the frame buffer as a program would, through the device escape. Returns null if the
// escape fails; otherwise `info` is filled in.
WORD* RawFrameBuffer(RawFrameBufferInfo* info) {
  if (ExtEscape(nullptr, GETRAWFRAMEBUFFER, 0, nullptr, sizeof(*info), reinterpret_cast<LPSTR>(info)) != 1)
    return nullptr;
  return static_cast<WORD*>(info->pFramePointer);
}
}  // namespace

TEST_F(DisplayTest, RawFrameBufferIs240By320Rgb565) {
  RawFrameBufferInfo info{};
  WORD* pixels = RawFrameBuffer(&info);
  ASSERT_NE(pixels, nullptr);
  EXPECT_EQ(info.wFormat, FORMAT_565);
  EXPECT_EQ(info.wBPP, 16);
  EXPECT_EQ(info.cxPixels, 240);
  EXPECT_EQ(info.cyPixels, 320);
  // Strides are in bytes: 2 to the next pixel, and 240 * 2 = 480 to the next row.
  EXPECT_EQ(info.cxStride, 2);
  EXPECT_EQ(info.cyStride, 480);
  EXPECT_EQ(pixels, PlatformDisplayPixels());
  GXDisplayProperties p = GXGetDisplayProperties();
  EXPECT_EQ(p.cxWidth, 240u);
  EXPECT_EQ(p.cyHeight, 320u);
  EXPECT_EQ(p.cbyPitch, 480);
  EXPECT_EQ(p.cBPP, 16);
  EXPECT_TRUE(p.ffFormat & kfDirect565);
}

TEST_F(DisplayTest, EscapeRefusesShortOutputAndAnswersSupportQueries) {
  char small[8];
  // A known escape with too little room for its answer gives -1, while an escape that isn't
  // supported gives 0.
  EXPECT_EQ(ExtEscape(nullptr, GETRAWFRAMEBUFFER, 0, nullptr, sizeof(small), small), -1);
  DWORD asked = GETRAWFRAMEBUFFER;
  EXPECT_EQ(ExtEscape(nullptr, QUERYESCSUPPORT, sizeof(asked), reinterpret_cast<LPCSTR>(&asked), 0, nullptr), 1);
  asked = 0x1234;
  EXPECT_EQ(ExtEscape(nullptr, QUERYESCSUPPORT, sizeof(asked), reinterpret_cast<LPCSTR>(&asked), 0, nullptr), 0);
  EXPECT_EQ(ExtEscape(nullptr, 0x1234, 0, nullptr, 0, nullptr), 0);
}

TEST_F(DisplayTest, CallsAreIdempotentAndTolerateUnbalancedUse) {
  EXPECT_EQ(GXCloseDisplay(), 1);  // not open
  EXPECT_EQ(GXBeginDraw(), nullptr);
  EXPECT_EQ(GXOpenDisplay(nullptr, GX_FULLSCREEN), 1);
  EXPECT_EQ(GXOpenDisplay(nullptr, GX_FULLSCREEN), 1);
  EXPECT_NE(GXBeginDraw(), nullptr);
  EXPECT_EQ(GXEndDraw(), 1);
  EXPECT_EQ(GXEndDraw(), 1);
  EXPECT_EQ(GXResume(), 1);  // not suspended
  EXPECT_EQ(GXSuspend(), 1);
  EXPECT_EQ(GXSuspend(), 1);
  // Drawing is refused while suspended, even though the display is still open.
  EXPECT_EQ(GXBeginDraw(), nullptr);
  EXPECT_EQ(GXResume(), 1);  // one resume undoes both suspends
  EXPECT_NE(GXBeginDraw(), nullptr);
  EXPECT_EQ(GXCloseInput(), 1);
  EXPECT_EQ(GXOpenInput(), 1);
  EXPECT_EQ(GXOpenInput(), 1);
}

TEST_F(DisplayTest, PresentsChangedFramesAtMost60TimesASecondAndNeverWhileSuspended) {
  RawFrameBufferInfo info{};
  WORD* pixels = RawFrameBuffer(&info);
  ASSERT_NE(pixels, nullptr);
  // A second passes first, so a present made by an earlier test can't hold this one back.
  PlatformClockAdvance(1000);
  // Flipping the bits changes the pixel whatever it held before; writing a fixed colour might
  // leave the frame unchanged.
  pixels[0] ^= 0xFFFF;
  DWORD before = PlatformDisplayPresentCount();
  PlatformDisplayPresent();
  EXPECT_EQ(PlatformDisplayPresentCount(), before + 1);
  PlatformDisplayPresent();  // unchanged frame
  pixels[1] ^= 0xFFFF;
  // At 60 a second, frames are at least about 16.7 ms apart. 5 ms is too soon, but 5 + 20 = 25 ms
  // is enough, so below only the suspension stops the present.
  PlatformClockAdvance(5);
  PlatformDisplayPresent();  // too soon
  EXPECT_EQ(PlatformDisplayPresentCount(), before + 1);
  PlatformClockAdvance(20);
  GXSuspend();
  PlatformDisplayPresent();
  EXPECT_EQ(PlatformDisplayPresentCount(), before + 1);
  GXResume();
  // The changed pixel[1] is still waiting to be shown. Sleep presents it without an explicit call,
  // which makes the second present.
  Sleep(1);  // presenting before a sleep
  EXPECT_EQ(PlatformDisplayPresentCount(), before + 2);
}

TEST_F(DisplayTest, SavesTheCanvasAsPng) {
  RawFrameBufferInfo info{};
  WORD* pixels = RawFrameBuffer(&info);
  ASSERT_NE(pixels, nullptr);
  for (int i = 0; i < 240 * 320; ++i) pixels[i] = 0xF800;
  // Named by process: other test runs may save theirs at the same time.
  std::string path = std::string(testing::TempDir()) + "/kolva-display-test-" + std::to_string(getpid()) + ".png";
  ASSERT_TRUE(PlatformDisplaySavePng(path.c_str()));
  FILE* f = fopen(path.c_str(), "rb");
  ASSERT_NE(f, nullptr);
  // A PNG starts with 8 signature bytes and the header chunk's length and type, 4 bytes each.
  // Width and height follow at 16 and 20, most significant byte first.
  unsigned char head[24];
  ASSERT_EQ(fread(head, 1, sizeof(head), f), sizeof(head));
  fclose(f);
  std::remove(path.c_str());
  EXPECT_EQ(head[1], 'P');
  EXPECT_EQ((head[16] << 24 | head[17] << 16 | head[18] << 8 | head[19]), 240);
  EXPECT_EQ((head[20] << 24 | head[21] << 16 | head[22] << 8 | head[23]), 320);
  EXPECT_FALSE(PlatformDisplaySavePng("/nonexistent-dir/x.png"));
  EXPECT_FALSE(PlatformDisplaySavePng(nullptr));
}
