// Every number label of the board screens shows its widest number whole
// with the fonts that stand in for the device's.
#include <vector>

#include "framework/ui/TextLabel.h"
#include "game/kits/BomberKit.h"
#include "game/kits/ClassicKit.h"
#include "game/kits/GameType.h"
#include "game/kits/JumperKit.h"
#include "game/screens/BomberScreen.h"
#include "game/screens/ClassicScreen.h"
#include "game/screens/JumperScreen.h"
#include "framework/gfx/RasterImage.h"
#include "framework/gfx/TextInImage.h"
#include "platform/gdi.h"
#include "tests/game/jumper/BoardScreenFixture.h"

namespace {

// Ink pixels of the text written as a label writes it, into its text
// rectangle of a white image. With `room` the rectangle grows by that many
// pixels on every side, which keeps the text's place but cuts nothing.
int Ink(const CTextLabel& label, const WCHAR* text, LONG room) {
  RECT r = *label.GetTextRect();
  const LONG w = r.right - r.left + 1 + 2 * room, h = r.bottom - r.top + 1 + 2 * room;
  CRasterImage image(nullptr, CRasterImage::kHeap, w, h, 3, 0);
  if (!image.AllocatePixels()) return -1;
  for (LONG y = 0; y < h; ++y)
    for (LONG x = 0; x < w; ++x) image.SetPixel(x, y, RGB(255, 255, 255));
  RECT box{0, 0, w - 1, h - 1};
  DrawTextInImage(&image, &box, text, label.GetFormat(), RGB(0, 0, 0), RGB(255, 255, 255), 100, 100,
                  label.GetFont());
  int ink = 0;
  for (LONG y = 0; y < h; ++y)
    for (LONG x = 0; x < w; ++x) ink += image.GetPixel(x, y) != RGB(255, 255, 255);
  image.FreePixels();
  return ink;
}

struct LabelCase {
  int widget;
  const WCHAR* widest;  // the widest number the label shows in play
};

void ExpectWhole(CScreen* screen, const std::vector<LabelCase>& cases) {
  for (const LabelCase& c : cases) {
    auto* label = dynamic_cast<CTextLabel*>(screen->FindWidget(c.widget));
    ASSERT_NE(label, nullptr) << c.widget;
    ASSERT_NE(label->GetFont(), nullptr) << c.widget;
    const int whole = Ink(*label, c.widest, 40);
    EXPECT_GT(whole, 0) << c.widget;
    EXPECT_EQ(Ink(*label, c.widest, 0), whole) << "label " << c.widget << " cuts its text";
  }
}

using ClassicLabels = BoardScreenTest<CClassicKit, CClassicScreen, GAME_CLASSIC>;
using BomberLabels = BoardScreenTest<CBomberKit, CBomberScreen, GAME_BOMBER>;
using JumperLabels = BoardScreenTest<CJumperKit, CJumperScreen, GAME_JUMPER>;

}  // namespace

// Arial's metric twin keeps the device's widths: the score's 23 pixels take
// three digits whole (a fourth loses its outer columns, as on the device).
TEST_F(ClassicLabels, ScoreAndBestShowTheirDigitsWhole) { ExpectWhole(screen_, {{306, u"888"}, {307, u"8888"}}); }

TEST_F(BomberLabels, ScoreAndBestShowFiveDigitsWhole) { ExpectWhole(screen_, {{306, u"88888"}, {307, u"88888"}}); }

TEST_F(JumperLabels, ScoreBestAndCountdownShowWhole) {
  ExpectWhole(screen_, {{306, u"88888"}, {307, u"88888"}, {311, u"88"}});
}
