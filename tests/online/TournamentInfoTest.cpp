#include <memory>
#include <vector>

#include "OnlineScreenFixture.h"
#include "framework/gfx/DrawSurface.h"
#include "framework/gfx/RasterImage.h"
#include "framework/ui/Widget.h"
#include "game/app/WidgetIds.h"
#include "online/TournamentInfoScreen.h"
#include "platform/display.h"
#include "tests/support/CanvasProps.h"

namespace {

constexpr COLORREF kKey = RGB(0, 255, 0);
constexpr COLORREF kLogoColour = RGB(10, 20, 200);

struct Logo {
  explicit Logo(int w, int h) : image(nullptr, CRasterImage::kHeap, w, h, 3, 1) {
    image.AllocatePixels();
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x) image.SetPixel(x, y, kLogoColour);
  }
  ~Logo() { image.FreePixels(); }
  CRasterImage image;
};

std::vector<CTextRow> Rows(int textRows, int logoAt) {
  std::vector<CTextRow> rows;
  for (int i = 0; i < textRows; ++i) {
    if (i == logoAt) rows.emplace_back("<img src = 'Logo'>", nullptr);
    rows.emplace_back(i % 4 == 3 ? "" : "Win a prize", nullptr);
  }
  return rows;
}

struct PictureDeleter {
  void operator()(CRasterImage* p) const { DeleteDescription(p); }
};
using Picture = std::unique_ptr<CRasterImage, PictureDeleter>;

TEST(DescriptionLayoutTest, RowsAndTheLogoGiveThePictureHeight) {
  struct Case {
    const char* what;
    int textRows;
    int logoAt;        // -1: no logo row
    int logoW, logoH;  // 0: no logo picture
    int height;
  } const cases[] = {
      {"20 rows and a 52-pixel logo", 20, 5, 60, 52, 1 + 20 * 13 + 53},
      {"a 40-pixel logo takes 53", 20, 0, 60, 40, 1 + 20 * 13 + 53},
      {"a 39-pixel logo takes 40", 20, 0, 60, 39, 1 + 20 * 13 + 40},
      {"an image row without a logo takes nothing", 20, 3, 0, 0, 1 + 20 * 13},
      {"no image row", 3, -1, 60, 40, 1 + 3 * 13},
      {"a logo wider than the picture", 2, 1, 400, 30, 1 + 2 * 13 + 40},
      {"no rows", 0, -1, 0, 0, 1},
  };
  for (const Case& c : cases) {
    std::unique_ptr<Logo> logo = c.logoW ? std::make_unique<Logo>(c.logoW, c.logoH) : nullptr;
    Picture picture(LayOutDescription(Rows(c.textRows, c.logoAt), logo ? &logo->image : nullptr));
    ASSERT_NE(picture, nullptr) << c.what;
    EXPECT_EQ(picture->GetLogicalWidth(), 240) << c.what;
    EXPECT_EQ(picture->GetLogicalHeight(), c.height) << c.what;
    // Nothing is drawn in the last pixel row, and the right edge past the
    // text column shows the key colour unless a logo reaches it.
    EXPECT_EQ(picture->GetPixel(120, c.height - 1), kKey) << c.what;
    if (logo && c.logoAt >= 0) {
      const int logoTop = 13 * c.logoAt;
      EXPECT_EQ(picture->GetPixel(0, logoTop), kLogoColour) << c.what;
      const int right = c.logoW < 240 ? c.logoW - 1 : 239;
      EXPECT_EQ(picture->GetPixel(right, logoTop + c.logoH - 1), kLogoColour) << c.what;
      if (c.logoW < 240) {
        EXPECT_EQ(picture->GetPixel(c.logoW, logoTop), kKey) << c.what;
      }
    } else {
      EXPECT_EQ(picture->GetPixel(239, 0), kKey) << c.what;
    }
  }
}

class TournamentInfoTest : public OnlineScreenTest {
 protected:
  void TearDown() override {
    info.reset();
    OnlineScreenTest::TearDown();
  }
  void Press(int id) {
    BOOL handled = 0;
    info->OnMessage(nullptr, UIM_NOTIFY, NotifyParam(UIN_CLICKED, id), 0, &handled);
    EXPECT_TRUE(handled);
  }
  bool Disabled(int id) { return info->FindWidget(id)->IsDisabled(); }

  std::unique_ptr<CTournamentInfoScreen> info;
};

TEST_F(TournamentInfoTest, TheArrowsScrollInRowsAndStopAtTheEnds) {
  // 20 rows: 261 pixels against a view of 170, seven steps down.
  info = std::make_unique<CTournamentInfoScreen>(u"Spring Cup", Rows(20, -1), nullptr);
  EXPECT_TRUE(Disabled(TOURNAMENT_INFO_UP));
  EXPECT_FALSE(Disabled(TOURNAMENT_INFO_DOWN));
  int steps = 0;
  while (!Disabled(TOURNAMENT_INFO_DOWN) && steps < 20) {
    Press(TOURNAMENT_INFO_DOWN);
    ++steps;
    EXPECT_FALSE(Disabled(TOURNAMENT_INFO_UP));
  }
  EXPECT_EQ(steps, 7);
  info->Draw(surface.get());
  while (!Disabled(TOURNAMENT_INFO_UP) && steps > -20) {
    Press(TOURNAMENT_INFO_UP);
    --steps;
  }
  EXPECT_EQ(steps, 0);
}

TEST_F(TournamentInfoTest, DownIsOfferedEvenWhenTheTextFits) {
  info = std::make_unique<CTournamentInfoScreen>(u"A title longer than twenty-one", Rows(3, 1), nullptr);
  EXPECT_EQ(std::u16string(info->GetTitle()), u"A title longer than t");
  EXPECT_FALSE(Disabled(TOURNAMENT_INFO_DOWN));
  Press(TOURNAMENT_INFO_DOWN);
  EXPECT_TRUE(Disabled(TOURNAMENT_INFO_DOWN));
  info->Draw(surface.get());
}

TEST_F(TournamentInfoTest, TheScreenKeepsItsOwnLogo) {
  auto logo = std::make_unique<Logo>(300, 26);
  info = std::make_unique<CTournamentInfoScreen>(u"Cup", Rows(4, 0), &logo->image);
  logo.reset();
  info->ResetView();
  ASSERT_NE(info->GetTextPicture(), nullptr);
  EXPECT_EQ(info->GetTextPicture()->GetLogicalHeight(), 1 + 4 * 13 + 27);
  EXPECT_EQ(info->GetTextPicture()->GetPixel(239, 0), kLogoColour);
  info->Draw(surface.get());
}

TEST_F(TournamentInfoTest, TheTournamentGameOpensItsInformation) {
  StartGame(GAME_TOURNAMENT);
  Click(WIDGET_TOURNAMENT_INFO);  // none kept yet: nothing happens
  auto* kept = g_appState.tournamentInfo.Replace(new CTournamentInfoScreen(u"Cup", Rows(2, -1), nullptr));
  Click(WIDGET_TOURNAMENT_INFO);
  EXPECT_TRUE(kept->IsActive());
  g_appState.tournamentInfo.Delete();
}

}  // namespace
