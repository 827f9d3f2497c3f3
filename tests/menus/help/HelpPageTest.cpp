/*
 * Checks the help pages to the pixel: sub-page heights, scroll offsets, the state of the arrow
 * buttons, and where rows of text and pictures land in the rendered image. A page is rendered as
 * it is constructed, so the game model must be set before a rules page is made. The first tests
 * use the real pages and their contents, while CFixturePage supplies chosen rows so that single
 * rendering rules can be tested. The same measures recur throughout: 14 pixels for a text row or
 * scroll step, and a column 168 wide.
 */
#include <string>
#include <vector>

#include "HelpFixture.h"
#include "framework/gfx/RasterImage.h"
#include "framework/ui/FontRegistry.h"
#include "framework/ui/ScrollView.h"
#include "platform/gdi.h"

namespace {

enum PageKind { CONTROLS, ONLINE, SCORING, RULES };

// The caller owns the page. RULES takes the default branch, so every path returns one.
CHelpPage* NewPage(PageKind kind) {
  switch (kind) {
    case CONTROLS:
      return new CHelpControlsPage();
    case ONLINE:
      return new CHelpOnlinePage();
    case SCORING:
      return new CHelpScoringPage();
    default:
      return new CHelpGameTypesPage();
  }
}

struct SubPageCase {
  PageKind kind;
  int gameType;  // of the game in play, for the rules page
  int rightClicks;
  // Text rows take 14 pixels each, plus 1 for the page: 12 Classic rows make 12 * 14 + 1 = 169.
  // The second Bomber sub-page has 14 rows too, but reaches 380 because a picture needs a taller
  // band.
  int height;
  // At 183 pixels only 2 lie below the view, less than a step, so Down is off; at 197 there are
  // 16, so it is on.
  bool downEnabled;
};

// Down starts enabled only where a page is at least one step (14 pixels)
// taller than the 181-pixel view.
const SubPageCase kSubPages[] = {
    {CONTROLS, 0, 0, 649, true}, {ONLINE, 0, 0, 547, true}, {SCORING, 0, 0, 338, true}, {RULES, 0, 0, 169, false},
    {RULES, 0, 1, 183, false},   {RULES, 1, 0, 197, true},  {RULES, 1, 1, 380, true},   {RULES, 2, 0, 365, true},
    {RULES, 2, 1, 253, true},    {RULES, 2, 2, 169, false},
};

using HelpPageTest = HelpTest;

TEST_F(HelpPageTest, SubPageHeightsAndDownAtTheStart) {
  for (const SubPageCase& c : kSubPages) {
    SCOPED_TRACE("page " + std::to_string(c.kind) + " type " + std::to_string(c.gameType) + " sub-page " +
                 std::to_string(c.rightClicks + 1));
    PlayModel(c.gameType);
    std::unique_ptr<CHelpPage> page(NewPage(c.kind));
    for (int i = 0; i < c.rightClicks; ++i) Click(page.get(), IDC_HELP_RIGHT);
    EXPECT_EQ(page->GetSubPage(), c.rightClicks);
    EXPECT_EQ(page->GetPageHeight(), c.height);
    ASSERT_NE(page->GetPageImage(), nullptr);
    EXPECT_EQ(page->GetPageImage()->GetLogicalHeight(), c.height);
    EXPECT_EQ(page->GetView()->GetScrollPos()->y, 0);
    EXPECT_EQ(Enabled(page.get(), IDC_HELP_DOWN), c.downEnabled);
    EXPECT_FALSE(Enabled(page.get(), IDC_HELP_UP));
  }
}

TEST_F(HelpPageTest, ScrollingStopsAtTheLastWholeStep) {
  PlayModel(1);
  CHelpGameTypesPage page;  // Bomber, 197 pixels: one step fits (14 <= 16)
  Click(&page, IDC_HELP_DOWN);
  EXPECT_EQ(page.GetView()->GetScrollPos()->y, 14);
  EXPECT_FALSE(Enabled(&page, IDC_HELP_DOWN));
  EXPECT_TRUE(Enabled(&page, IDC_HELP_UP));
  // Click notifies the screen directly, past the disabled button, so the page itself has to refuse
  // the step.
  Click(&page, IDC_HELP_DOWN);
  EXPECT_EQ(page.GetView()->GetScrollPos()->y, 14);
  Click(&page, IDC_HELP_UP);
  EXPECT_EQ(page.GetView()->GetScrollPos()->y, 0);
  EXPECT_FALSE(Enabled(&page, IDC_HELP_UP));
  EXPECT_TRUE(Enabled(&page, IDC_HELP_DOWN));

  // 649 pixels: the last offset is 462, the bottom 5 pixels stay out of view.
  CHelpControlsPage controls;
  int steps = 0;
  // The cap ends the loop if Down never becomes disabled.
  while (Enabled(&controls, IDC_HELP_DOWN) && steps < 100) {
    Click(&controls, IDC_HELP_DOWN);
    ++steps;
  }
  // 649 - 181 = 468 pixels lie below the view, and 468 / 14 gives 33 whole steps, ending at 33 *
  // 14 = 462.
  EXPECT_EQ(steps, 33);
  EXPECT_EQ(controls.GetView()->GetScrollPos()->y, 462);
  // The count goes on from 33, so the cap of 200 leaves ample room for the 33 steps up.
  while (Enabled(&controls, IDC_HELP_UP) && steps < 200) {
    Click(&controls, IDC_HELP_UP);
    ++steps;
  }
  EXPECT_EQ(controls.GetView()->GetScrollPos()->y, 0);
}

TEST_F(HelpPageTest, SubPageStepsSetLeftRightAndScrollBackToTheTop) {
  PlayModel(2);
  CHelpGameTypesPage page;
  EXPECT_FALSE(Enabled(&page, IDC_HELP_LEFT));
  EXPECT_TRUE(Enabled(&page, IDC_HELP_RIGHT));
  // Scrolled first, so that the offset of 0 after Right proves a reset.
  Click(&page, IDC_HELP_DOWN);
  Click(&page, IDC_HELP_RIGHT);
  EXPECT_EQ(page.GetView()->GetScrollPos()->y, 0);
  // SetImage serves as a getter here: it returns the image the view held, which must be the new
  // sub-page's.
  EXPECT_EQ(page.GetView()->SetImage(page.GetPageImage()), page.GetPageImage());
  EXPECT_TRUE(Enabled(&page, IDC_HELP_LEFT));
  EXPECT_TRUE(Enabled(&page, IDC_HELP_RIGHT));
  Click(&page, IDC_HELP_RIGHT);
  EXPECT_EQ(page.GetSubPage(), 2);
  EXPECT_FALSE(Enabled(&page, IDC_HELP_RIGHT));
  Click(&page, IDC_HELP_LEFT);
  EXPECT_EQ(page.GetSubPage(), 1);
  EXPECT_TRUE(Enabled(&page, IDC_HELP_RIGHT));
  Click(&page, IDC_HELP_LEFT);
  EXPECT_FALSE(Enabled(&page, IDC_HELP_LEFT));
}

// Width of a text row in its own font.
LONG RowWidth(const CTextRow& row) {
  HDC dc = CreateCompatibleDC(nullptr);
  HGDIOBJ old = SelectObject(dc, row.GetFont());
  const std::u16string text = row.GetWideText();
  SIZE size{};
  GetTextExtentPoint32W(dc, text.c_str(), static_cast<int>(text.size()), &size);
  // The row's font must be out of the context before the context is deleted.
  SelectObject(dc, old);
  DeleteDC(dc);
  return size.cx;
}

void ExpectRowsFit(CHelpPage& page, const std::string& name) {
  CSkin* skin = g_appState.menuSkin.Get();
  for (int list = 0; list < kHelpSubPageLists; ++list)
    for (const CTextRow& row : page.GetRows(list)) {
      SCOPED_TRACE(name + ": \"" + row.Text() + "\"");
      // A failed ASSERT leaves this function only, skipping the remaining rows; the caller goes on
      // with its next page.
      ASSERT_NE(row.GetFont(), nullptr);
      if (const std::optional<std::string> image = page.GetImageName(row.GetText())) {
        LONG w = 0, h = 0;
        ASSERT_NE(skin->GetItemPixels(image->c_str(), &w, &h), nullptr) << "a picture the skin lacks";
        EXPECT_LE(w, 168);
      } else {
        EXPECT_LE(RowWidth(row), 168);
      }
    }
}

TEST_F(HelpPageTest, EveryRowFitsTheColumnAndEveryPictureIsInTheSkin) {
  CHelpControlsPage controls;
  ExpectRowsFit(controls, "controls");
  CHelpOnlinePage online;
  ExpectRowsFit(online, "online");
  CHelpScoringPage scoring;
  ExpectRowsFit(scoring, "scoring");
  CHelpGameTypesPage rules;
  // With no game in play the page opens on Classic, so the names match the order in which Next
  // steps. The lists of all sub-pages are filled at once, and no Right clicks are needed.
  for (const char* type : {"classic", "bomber", "jumper"}) {
    ExpectRowsFit(rules, type);
    Click(&rules, IDC_HELP_TYPE_NEXT);
  }
}

// A page of rows of its own, for the rendering rules.
class CFixturePage : public CHelpPage {
 public:
  explicit CFixturePage(std::vector<std::string> rows) : m_rows(std::move(rows)) {
    AddBackground("helpBGControls");
    // Has to be called from this constructor: during the base constructor a virtual call would not
    // reach this FillText, and m_rows would not exist yet.
    ShowFirstRendering();
  }
  LRESULT OnMessage(CApplication*, UINT, WPARAM, LPARAM, BOOL*) override { return 0; }
  void FillText() override {
    static const char* const styles[] = {"HelpText"};
    // The style is registered before GetFont asks for it by name.
    RegisterStyles(styles);
    for (const std::string& text : m_rows) aRows[0].emplace_back(text.c_str(), pFonts->GetFont("HelpText"));
  }

 private:
  std::vector<std::string> m_rows;
};

bool White(const CRasterImage* image, LONG x, LONG y) { return image->GetPixel(x, y) == RGB(255, 255, 255); }

TEST_F(HelpPageTest, RowsOfTextAndPicturesTakeTheirBands) {
  // A markup the skin has no item for is drawn as text; an empty row draws
  // nothing.
  CFixturePage page({"<img src='helpUndo'>", "", "<img src = 'helpUndo'>", "button."});
  // The bands are 0-13, 14-27, 28-56 and 57-70, with one closing pixel. Only the third row, with
  // spaces round the equals sign, becomes a picture.
  EXPECT_EQ(page.GetPageHeight(), 14 + 14 + 29 + 14 + 1);
  const CRasterImage* image = page.GetPageImage();
  auto inkIn = [&](LONG top, LONG bottom) {
    for (LONG y = top; y <= bottom; ++y)
      for (LONG x = 0; x < 240; ++x)
        if (!White(image, x, y)) return true;
    return false;
  };
  EXPECT_TRUE(inkIn(0, 13));
  EXPECT_FALSE(inkIn(14, 27));
  // helpUndo, 40 x 20, centred in the column and 3 pixels into its band.
  EXPECT_FALSE(inkIn(28, 30));
  // The picture starts at x = (168 - 40) / 2 = 64, so 63 is still background.
  EXPECT_TRUE(White(image, 63, 40));
  EXPECT_FALSE(White(image, 64 + 20, 31 + 10));
  EXPECT_TRUE(inkIn(57, 70));
  for (LONG y = 0; y < image->GetLogicalHeight(); ++y)
    for (LONG x = 169; x < 240; ++x) ASSERT_TRUE(White(image, x, y)) << x << "," << y;
}

// The background is 240 x 320: wider than the column and, as the last row,
// reaching below the page. Only its part on the page is drawn.
TEST_F(HelpPageTest, APictureLargerThanThePageIsClippedToIt) {
  CFixturePage page({"<img src = 'helpContentsBG'>"});
  const CRasterImage* image = page.GetPageImage();
  // A picture's band is its height rounded up to whole 14-pixel rows, plus 1: 320 becomes 322 + 1,
  // as 20 became 28 + 1 for helpUndo. The last 1 closes the page.
  ASSERT_EQ(image->GetLogicalHeight(), 322 + 1 + 1);
  CRasterImage* picture = g_appState.menuSkin->GetImage("helpContentsBG");
  // x = (168 - 240) / 2 = -36, y = (320 mod 14) / 2 = 6.
  EXPECT_EQ(image->GetPixel(0, 6), picture->GetPixel(36, 0));
  EXPECT_EQ(image->GetPixel(100, 200), picture->GetPixel(136, 194));
  // Row 323 is the page's last and shows picture row 323 - 6 = 317; rows 318 and 319 are cut off.
  EXPECT_EQ(image->GetPixel(100, 323), picture->GetPixel(136, 317));
  EXPECT_TRUE(White(image, 100, 5));
}

}  // namespace
