// The 81 cell tap areas and the state image, through the real dispatcher.
#include <gtest/gtest.h>

#include "WidgetFixture.h"
#include "framework/gfx/RasterImage.h"
#include "framework/ui/Delivery.h"
#include "game/kits/GameType.h"
#include "game/widgets/ClickArea.h"
#include "game/widgets/StateImage.h"

using namespace board_fixture;
using namespace widget_fixture;

namespace {

// The cell number ties everything together. An area's id is CLICK_AREA_ID_BASE plus its cell, so a
// receiver finds the cell by subtracting the base.
class ClickAreaTest : public WidgetTest {
 protected:
  // As a board screen lays them out.
  void SetUp() override {
    WidgetTest::SetUp();
    // The board geometry must be set before the loop, which asks it for the corner of each
    // 23-pixel cell.
    canvas.SetBoard(CBoardGeometry::BoardRectOf(GAME_CLASSIC), 23, 9, 9);
    for (int cell = 0; cell < 81; ++cell) {
      const POINT at = canvas.geometry.CellTopLeft(cell);
      CClickArea* area = new CClickArea(at.x, at.y, 23, 23);
      area->SetId(CLICK_AREA_ID_BASE + cell);
      area->SetCellIndex(cell);
      screen.AddWidget(1, area);
    }
  }
  // Keeps the UIM_NOTIFY entries in the order they arrived. The raw pen messages that also reach
  // the screen are left out.
  std::vector<WPARAM> Notifications() const {
    std::vector<WPARAM> out;
    for (const Sent& s : screen.log)
      if (s.message == UIM_NOTIFY) out.push_back(s.wParam);
    return out;
  }
};

struct TapCase {
  UINT message;
  bool taps;
};

class CellTap : public ClickAreaTest, public ::testing::WithParamInterface<TapCase> {};

// The cells tried are the four corners and the centre of the 9 by 9 board, where a wrong step or
// offset in the layout would show first.
TEST_P(CellTap, PenDownReportsTheCellsId) {
  for (int cell : {0, 8, 40, 72, 80}) {
    // Cleared for each cell, so exactly one notification means one for this tap.
    screen.log.clear();
    const POINT at = canvas.geometry.CellTopLeft(cell);
    // An offset of 11 is the middle of a 23-pixel cell, clear of its neighbours.
    Dispatch(GetParam().message, at.x + 11, at.y + 11);
    const std::vector<WPARAM> got = Notifications();
    if (GetParam().taps) {
      ASSERT_EQ(got.size(), 1u) << cell;
      EXPECT_EQ(got[0], NotifyParam(UIN_TAPPED, CLICK_AREA_ID_BASE + cell));
    } else {
      EXPECT_TRUE(got.empty()) << cell;
      // Not consumed: the screen sees the message itself.
      ASSERT_FALSE(screen.log.empty());
      EXPECT_EQ(screen.log.back().message, GetParam().message);
    }
  }
}

// A tap is reported on pen-down of the left or middle button. The right button is passed through,
// and so are releases and moves.
INSTANTIATE_TEST_SUITE_P(Messages, CellTap,
                         ::testing::Values(TapCase{WM_LBUTTONDOWN, true}, TapCase{WM_MBUTTONDOWN, true},
                                           TapCase{WM_RBUTTONDOWN, false}, TapCase{WM_LBUTTONUP, false},
                                           TapCase{WM_MOUSEMOVE, false}));

TEST_F(ClickAreaTest, AreasCoverTheirCellsOnly) {
  const CWidget* area = screen.FindWidget(CLICK_AREA_ID_BASE + 10);
  ASSERT_NE(area, nullptr);
  const RECT* hit = area->GetHitRect();
  const POINT at = canvas.geometry.CellTopLeft(10);
  EXPECT_EQ(hit->left, at.x);
  // The right and bottom edges are exclusive: a cell covers x to x + 22, and x + 23 already
  // belongs to the next one.
  EXPECT_EQ(hit->right, at.x + 23);
  EXPECT_EQ(hit->bottom, at.y + 23);
  EXPECT_EQ(static_cast<const CClickArea*>(area)->GetCellIndex(), 10);
  // Until SetCellIndex is called the index is -1, which cannot be mistaken for cell 0.
  CClickArea fresh(0, 0, 23, 23);
  EXPECT_EQ(fresh.GetCellIndex(), -1);
  EXPECT_TRUE(fresh.IsFocusable());
}

// OnMessage is called directly with two outputs: code, the notification to raise, and consumed,
// which stops the message. Both are reset before each call so that a value left over from the last
// one cannot pass the check.
TEST_F(ClickAreaTest, StateImageEchoesAndSwallowsPenDowns) {
  CStateImage image;
  uint16_t code = 0;
  uint32_t consumed = 0;
  image.OnMessage(&app, &screen, UIM_STATE_ECHO, 0, 0, &code, &consumed);
  EXPECT_EQ(code, UIN_STATE_ECHO);
  EXPECT_EQ(consumed, 0u);
  for (UINT m : {WM_LBUTTONDOWN, WM_RBUTTONDOWN, WM_MBUTTONDOWN}) {
    code = 0;
    consumed = 0;
    image.OnMessage(&app, &screen, m, 0, 0, &code, &consumed);
    // Swallowed silently: the pen-down is consumed, yet no notification is raised for it.
    EXPECT_EQ(code, 0);
    EXPECT_EQ(consumed, 1u) << m;
  }
  code = 0;
  consumed = 0;
  image.OnMessage(&app, &screen, WM_LBUTTONUP, 0, 0, &code, &consumed);
  EXPECT_EQ(code, 0);
  EXPECT_EQ(consumed, 0u);
}

TEST_F(ClickAreaTest, StateImageShowsThePictureOfItsState) {
  // Two pictures of 4 by 2 pixels with 3 bytes per pixel.
  std::vector<BYTE> red(4 * 3 * 2, 0), green(4 * 3 * 2, 0);
  for (size_t i = 0; i < red.size(); i += 3) {
    // The bytes run blue, green, red, so i + 2 is red and i + 1 is green. 248 and 252 have their
    // top 5 and 6 bits set, which is full strength once a colour is cut down to a 16-bit pixel.
    red[i + 2] = 248;
    green[i + 1] = 252;
  }
  CRasterImage zero(red.data(), CRasterImage::kHeap, 4, 2, 3, 1);
  CRasterImage one(green.data(), CRasterImage::kHeap, 4, 2, 3, 1);
  CStateImage image;
  EXPECT_EQ(image.GetState(), 0);
  // The arguments are edges, not sizes: 50 to 54 and 60 to 62 fit the 4 by 2 picture, and (53, 61)
  // below is its last pixel.
  image.SetRect(50, 60, 54, 62);
  EXPECT_EQ(image.GetHitRect()->right, 54);
  image.SetStateImage(0, &zero);
  image.SetStateImage(1, &one);
  EXPECT_EQ(image.Draw(canvas.Surface()), 1);
  EXPECT_EQ(canvas.At(50, 60), 'r');
  image.SetState(1);
  image.Draw(canvas.Surface());
  EXPECT_EQ(canvas.At(53, 61), 'g');
  image.SetVisible(0);
  canvas.Fill('z');
  // Draw returns 1 when it painted and 0 when the widget is hidden, and then it leaves the canvas
  // alone.
  EXPECT_EQ(image.Draw(canvas.Surface()), 0);
  EXPECT_EQ(canvas.At(50, 60), 'z');
}

}  // namespace
