// Pictures that screens show through a plain picture widget are blitted
// without a colour key, so they must carry neither a key nor pixels of the
// key colour: anything keyed there would show as magenta on the screen.
#include <gtest/gtest.h>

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

// The splash screen's picture and logo, and the board screens' backgrounds.
const Picture kPictures[] = {
    {204, "splash"}, {204, "Tarvix"}, {200, "GameBG"}, {201, "GameBG"}, {203, "GameBG"},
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
// of the board's frame that ends at row 254 just above them.
TEST(UnkeyedPicturesTest, BomberNextLabelClearOfTheBoardFrame) {
  CSkin skin;
  ASSERT_EQ(skin.LoadFromResource(GetModuleHandleW(nullptr), 201), 1);
  CRasterImage* bg = skin.GetImage("GameBG");
  ASSERT_NE(bg, nullptr);
  EXPECT_EQ(LabelInk(bg, 150, 246, 229, 256), 0) << "label ink over the frame above the next balls";
  EXPECT_GT(LabelInk(bg, 112, 262, 150, 282), 20) << "the label beside the next balls";
}

}  // namespace
