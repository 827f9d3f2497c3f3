// Pictures that screens show through a plain picture widget are blitted
// without a colour key, so they must carry neither a key nor pixels of the
// key colour: anything keyed there would show as magenta on the screen.
#include <gtest/gtest.h>

#include <cstdlib>

#include "framework/gfx/RasterImage.h"
#include "framework/skin/Skin.h"
#include "platform/resource.h"

namespace {

// Magenta, the key of every keyed item of the shipped skins.
bool IsKeyColour(COLORREF c) { return GetRValue(c) > 0xF0 && GetGValue(c) < 0x10 && GetBValue(c) > 0xF0; }

struct Picture {
  UINT skin;
  const char* name;
};

// The splash screen's picture and logo, the board screens' backgrounds and
// the rules page's game-type titles.
const Picture kPictures[] = {
    {204, "splash"},
    {204, "Tarvix"},
    {200, "GameBG"},
    {201, "GameBG"},
    {203, "GameBG"},
    {199, "scoreboardGTClassic"},
    {199, "scoreboardGTBomber"},
    {199, "scoreboardGTJumper"},
};

TEST(UnkeyedPicturesTest, PlainPicturesHoldNoKeyColour) {
  for (const Picture& p : kPictures) {
    CSkin skin;
    ASSERT_EQ(skin.LoadFromResource(GetModuleHandleW(nullptr), p.skin), 1) << "SKINDAT " << p.skin;
    DWORD key = 0;
    ASSERT_EQ(skin.GetItemColourKey(p.name, &key), 1) << p.name;
    // Any value above 24 bits means no key.
    EXPECT_GT(key, 0x00FFFFFFu) << p.skin << " " << p.name << " is keyed";
    CRasterImage* image = skin.GetImage(p.name);
    ASSERT_NE(image, nullptr) << p.name;
    int keyed = 0;
    for (LONG y = 0; y < image->height; ++y)
      for (LONG x = 0; x < image->width; ++x) keyed += IsKeyColour(image->GetPixel(x, y));
    EXPECT_EQ(keyed, 0) << p.skin << " " << p.name << " has pixels of the key colour";
  }
}

// Within the faint antialiasing that a rounded edge leaves at the corner.
bool Near(COLORREF a, COLORREF b) {
  return std::abs(GetRValue(a) - GetRValue(b)) <= 24 && std::abs(GetGValue(a) - GetGValue(b)) <= 24 &&
         std::abs(GetBValue(a) - GetBValue(b)) <= 24;
}

// A plain picture with rounded corners over another one: outside its
// rounding it shows the picture under it, not a light or dark square.
TEST(UnkeyedPicturesTest, RoundedPlainPicturesShowWhatLiesUnderTheirCorners) {
  struct Over {
    const char* name;
    const char* under;
  };
  const Over overs[] = {{"Tarvix", "splash"}, {"wndSplashProgressFrame", "splash"}};
  CSkin skin;
  ASSERT_EQ(skin.LoadFromResource(GetModuleHandleW(nullptr), 204), 1);
  for (const Over& o : overs) {
    CRasterImage* item = skin.GetImage(o.name);
    CRasterImage* under = skin.GetImage(o.under);
    POINT at{0, 0};
    ASSERT_TRUE(item && under && skin.GetItemPosition(o.name, &at)) << o.name;
    for (LONG cy : {LONG{0}, item->height - 1})
      for (LONG cx : {LONG{0}, item->width - 1})
        EXPECT_TRUE(Near(item->GetPixel(cx, cy), under->GetPixel(at.x + cx, at.y + cy)))
            << o.name << " corner " << cx << "," << cy;
  }
}

}  // namespace

namespace {

// A pixel of the pale label colour of the Bomber background (#F3D3B0): the
// board's frame and the bar's edge are far less blue.
bool IsLabelInk(COLORREF c) { return GetRValue(c) > 0xD0 && GetBValue(c) > 0x90; }

int LabelInk(CRasterImage* image, LONG left, LONG top, LONG right, LONG bottom) {
  int n = 0;
  for (LONG y = top; y <= bottom; ++y)
    for (LONG x = left; x <= right; ++x) n += IsLabelInk(image->GetPixel(x, y));
  return n;
}

// The "Next" label of the Bomber board stands beside the next balls, clear
// of the board's frame that ends at row 254 just above them, and of the
// Dynamite controls that the screen shows over the background.
TEST(UnkeyedPicturesTest, BomberNextLabelClearOfTheBoardFrame) {
  CSkin skin;
  ASSERT_EQ(skin.LoadFromResource(GetModuleHandleW(nullptr), 201), 1);
  CRasterImage* bg = skin.GetImage("GameBG");
  ASSERT_NE(bg, nullptr);
  EXPECT_EQ(LabelInk(bg, 150, 246, 229, 256), 0) << "label ink over the frame above the next balls";
  for (const char* control : {"bombRotate", "bombRotateHoriz"}) {
    POINT at{0, 0};
    LONG w = 0, h = 0;
    ASSERT_TRUE(skin.GetItemPosition(control, &at) && skin.GetItemPixels(control, &w, &h)) << control;
    EXPECT_EQ(LabelInk(bg, at.x, at.y, at.x + w - 1, at.y + h - 1), 0) << "label ink under " << control;
  }
  EXPECT_GT(LabelInk(bg, 123, 262, 152, 282), 20) << "the label beside the next balls, level with them";
  EXPECT_EQ(LabelInk(bg, 123, 283, 152, 288), 0) << "no label ink below the next balls";
}

// The holder's counts stand at the top right of each stack from row 277 on:
// the background carries the holder's paper there, and BarBomb, drawn over
// it from row 282, continues that paper without an edge of its own.
TEST(UnkeyedPicturesTest, BomberCountsSitOnTheHolderPaper) {
  CSkin skin;
  ASSERT_EQ(skin.LoadFromResource(GetModuleHandleW(nullptr), 201), 1);
  CRasterImage* bg = skin.GetImage("GameBG");
  CRasterImage* bar = skin.GetImage("BarBomb");
  ASSERT_TRUE(bg && bar);
  const COLORREF paper = bg->GetPixel(60, 279);
  EXPECT_GT(GetRValue(paper), 0xD0) << "pale paper behind the counts";
  int off = 0;
  for (LONG y = 278; y < 282; ++y)
    for (LONG x = 25; x <= 110; ++x) off += !Near(bg->GetPixel(x, y), paper);
  for (LONG x = 8; x <= 92; ++x) off += !Near(bar->GetPixel(x, 0), paper);
  EXPECT_EQ(off, 0) << "pixels that are not paper where the counts stand";
}

}  // namespace
