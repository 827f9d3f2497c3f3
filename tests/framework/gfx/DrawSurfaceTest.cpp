/*
 * Drives CDrawSurface over a vector that plays the display memory, and compares that vector with
 * the surface's back buffer. Drawing between BeginDraw and EndDraw stays in the back buffer until
 * the outermost EndDraw copies it out; drawing outside a bracket reaches the display at once. Each
 * fixture test calls Open first, because nothing else creates the surface. SaveTest adds a
 * temporary device root so that saved bitmaps can be read back from disk.
 */
#include "framework/app/Application.h"
#include "framework/gfx/Display.h"
#include "framework/gfx/DrawSurface.h"
#include "ImageFixture.h"
#include "platform/device.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <unistd.h>
#include <vector>

namespace {

const COLORREF kWhite = RGB(255, 255, 255);
const COLORREF kBlack = RGB(0, 0, 0);

GXDisplayProperties Props(DWORD w, DWORD h) {
  GXDisplayProperties p{};
  p.cxWidth = w;
  p.cyHeight = h;
  // Pitches are in bytes: 2 to the next pixel and w * 2 to the next row, so 480 for a width of
  // 240.
  p.cbxPitch = 2;
  p.cbyPitch = (LONG)w * 2;
  p.cBPP = 16;
  p.ffFormat = kfDirect565;
  return p;
}

// A surface over a stand-in RGB565 frame buffer of the given size.
class SurfaceTest : public ::testing::Test {
 protected:
  void Open(DWORD w, DWORD h) {
    fbWidth = w;
    fb.assign((size_t)w * h, 0);
    // The override is set before the surface is built, and TearDown destroys the surface before
    // clearing it, so the buffer is there for the surface's whole life.
    SetFrameBufferOverride(fb.data());
    surface = std::make_unique<CDrawSurface>(Props(w, h));
  }
  void TearDown() override {
    surface.reset();
    SetFrameBufferOverride(nullptr);
  }
  uint16_t Fb(LONG x, LONG y) const { return fb[(size_t)y * fbWidth + x]; }
  COLORREF Back(LONG x, LONG y) const { return PhysicalPixel(*surface->GetBackBuffer(), x, y); }

  std::vector<uint16_t> fb;
  DWORD fbWidth = 0;
  std::unique_ptr<CDrawSurface> surface;
};

TEST_F(SurfaceTest, NestedBracketsCopyOnceEachWay) {
  Open(240, 320);
  ImagePtr white = MakeImage(240, 320, 3, kWhite);
  // Pure red in RGB565, which expands to 248. Changing it to blue after the first BeginDraw
  // reveals whether the nested one copies the screen again.
  fb[0] = 0xF800;
  // BeginDraw returns the depth it found, 0 and then 1. The inner EndDraw returns the depth before
  // it steps down, 2.
  EXPECT_EQ(surface->BeginDraw(), 0);
  EXPECT_EQ(Back(0, 0), RGB(248, 0, 0)) << "the outer bracket copies the screen in";
  fb[0] = 0x001F;
  EXPECT_EQ(surface->BeginDraw(), 1);
  EXPECT_EQ(Back(0, 0), RGB(248, 0, 0)) << "the inner bracket copies nothing";
  surface->Blit(0, 0, 9, 0, white.get(), 0, 0, 1);
  EXPECT_EQ(Fb(5, 0), 0) << "drawing goes into the back buffer";
  EXPECT_EQ(surface->EndDraw(), 2);
  EXPECT_EQ(Fb(5, 0), 0);
  EXPECT_NE(surface->EndDraw(), 0);
  EXPECT_EQ(Fb(5, 0), 0xFFFF);
  // An unmatched EndDraw keeps the depth at 0.
  EXPECT_EQ(surface->EndDraw(), 0);
  EXPECT_EQ(surface->BeginDraw(), 0);
  EXPECT_EQ(surface->EndDraw(), 1);
}

TEST_F(SurfaceTest, ClipIsInclusiveAndLimitsTheBracket) {
  Open(240, 320);
  // The last two arguments are added to the origin, giving a right edge of 10 + 20 = 30. As that
  // edge is inclusive, the clip spans 21 columns and 21 rows.
  surface->SetClip(10, 10, 20, 20);
  // The pointer refers to the surface's live clip, so it shows the new values after ResetClip
  // without being fetched again.
  RECT* clip = surface->GetClip();
  EXPECT_EQ(clip->left, 10);
  EXPECT_EQ(clip->top, 10);
  EXPECT_EQ(clip->right, 30);
  EXPECT_EQ(clip->bottom, 30);
  surface->BeginDraw();
  surface->FillRectAlpha(0, 0, 240, 320, kWhite, kWhite, 100);
  surface->EndDraw();
  int lit = 0;
  for (uint16_t v : fb) lit += v == 0xFFFF;
  EXPECT_EQ(lit, 21 * 21);
  EXPECT_EQ(Fb(10, 10), 0xFFFF);
  EXPECT_EQ(Fb(30, 30), 0xFFFF);
  EXPECT_EQ(Fb(31, 30), 0);
  surface->ResetClip();
  EXPECT_EQ(clip->right, 239);
  EXPECT_EQ(clip->bottom, 319);
}

TEST_F(SurfaceTest, FullFillCoversExactlyTheTarget) {
  Open(240, 320);
  surface->BeginDraw();
  surface->FillRectAlpha(0, 0, 240, 320, RGB(1, 2, 3), RGB(1, 2, 3), 100);
  int n = 0;
  // RGB565 would round this colour to black, so the match also shows that the back buffer keeps
  // full channels.
  for (LONG y = 0; y < 320; ++y)
    for (LONG x = 0; x < 240; ++x) n += Back(x, y) == RGB(1, 2, 3);
  EXPECT_EQ(n, 240 * 320);
  surface->EndDraw();
}

TEST_F(SurfaceTest, DrawImageChoosesTheBlitByAlphaAndKey) {
  Open(240, 320);
  // Key -1 means no key. The rows at alpha 60 reveal which blend was chosen: 151 comes from the
  // 128-step one, used without a key, and 153 from the percent one, used with a key.
  struct Case {
    LONG alpha, key;
    COLORREF plain, keyed;  // results over black for a white and a key pixel
  } cases[] = {
      {100, -1, kWhite, RGB(255, 0, 255)},
      {60, -1, RGB(151, 151, 151), RGB(151, 0, 151)},
      {100, (LONG)RGB(255, 0, 255), kWhite, kBlack},
      {60, (LONG)RGB(255, 0, 255), RGB(153, 153, 153), kBlack},
  };
  for (const Case& c : cases) {
    ImagePtr image = MakeImage(2, 1, 3, kWhite);
    image->SetPixel(1, 0, RGB(255, 0, 255));
    surface->BeginDraw();
    surface->FillRectAlpha(0, 0, 240, 320, kBlack, kBlack, 100);
    // The third and fourth arguments are the width and height less one, not edges: 1 and 0 cover
    // two pixels in one row.
    surface->DrawImage(5, 5, 1, 0, image.get(), 0, 0, c.alpha, c.key, 1);
    EXPECT_EQ(Back(5, 5), c.plain) << c.alpha << " " << c.key;
    EXPECT_EQ(Back(6, 5), c.keyed) << c.alpha << " " << c.key;
    surface->EndDraw();
    EXPECT_EQ(image->alpha, 100) << "the image's own values come back";
    EXPECT_FALSE(image->HasColourKey());
  }
}

TEST_F(SurfaceTest, ImagesPastTheRightEdgeAreCut) {
  Open(240, 320);
  ImagePtr image = MakeImage(50, 20, 3, kWhite);
  surface->BeginDraw();
  surface->FillRectAlpha(0, 0, 240, 320, kBlack, kBlack, 100);
  // The image would fill columns 230 to 279, so only its first 10 columns fit.
  surface->DrawImage(230, 0, 49, 19, image.get(), 0, 0, 100, -1, 1);
  for (LONG x = 220; x < 240; ++x) EXPECT_EQ(Back(x, 0), x >= 230 ? kWhite : kBlack) << x;
  ImagePtr big = MakeImage(300, 400, 3, kWhite);
  // Both draws start above and left of the target and run past its far edges. BlitKeyedAlpha takes
  // edges, so -20 to 279 is the full width of 300.
  surface->DrawImage(-20, -20, 300, 400, big.get(), 0, 0, 60, -1, 1);
  surface->BlitKeyedAlpha(-20, -20, 279, 379, big.get(), 0, 0, RGB(1, 1, 1), 50);
  surface->EndDraw();
}

TEST_F(SurfaceTest, LargerDisplaysShowTheScreenDoubled) {
  Open(480, 640);
  ImagePtr white = MakeImage(4, 4, 3, kWhite);
  // Outside a bracket, drawing goes to the screen image and on to the display.
  surface->Blit(10, 20, 10, 20, white.get(), 0, 0, 1);
  EXPECT_EQ(Fb(20, 40), 0xFFFF);
  EXPECT_EQ(Fb(21, 41), 0xFFFF);
  EXPECT_EQ(Fb(22, 40), 0);
  surface->BeginDraw();
  surface->Blit(100, 100, 100, 100, white.get(), 0, 0, 1);
  EXPECT_EQ(Fb(200, 200), 0);
  surface->EndDraw();
  EXPECT_EQ(Fb(200, 200), 0xFFFF);
  EXPECT_EQ(Fb(201, 201), 0xFFFF);
  EXPECT_EQ(surface->GetScreenImage()->width, 240);
}

TEST_F(SurfaceTest, SmallDisplaysAreDrawnDirectly) {
  Open(240, 320);
  ImagePtr white = MakeImage(4, 4, 3, kWhite);
  surface->Blit(3, 4, 3, 4, white.get(), 0, 0, 1);
  EXPECT_EQ(Fb(3, 4), 0xFFFF);
  // At this size the screen image is the frame buffer itself, so coordinates are not doubled.
  EXPECT_EQ(surface->GetScreenImage()->kind, CRasterImage::kFrameBuffer);
}

class SaveTest : public SurfaceTest {
 protected:
  void SetUp() override {
    // The process id keeps test processes running at the same time out of each other's folder.
    root = std::filesystem::temp_directory_path() / ("kolva-surface-" + std::to_string(getpid()));
    std::filesystem::create_directories(root);
    ASSERT_TRUE(PlatformSetDeviceRoot(root.c_str()));
  }
  void TearDown() override {
    // This override hides the base version, so it has to call it for the surface and the frame
    // buffer override to be released.
    SurfaceTest::TearDown();
    std::filesystem::remove_all(root);
  }
  std::vector<uint8_t> Read(const char* name) {
    std::ifstream in(root / name, std::ios::binary);
    return std::vector<uint8_t>(std::istreambuf_iterator<char>(in), {});
  }
  static uint32_t U32(const std::vector<uint8_t>& b, size_t at) {
    // Little-endian. The top byte is cast first because shifting a value of 128 or more by 24
    // would overflow a signed int.
    return b[at] | (b[at + 1] << 8) | (b[at + 2] << 16) | ((uint32_t)b[at + 3] << 24);
  }
  std::filesystem::path root;
};

TEST_F(SaveTest, ScreenBecomesA24BitBmp) {
  Open(240, 320);
  fb[0] = 0xF800;
  ASSERT_EQ(surface->SaveScreen(u"\\shot.bmp"), 1);
  std::vector<uint8_t> bmp = Read("shot.bmp");
  // The headers take 14 + 40 = 54 bytes, and 320 rows of 240 * 3 = 720 bytes make 230400.
  ASSERT_EQ(bmp.size(), 54u + 230400u);
  EXPECT_EQ(bmp[0], 'B');
  EXPECT_EQ(bmp[1], 'M');
  EXPECT_EQ(U32(bmp, 2), 54u + 230400u);
  EXPECT_EQ(U32(bmp, 10), 54u);
  EXPECT_EQ(U32(bmp, 14), 40u);
  // A positive height means that rows are stored from the bottom up.
  EXPECT_EQ(U32(bmp, 22), 320u);
  // The top-left pixel is the first of the last row on disk.
  size_t top = 54 + 319 * 720;
  // Bytes run blue, green, red, so red is the third.
  EXPECT_EQ(bmp[top + 2], 248);
  EXPECT_EQ(bmp[top + 1], 0);
}

TEST_F(SaveTest, RowsArePaddedToFourBytes) {
  Open(240, 320);
  ImagePtr image = MakeImage(5, 3, 3, RGB(10, 20, 30));
  image->SetPixel(4, 0, RGB(1, 2, 3));
  ASSERT_EQ(surface->SaveImage(image.get(), u"\\odd.bmp"), 1);
  std::vector<uint8_t> bmp = Read("odd.bmp");
  // Five pixels take 15 bytes, rounded up to 16 per row.
  ASSERT_EQ(bmp.size(), 54u + 16u * 3u);
  EXPECT_EQ(U32(bmp, 2), bmp.size());
  EXPECT_EQ(U32(bmp, 34), 48u);
  // Top row (last on disk): pixel 4 then one byte of padding.
  const uint8_t* row = &bmp[54 + 2 * 16];
  EXPECT_EQ(row[12], 3);
  EXPECT_EQ(row[13], 2);
  EXPECT_EQ(row[14], 1);
  EXPECT_EQ(row[15], 0);
  EXPECT_EQ(surface->SaveImage(image.get(), u"\\no\\such\\folder\\x.bmp"), 0);
}

TEST_F(SurfaceTest, NothingIsDrawnWhileMinimisedOrInactive) {
  Open(240, 320);
  CApplication app;
  // The surface reads its suspended and active state through this global. It is cleared at the end
  // because app lives on the stack.
  g_pApplication = &app;
  ImagePtr white = MakeImage(4, 4, 3, kWhite);
  app.SetSuspended(1);
  app.SetDisplayActive(1);
  // The two refusals differ: this blit returns 1 while suspended, and the fill below returns 0
  // while the display is inactive. Neither touches the frame buffer.
  EXPECT_EQ(surface->Blit(0, 0, 3, 3, white.get(), 0, 0, 1), 1);
  app.SetSuspended(0);
  app.SetDisplayActive(0);
  EXPECT_EQ(surface->FillRectAlpha(0, 0, 3, 3, kWhite, kWhite, 100), 0);
  EXPECT_EQ(Fb(0, 0), 0);
  // The bracket still counts, but the final copy is skipped.
  surface->BeginDraw();
  EXPECT_EQ(surface->EndDraw(), 0);
  app.SetDisplayActive(1);
  // Reaching the display at once also shows that the skipped EndDraw did close its bracket.
  EXPECT_NE(surface->Blit(0, 0, 3, 3, white.get(), 0, 0, 1), 0);
  EXPECT_EQ(Fb(0, 0), 0xFFFF);
  g_pApplication = nullptr;
}

TEST_F(SurfaceTest, DrawTextTakesTheGivenLengthAndWrapsWords) {
  Open(240, 320);
  // Draws on a fresh white background and returns the top-left 80 by 70 pixels, which hold the
  // text rectangle and a margin, so two results can be compared directly. Length -2 is this
  // helper's own mark for DrawTextInRect, which takes no length.
  auto render = [&](const char16_t* text, int length) {
    surface->BeginDraw();
    surface->FillRectAlpha(0, 0, 240, 320, kWhite, kWhite, 100);
    RECT rc{10, 10, 70, 60};
    if (length == -2)
      surface->DrawTextInRect(text, rc, DT_LEFT, kBlack, 100, kWhite, 0);
    else
      surface->DrawText(text, length, rc, DT_LEFT, nullptr, kBlack, 100, kWhite, 0);
    std::vector<COLORREF> out;
    for (LONG y = 0; y < 70; ++y)
      for (LONG x = 0; x < 80; ++x) out.push_back(Back(x, y));
    surface->EndDraw();
    return out;
  };
  std::vector<COLORREF> prefix = render(u"Game over", -2);
  EXPECT_EQ(render(u"Game over and out", 9), prefix);
  // A length past the end stops at the terminator.
  EXPECT_EQ(render(u"Game over", 500), prefix);
  // Text wider than the rectangle wraps onto a second row.
  std::vector<COLORREF> wrapped = render(u"Game over and out again", -2);
  bool secondRow = false;
  // The rectangle starts at row 10, so black from row 30 down has to come from a later line of
  // text.
  for (LONG y = 30; y < 60; ++y)
    for (LONG x = 10; x < 70; ++x) secondRow |= wrapped[(size_t)y * 80 + x] == kBlack;
  EXPECT_TRUE(secondRow);
}

TEST(MeasureTextTest, MeasuresInTheGivenFont) {
  LOGFONTW lf{};
  lf.lfHeight = 12;
  lf.lfWeight = 600;
  const char16_t* face = u"Arial";
  // The structure was zeroed, so the copied name stays terminated.
  for (int i = 0; face[i]; ++i) lf.lfFaceName[i] = face[i];
  HFONT font = CreateFontIndirectW(&lf);
  LONG cx = 0, cy = 0, cx2 = 0;
  EXPECT_TRUE(CDrawSurface::MeasureText(font, u"Player", 6, &cx, &cy));
  EXPECT_GT(cx, 20);
  // A positive lfHeight asks for the cell height, hence exactly 12.
  EXPECT_EQ(cy, 12);
  EXPECT_TRUE(CDrawSurface::MeasureText(font, u"Player", 3, &cx2, &cy));
  EXPECT_LT(cx2, cx);
  DeleteObject(font);
}

}  // namespace
