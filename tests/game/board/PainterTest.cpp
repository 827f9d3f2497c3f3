// The painter functions against expected frames: a 3 by 3 board of 6-pixel
// cells with 3-pixel balls, so that every placement rule shows in a frame
// small enough to read.
#include <gtest/gtest.h>

#include <functional>

#include "BoardFixture.h"
#include "game/board/Painter.h"
#include "game/model/Ball.h"
#include "platform/random.h"

// Tables below are laid out by hand.
// clang-format off

using namespace board_fixture;

namespace {

// Each 6-pixel cell is a line of 's' along its top and left edges and 5 by 5 pixels of 'b'. The
// last line is at 12, so nothing closes the picture on its right or bottom.
std::vector<std::string> BoardPicture() {
  std::vector<std::string> rows;
  for (int y = 0; y < 18; ++y) {
    std::string row;
    for (int x = 0; x < 18; ++x) row += (x % 6 == 0 || y % 6 == 0) ? 's' : 'b';
    rows.push_back(row);
  }
  return rows;
}

// Each letter stands for one colour, and 'k' marks pixels that let the canvas show through. The
// balls are placed by the draw call, while the items with two numbers at the end carry their own
// place, such as (230, 10) for "bombHighlighted0".
std::vector<Item> SmallSkin() {
  return {
      {"GameBoard", BoardPicture()},
      {"ball00", {"krk", "rrr", "krk"}},
      {"ballSelected01", {"ggg", "gwg", "ggg"}},
      {"ballBlack", {"kxk", "xxx", "kxk"}},
      // Both frames alike, so a joker draws the same whatever rand() says.
      {"ballJumping0", {"yky", "kyk", "yky"}},
      {"ballJumping1", {"yky", "kyk", "yky"}},
      {"ballJumpingSelected0", {"ccc", "cyc", "ccc"}},
      {"ballJumpingSelected1", {"ccc", "cyc", "ccc"}},
      {"ballJumpingPreview0", {"xox", "oxo", "xox"}},
      {"ballPreview00", {"rr", "rr"}},
      {"ballPreview01", {"gg", "gg"}},
      {"ballBlackPreview", {"xx", "xx"}},
      {"bombShine0", Solid(6, 6, 'o')},
      {"bombHighlighted0", Solid(6, 6, 'p'), kKey, 230, 10},
      {"bombHighlighted1", Solid(6, 6, 'p'), kKey, 236, 10},
      {"level2", Solid(4, 2, 'c'), kKey, 100, 100},
  };
}

class PainterTest : public ::testing::Test {
 protected:
  void SetUp() override {
    canvas.Load(SmallSkin());
    // The rectangle runs 18 pixels each way from (2, 2), exactly three cells, with 20 exclusive.
    // The margin of 'z' around the board is where a stray pixel would show.
    canvas.SetBoard(RECT{2, 2, 20, 20}, 6, 3, 3);
    srand(1);
  }
  BoardCanvas canvas;
};

// '6' has no "ball06" item: the cell stays empty.
void DrawEveryPiece(CDrawSurface* s) {
  DrawBoardBackground(s);
  DrawBallAtCell(s, 0, 0, 0, false);
  DrawBallAtCell(s, 1, 0, 1, true);
  DrawBallAtCell(s, COLOUR_BLACK, 0, 2, false);
  DrawBallAtCell(s, COLOUR_JUMPING, 0, 3, false);
  // In the expected frame the offset (0, 0) puts the 2 by 2 preview two pixels right of and below
  // its cell's corner, (-1, 0) one pixel farther left, and (3, 3) just three pixels in from the
  // corner both ways, not five.
  DrawBallPreview(s, 0, 0, 4, POINT{0, 0});
  DrawBallPreview(s, 1, 0, 5, POINT{3, 3});
  DrawBallAtCell(s, 6, 0, 6, false);
  DrawBallPreview(s, COLOUR_BLACK, 0, 7, POINT{-1, 0});
  DrawBallAtCell(s, COLOUR_JUMPING, 0, 8, true);
}

// These are canvas rows, so the board starts at row 2, column 2. The ball in cell 0 starts two
// pixels in from its cell's corner, at (4, 4), and its 'k' corners come out as 'b'.
const std::vector<std::string> kEveryPiece = {
    "zzzzzzzzzzzzzzzzzzzzzz",
    "zzzzzzzzzzzzzzzzzzzzzz",
    "zzsssssssssssssssssszz",
    "zzsbbbbbsbbbbbsbbbbbzz",
    "zzsbbrbbsbgggbsbbxbbzz",
    "zzsbrrrbsbgwgbsbxxxbzz",
    "zzsbbrbbsbgggbsbbxbbzz",
    "zzsbbbbbsbbbbbsbbbbbzz",
    "zzsssssssssssssssssszz",
    "zzsbbbbbsbbbbbsbbbbbzz",
    "zzsbybybsbrrbbsbbbbbzz",
    "zzsbbybbsbrrbbsbbggbzz",
    "zzsbybybsbbbbbsbbggbzz",
    "zzsbbbbbsbbbbbsbbbbbzz",
    "zzsssssssssssssssssszz",
    "zzsbbbbbsbbbbbsbbbbbzz",
    "zzsbbbbbsxxbbbsbcccbzz",
    "zzsbbbbbsxxbbbsbcycbzz",
    "zzsbbbbbsbbbbbsbcccbzz",
    "zzsbbbbbsbbbbbsbbbbbzz",
    "zzzzzzzzzzzzzzzzzzzzzz",
    "zzzzzzzzzzzzzzzzzzzzzz",
};

struct FrameCase {
  const char* name;
  std::function<void(CDrawSurface*)> draw;
  std::vector<std::string> frame;
};

const FrameCase kFrames[] = {
    {"EveryKindOfPiece", DrawEveryPiece, kEveryPiece},
    {"ErasedCellsAndPatch",
     [](CDrawSurface* s) {
       // The pieces must be drawn first, or the erased frame would prove nothing. The patch covers
       // canvas columns 11 to 12 and rows 5 to 11: in cell 1 the top row "ggg" and the left 'g'
       // column survive, and in cell 4 the left 'r' column does.
       DrawEveryPiece(s);
       EraseCell(s, 0);
       EraseCell(s, 8);
       // A patch across cells 1 and 4, inclusive edges.
       DrawBoardPatch(s, 11, 5, 12, 11);
     },
     {
         "zzzzzzzzzzzzzzzzzzzzzz",
         "zzzzzzzzzzzzzzzzzzzzzz",
         "zzsssssssssssssssssszz",
         "zzsbbbbbsbbbbbsbbbbbzz",
         "zzsbbbbbsbgggbsbbxbbzz",
         "zzsbbbbbsbgbbbsbxxxbzz",
         "zzsbbbbbsbgbbbsbbxbbzz",
         "zzsbbbbbsbbbbbsbbbbbzz",
         "zzsssssssssssssssssszz",
         "zzsbbbbbsbbbbbsbbbbbzz",
         "zzsbybybsbrbbbsbbbbbzz",
         "zzsbbybbsbrbbbsbbggbzz",
         "zzsbybybsbbbbbsbbggbzz",
         "zzsbbbbbsbbbbbsbbbbbzz",
         "zzsssssssssssssssssszz",
         "zzsbbbbbsbbbbbsbbbbbzz",
         "zzsbbbbbsxxbbbsbbbbbzz",
         "zzsbbbbbsxxbbbsbbbbbzz",
         "zzsbbbbbsbbbbbsbbbbbzz",
         "zzsbbbbbsbbbbbsbbbbbzz",
         "zzzzzzzzzzzzzzzzzzzzzz",
         "zzzzzzzzzzzzzzzzzzzzzz",
     }},
    {"JumpFrameKeyedOnBlack",
     [](CDrawSurface* s) {
       DrawBoardBackground(s);
       // Frame 0 is the picture "ballJumpingPreview0". Its 'x' pixels drop out, so "xox" leaves
       // just the middle 'o', while the same 'x' in "ballBlack" is painted, because there 'k' is
       // the see-through letter.
       DrawJumpFrame(s, 4, 0);
       DrawJumpFrame(s, 5, 3);  // no such frame
     },
     {
         "zzzzzzzzzzzzzzzzzzzzzz",
         "zzzzzzzzzzzzzzzzzzzzzz",
         "zzsssssssssssssssssszz",
         "zzsbbbbbsbbbbbsbbbbbzz",
         "zzsbbbbbsbbbbbsbbbbbzz",
         "zzsbbbbbsbbbbbsbbbbbzz",
         "zzsbbbbbsbbbbbsbbbbbzz",
         "zzsbbbbbsbbbbbsbbbbbzz",
         "zzsssssssssssssssssszz",
         "zzsbbbbbsbbbbbsbbbbbzz",
         "zzsbbbbbsbbobbsbbbbbzz",
         "zzsbbbbbsbobobsbbbbbzz",
         "zzsbbbbbsbbobbsbbbbbzz",
         "zzsbbbbbsbbbbbsbbbbbzz",
         "zzsssssssssssssssssszz",
         "zzsbbbbbsbbbbbsbbbbbzz",
         "zzsbbbbbsbbbbbsbbbbbzz",
         "zzsbbbbbsbbbbbsbbbbbzz",
         "zzsbbbbbsbbbbbsbbbbbzz",
         "zzsbbbbbsbbbbbsbbbbbzz",
         "zzzzzzzzzzzzzzzzzzzzzz",
         "zzzzzzzzzzzzzzzzzzzzzz",
     }},
};

class PainterFrames : public PainterTest, public ::testing::WithParamInterface<FrameCase> {};

TEST_P(PainterFrames, MatchPixelByPixel) {
  GetParam().draw(canvas.Surface());
  const std::vector<std::string> frame = canvas.Frame(0, 0, 22, 22);
  EXPECT_EQ(frame, GetParam().frame) << Show(frame);
}

INSTANTIATE_TEST_SUITE_P(Frames, PainterFrames, ::testing::ValuesIn(kFrames),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(PainterTest, DrawBallAtCentresInACellSizedBox) {
  DrawBallAt(canvas.Surface(), 0, false, 50, 60, false);
  // Corner (50, 60) + (6 - 3) / 2 + 1.
  EXPECT_EQ(canvas.Frame(50, 60, 6, 6),
            (std::vector<std::string>{"zzzzzz", "zzzzzz", "zzzrzz", "zzrrrz", "zzzrzz", "zzzzzz"}));
}

// A dragged bomb is cut to the canvas at its edges, never drawn beyond it.
TEST_F(PainterTest, BombAtTheCanvasCornersIsCut) {
  // The 6-pixel picture is centred on the given point: 238 - 3 is 235, so it would reach column
  // 240. The canvas is 240 by 320, which leaves five columns and five rows of it.
  DrawBombAt(canvas.Surface(), 0, 238, 318, true, false);
  EXPECT_EQ(canvas.Frame(232, 312, 8, 8),
            (std::vector<std::string>{"zzzzzzzz", "zzzzzzzz", "zzzzzzzz", "zzzooooo", "zzzooooo", "zzzooooo",
                                      "zzzooooo", "zzzooooo"}));
  // Near the opposite corner 1 - 3 gives -2, yet the frame expects all 6 by 6 pixels starting at
  // (0, 0): here the picture is pushed in, not cut.
  DrawBombAt(canvas.Surface(), 0, 1, 1, true, false);
  EXPECT_EQ(canvas.Frame(0, 0, 7, 7),
            (std::vector<std::string>{"oooooo" "z", "oooooo" "z", "oooooo" "z", "oooooo" "z", "oooooo" "z",
                                      "oooooo" "z", "zzzzzzz"}));
  // Translucent: blended with the canvas, not the bomb's own colour.
  DrawBombAt(canvas.Surface(), 0, 120, 120, true, true);
  EXPECT_EQ(canvas.At(120, 120), '?');
  // Not shining asks for "bombDisabled0", which this skin lacks.
  DrawBombAt(canvas.Surface(), 0, 150, 150, false, false);
  EXPECT_EQ(canvas.At(150, 150), 'z');
}

TEST_F(PainterTest, BombItemsOnlyWhenWhollyOnTheCanvas) {
  DrawBombItem(canvas.Surface(), 0, BOMB_ITEM_HIGHLIGHTED);
  EXPECT_EQ(canvas.At(230, 10), 'p');
  EXPECT_EQ(canvas.At(235, 15), 'p');
  // At x 236 the picture would end at 242.
  canvas.Fill('z');
  DrawBombItem(canvas.Surface(), 1, BOMB_ITEM_HIGHLIGHTED);
  // Column 237 lies inside both the canvas and the picture, so a 'z' here shows that the item was
  // left out as a whole, unlike the dragged bomb above.
  EXPECT_EQ(canvas.At(237, 12), 'z');
  // A state without an item name draws nothing.
  DrawBombItem(canvas.Surface(), 0, 4);
  DrawBombItem(canvas.Surface(), 0, -1);
  EXPECT_EQ(canvas.At(230, 10), 'z');
}

TEST_F(PainterTest, LevelIndicatorAtItsSkinPosition) {
  DrawLevelIndicator(canvas.Surface(), 2);
  EXPECT_EQ(canvas.Frame(99, 99, 6, 4), (std::vector<std::string>{"zzzzzz", "zccccz", "zccccz", "zzzzzz"}));
  DrawLevelIndicator(canvas.Surface(), 0);  // not in the skin
}

// Without a skin or a surface nothing is drawn and nothing fails.
TEST_F(PainterTest, NothingToDrawWith) {
  const std::vector<uint16_t> before = canvas.Pixels();
  SetSkinInUse(nullptr);
  DrawEveryPiece(canvas.Surface());
  DrawBombItem(canvas.Surface(), 0, 2);
  EXPECT_EQ(canvas.Pixels(), before);
  // The skin has to be back before the null surface is tried, or its absence alone would explain
  // an unchanged canvas. Comparing with the same snapshot also needs Load to leave the canvas
  // pixels alone.
  canvas.Load(SmallSkin());
  DrawEveryPiece(nullptr);
  DrawBombAt(nullptr, 0, 10, 10, true, true);
  EXPECT_EQ(canvas.Pixels(), before);
}

}  // namespace
// clang-format on
