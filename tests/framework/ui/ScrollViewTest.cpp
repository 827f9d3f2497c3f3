/*
 * Checks the limits of CScrollView's scrolling with a table of single moves, then the blits it
 * makes for a narrow and a wide picture. Both use heap images from MakeImage, and the drawing is
 * read from the call log of CRecordingSurface.
 */
#include "WidgetFixture.h"
#include "framework/ui/ScrollView.h"

namespace {
TEST(ScrollViewTest, ScrollingStopsAtTheTopAndAtTheLastPosition) {
  // A 100-row image in a view whose bottom - top is 40: positions 0 to 60.
  ImagePtr page = MakeImage(180, 100, 3);
  // A step past either end is refused whole, not cut short: 6 up from 5 stays at 5. A step of 0
  // counts as moved, a negative one is refused.
  struct Case {
    LONG from;
    bool down;
    int n;
    bool moved;
    LONG to;
  } cases[] = {
      {0, false, 1, false, 0},   {0, false, 0, true, 0},     {5, false, 5, true, 0},  {5, false, 6, false, 5},
      {0, true, 60, true, 60},   {60, true, 1, false, 60},   {59, true, 1, true, 60}, {0, true, 61, false, 0},
      {10, true, -5, false, 10}, {10, false, -5, false, 10},
  };
  for (const Case& c : cases) {
    CScrollView view;
    view.SetImage(page.get());
    RECT rect{30, 60, 209, 100};
    view.SetViewRect(&rect);
    POINT at{0, c.from};
    view.SetScrollPos(&at);
    bool moved = c.down ? view.ScrollDown(c.n) : view.ScrollUp(c.n);
    EXPECT_EQ(moved, c.moved) << c.from << (c.down ? " down " : " up ") << c.n;
    EXPECT_EQ(view.GetScrollPos()->y, c.to) << c.from << (c.down ? " down " : " up ") << c.n;
  }
  CScrollView empty;
  EXPECT_EQ(empty.GetViewRect()->left, -1);
  EXPECT_EQ(empty.GetScrollPos()->y, -1);
  EXPECT_EQ(empty.GetRect()->left, -1);
  EXPECT_FALSE(empty.ScrollDown(1)) << "no image, nowhere to go";
}

TEST(ScrollViewTest, DrawsTheVisiblePartFromTheScrollPosition) {
  FrameBufferStandIn fb;
  CRecordingSurface surface;
  CScrollView view;
  RECT rect{30, 60, 209, 259};
  view.SetViewRect(&rect);
  EXPECT_EQ(view.Draw(&surface), 1) << "no image: nothing drawn";
  ImagePtr narrow = MakeImage(100, 500, 3);
  ImagePtr wide = MakeImage(300, 50, 3);
  POINT at{0, 40};
  view.SetScrollPos(&at);
  view.SetImage(narrow.get());
  view.Draw(&surface);
  // SetImage hands back the picture it replaces.
  EXPECT_EQ(view.SetImage(wide.get()), narrow.get());
  EXPECT_EQ(view.SetColourKey(0xFFFFFF), -1);
  view.Draw(&surface);
  view.SetVisible(0);
  EXPECT_EQ(view.Draw(&surface), 0);
  // The 100 columns of the narrow picture end at 30 + 100 - 1 = 129; the wide one is cut at the
  // view's right, 209. Setting the colour key turns Blit into BlitKeyed.
  EXPECT_EQ(surface.calls, (std::vector<std::string>{"Blit 30 60 129 259 100 0 40 1",
                                                     "BlitKeyed 30 60 209 109 300 0 40 16777215 1"}));
}
}  // namespace
