// Every number label of the board screens shows its widest number whole
// with the fonts that stand in for the device's.
#include <cstring>
#include <vector>

#include "framework/ui/TextLabel.h"
#include "game/kits/BomberKit.h"
#include "game/kits/ClassicKit.h"
#include "game/kits/GameType.h"
#include "game/kits/JumperKit.h"
#include "game/screens/BomberScreen.h"
#include "game/screens/ClassicScreen.h"
#include "game/screens/JumperScreen.h"
#include "platform/gdi.h"
#include "tests/game/jumper/BoardScreenFixture.h"

namespace {

// Ink pixels of the text drawn as a label draws it: into a bitmap of its
// text rectangle's size, the rectangle's last row and column outside the
// text. With `unclipped` the bitmap has room all round and nothing is cut.
int Ink(const CTextLabel& label, const WCHAR* text, bool unclipped) {
  const RECT* r = label.GetTextRect();
  const int w = r->right - r->left + 1, h = r->bottom - r->top + 1;
  const int margin = unclipped ? 40 : 0;
  const int bw = w + 2 * margin, bh = h + 2 * margin;
  BITMAPINFO info{};
  info.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
  info.bmiHeader.biWidth = bw;
  info.bmiHeader.biHeight = bh;
  info.bmiHeader.biPlanes = 1;
  info.bmiHeader.biBitCount = 24;
  void* bits = nullptr;
  HBITMAP bitmap = CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
  HDC dc = CreateCompatibleDC(nullptr);
  HGDIOBJ oldBitmap = SelectObject(dc, bitmap);
  HGDIOBJ oldFont = SelectObject(dc, label.GetFont());
  const int stride = (bw * 3 + 3) & ~3;
  std::memset(bits, 0xFF, static_cast<size_t>(stride) * bh);
  SetTextColor(dc, RGB(0, 0, 0));
  SetBkColor(dc, RGB(255, 255, 255));
  RECT box{margin, margin, margin + w - 1, margin + h - 1};
  DrawTextW(dc, text, -1, &box, label.GetFormat() | (unclipped ? DT_NOCLIP : 0));
  int ink = 0;
  const auto* p = static_cast<const BYTE*>(bits);
  for (int y = 0; y < bh; ++y)
    for (int x = 0; x < bw; ++x) ink += p[y * stride + x * 3] != 0xFF;
  SelectObject(dc, oldFont);
  SelectObject(dc, oldBitmap);
  DeleteDC(dc);
  DeleteObject(bitmap);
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
    const int whole = Ink(*label, c.widest, true);
    EXPECT_GT(whole, 0) << c.widget;
    EXPECT_EQ(Ink(*label, c.widest, false), whole) << "label " << c.widget << " cuts its text";
  }
}

using ClassicLabels = BoardScreenTest<CClassicKit, CClassicScreen, GAME_CLASSIC>;
using BomberLabels = BoardScreenTest<CBomberKit, CBomberScreen, GAME_BOMBER>;
using JumperLabels = BoardScreenTest<CJumperKit, CJumperScreen, GAME_JUMPER>;

}  // namespace

// Arial's metric twin keeps the device's widths: the score's 23 pixels take
// three digits whole (a fourth loses its outer columns, as on the device).
TEST_F(ClassicLabels, ScoreAndBestShowTheirDigitsWhole) {
  ExpectWhole(screen_, {{306, u"888"}, {307, u"8888"}});
}

TEST_F(BomberLabels, ScoreAndBestShowFiveDigitsWhole) { ExpectWhole(screen_, {{306, u"88888"}, {307, u"88888"}}); }

TEST_F(JumperLabels, ScoreBestAndCountdownShowWhole) {
  ExpectWhole(screen_, {{306, u"88888"}, {307, u"88888"}, {311, u"88"}});
}
