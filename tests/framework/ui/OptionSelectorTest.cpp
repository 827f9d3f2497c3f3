/*
 * Checks COptionSelector by handing it stylus messages directly, without a window or a screen, and
 * by drawing it on a surface that logs the pictures blitted. Lever builds a selector with three
 * hit rectangles, and Send passes one message and gives back the notification code and the
 * consumed flag. The tests then read the selection and the last pen position from the selector
 * itself.
 */
#include <gtest/gtest.h>

#include <vector>

#include "framework/gfx/DrawSurface.h"
#include "framework/gfx/RasterImage.h"
#include "framework/ui/Messages.h"
#include "framework/ui/OptionSelector.h"
#include "tests/support/CanvasProps.h"

namespace {

// Records the pictures blitted.
class CBlitLog : public CDrawSurface {
 public:
  CBlitLog() : CDrawSurface(CanvasProps()) {}
  int Blit(LONG, LONG, LONG, LONG, CRasterImage* image, LONG, LONG, LONG) override {
    blitted.push_back(image);
    return 1;
  }
  std::vector<CRasterImage*> blitted;
};

// The Jumper lever's three positions.
COptionSelector Lever() {
  COptionSelector lever(906, 3, 85, 120, 117, 186);
  // Right and bottom are exclusive, so row 141 belongs to no option: the first ends at 140 and the
  // second starts at 142.
  const RECT hits[] = {{85, 120, 117, 141}, {85, 142, 117, 163}, {85, 164, 117, 185}};
  for (int i = 0; i < 3; ++i) {
    lever.SetOption(i, nullptr, 85, 120, 117, 186);
    lever.SetOptionHitRect(i, hits[i].left, hits[i].top, hits[i].right, hits[i].bottom);
  }
  return lever;
}

uint16_t Send(COptionSelector& s, UINT message, int x, int y, uint32_t* consumed) {
  uint16_t code = 0;
  *consumed = 0;
  s.OnMessage(nullptr, nullptr, message, 0, MAKELPARAM(x, y), &code, consumed);
  return code;
}

TEST(OptionSelectorTest, APenUpSelectsTheFirstOptionHitAndAlwaysReports) {
  struct Case {
    int x, y;
    int selection;  // after the pen-up, from selection 0
  } cases[] = {
      {100, 150, 1},
      {100, 120, 0},
      {100, 184, 2},
      // right and bottom edges lie outside
      {100, 141, 0},
      {117, 150, 0},
      {60, 150, 0},
  };
  // A new lever for each case, so that every one starts from selection 0.
  for (const Case& c : cases) {
    COptionSelector lever = Lever();
    uint32_t consumed = 0;
    EXPECT_EQ(Send(lever, WM_LBUTTONDOWN, c.x, c.y, &consumed), 0);
    EXPECT_EQ(consumed, 1u);
    // The code comes back for a miss too: (60, 150) lies left of the lever and still reports, with
    // the selection unchanged.
    EXPECT_EQ(Send(lever, WM_LBUTTONUP, c.x, c.y, &consumed), UIN_OPTION_CHANGED) << c.x << "," << c.y;
    EXPECT_EQ(lever.GetSelection(), c.selection) << c.x << "," << c.y;
    EXPECT_EQ(lever.GetLastPenPos().x, c.x);
    EXPECT_EQ(lever.GetLastPenPos().y, c.y);
  }
}

TEST(OptionSelectorTest, OptionsNeverHitLeaveTheSelectionToTheOwner) {
  COptionSelector bars(705, 6, 0, 0, 166, 190);
  // No hit rectangle is set for these options, so a pen-up can't select one of them.
  for (int i = 0; i < 6; ++i) bars.SetOption(i, nullptr, -1, -1, 0, 0);
  bars.SetSelection(4);
  uint32_t consumed = 0;
  EXPECT_EQ(Send(bars, WM_LBUTTONUP, 0, 0, &consumed), UIN_OPTION_CHANGED);
  EXPECT_EQ(bars.GetSelection(), 4);
  EXPECT_EQ(Send(bars, WM_MOUSEMOVE, 10, 10, &consumed), 0);
  EXPECT_EQ(consumed, 0u);
  // Still the 0 of the pen-up: the move to 10, 10 was neither consumed nor remembered.
  EXPECT_EQ(bars.GetLastPenPos().x, 0);
}

TEST(OptionSelectorTest, IndexesOutsideTheOptionsAreIgnored) {
  COptionSelector many(1, 9, 0, 0, 10, 10);
  EXPECT_EQ(many.GetCount(), 6);
  COptionSelector lever = Lever();
  // Covers the whole screen, so if index 3 or -1 were accepted, the pen-up at 10, 10 would hit it.
  lever.SetOptionHitRect(3, 0, 0, 240, 320);
  lever.SetOptionHitRect(-1, 0, 0, 240, 320);
  uint32_t consumed = 0;
  Send(lever, WM_LBUTTONUP, 10, 10, &consumed);
  EXPECT_EQ(lever.GetSelection(), 0);
}

TEST(OptionSelectorTest, DrawsTheSelectedPictureOfItsStateAndNothingOutOfRange) {
  CRasterImage a(nullptr, CRasterImage::kHeap, 1, 1, 3, 1), b(nullptr, CRasterImage::kHeap, 1, 1, 3, 1);
  CRasterImage dimmedB(nullptr, CRasterImage::kHeap, 1, 1, 3, 1);
  COptionSelector s(1, 2, 0, 0, 10, 10);
  s.SetOption(0, &a, 0, 0, 10, 10);
  s.SetOption(1, &b, 0, 0, 10, 10);
  s.SetDisabledImage(1, &dimmedB);
  CBlitLog surface;
  s.SetSelection(1);
  s.Draw(&surface);
  s.SetDisabled(1);
  s.Draw(&surface);
  // A selection out of range (a damaged level) reads past no array.
  for (int bad : {2, 6, -1}) {
    // 2 is just past this selector's options, 6 just past the most a selector holds, and -1 lies
    // below the first.
    s.SetSelection(bad);
    EXPECT_EQ(s.Draw(&surface), 1);
  }
  // Two entries for five draws: the three with a bad selection blitted nothing.
  EXPECT_EQ(surface.blitted, (std::vector<CRasterImage*>{&b, &dimmedB}));
}

}  // namespace
