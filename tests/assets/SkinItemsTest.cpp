// The game's own skins, loaded from the program's resources as start-up
// loads them: every item a screen, widget or painter names is there and
// decodes, and the items keep the sizes, places and colour keys the screens
// rely on.
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <map>
#include <memory>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "framework/skin/Skin.h"
#include "platform/resource.h"

namespace {

const UINT kSkinIds[] = {199, 200, 201, 203, 204, 205};

class SkinItemsTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    for (UINT id : kSkinIds) {
      auto skin = std::make_unique<CSkin>();
      skin->SetDeferDecode(1);
      loaded[id] = skin->LoadFromResource(GetModuleHandleW(nullptr), id);
      skins[id] = std::move(skin);
    }
  }
  static void TearDownTestSuite() { skins.clear(); }

  static const SkinEntry* Entry(UINT skin, const std::string& name) {
    const auto& entries = skins[skin]->GetEntries();
    auto it = entries.find(name);
    return it == entries.end() ? nullptr : &it->second;
  }

  static std::map<UINT, std::unique_ptr<CSkin>> skins;
  static std::map<UINT, int> loaded;
};

std::map<UINT, std::unique_ptr<CSkin>> SkinItemsTest::skins;
std::map<UINT, int> SkinItemsTest::loaded;

TEST_F(SkinItemsTest, EveryNameAScreenAsksForIsInItsSkinAndDecodes) {
  for (UINT id : kSkinIds) ASSERT_EQ(loaded[id], 1) << "SKINDAT " << id;
  std::ifstream list(std::string(KOLVA_FIXTURE_DIR) + "/screen_items.txt");
  ASSERT_TRUE(list) << "screen_items.txt";
  std::string line, missing;
  int checked = 0;
  while (std::getline(list, line)) {
    if (line.empty() || line[0] == '#') continue;
    std::istringstream in(line);
    UINT skin = 0;
    std::string screen, name;
    in >> skin >> screen;
    std::getline(in >> std::ws, name);
    ASSERT_TRUE(skins.count(skin)) << line;
    LONG w = 0, h = 0;
    if (!Entry(skin, name) || !skins[skin]->GetItemPixels(name.c_str(), &w, &h))
      missing += "  " + std::to_string(skin) + " " + screen + " \"" + name + "\"\n";
    ++checked;
  }
  EXPECT_GT(checked, 600);
  EXPECT_EQ(missing, "") << "items missing or not decodable:\n" << missing;
}

TEST_F(SkinItemsTest, ItemsUseTheShippedStorageTypes) {
  for (UINT id : kSkinIds)
    for (const auto& [name, e] : skins[id]->GetEntries())
      EXPECT_TRUE(e.storageType == skin::STORE_PNG_FLIPPED || e.storageType == skin::STORE_ROWS_PACKED)
          << id << " " << name << " type " << e.storageType;
}

// Items drawn with a colour key need a real one (a keyed blit of an item
// without a key draws nothing); the jump frames are drawn with black as
// their key whatever the item holds, so black must be theirs.
TEST_F(SkinItemsTest, KeyedItemsHaveARealKey) {
  struct Rule {
    UINT skin;
    const char* pattern;  // a regular expression over item names
    bool black;
  };
  const Rule rules[] = {
      {200, "ball.*|GameBoard|BarNext", false},
      {201, "ball.*|GameBoard|BarNext|BarBomb|bomb(Disabled|Highlighted|Shine)?[0-3]|level[0-2]", false},
      {203, "ball(Selected|Next|Preview)?0[0-6]|GameBoard|BarNext[3-5]|level[0-2]", false},
      {203, "ballJumping.*", true},
      {199, "optionsCommon(Plus|Minus|Sound|Animation)(Pushed|Disabled)?|optionsCommonAnimation(Step[0-9]+|Off)",
       false},
      {199, "optionsCommonSoundState(Dis)?[1-5]|scoreboardCup(Gold|Silver|Bronze)|ButtonTournInfo(Pushed)?", false},
      {199, "tournNames(DidNotParticipate|Participated)", false},
      {204, "wndSplashProgress", false},
      {205, "Keyboard", false},
  };
  for (const Rule& r : rules) {
    std::regex re(r.pattern);
    int matched = 0;
    for (const auto& [name, e] : skins[r.skin]->GetEntries()) {
      if (!std::regex_match(name, re)) continue;
      ++matched;
      if (r.black)
        EXPECT_EQ(e.colourKey, 0u) << r.skin << " " << name;
      else
        EXPECT_NE(e.colourKey, skin::kNoColourKey) << r.skin << " " << name;
    }
    EXPECT_GT(matched, 0) << r.pattern;
  }
}

TEST_F(SkinItemsTest, BallsFitTheirCellsAndBoardsTheirRectangles) {
  // A ball of at most 22 pixels slides through 23-pixel cells without a trail.
  for (UINT id : {200u, 201u, 203u})
    for (const auto& [name, e] : skins[id]->GetEntries())
      if (name.rfind("ball", 0) == 0) {
        EXPECT_LE(e.width, 22) << id << " " << name;
        EXPECT_LE(e.height, 22) << id << " " << name;
      }
  struct Board {
    UINT skin;
    LONG x, y, size;
  };
  for (const Board& b : {Board{200, 16, 50, 209}, Board{201, 16, 41, 208}, Board{203, 12, 12, 208}}) {
    const SkinEntry* e = Entry(b.skin, "GameBoard");
    ASSERT_TRUE(e) << b.skin;
    EXPECT_EQ(e->width, b.size) << b.skin;
    EXPECT_EQ(e->height, b.size) << b.skin;
    EXPECT_EQ(e->x, b.x) << b.skin;
    EXPECT_EQ(e->y, b.y) << b.skin;
  }
}

TEST_F(SkinItemsTest, PlacedItemsStayWhereTheScreensNeedThem) {
  struct Box {
    UINT skin;
    const char* pattern;
    LONG left, top, right, bottom;  // the item must lie inside, right/bottom exclusive
  };
  const Box boxes[] = {
      // start-up redraws only this area while the skins load
      {204, "wndSplashProgress(Frame)?", 50, 180, 200, 240},
      {204, "splash|Tarvix", 0, 0, 240, 320},
      // the holder draws a bomb only when it lies wholly inside the canvas
      {201, "bomb(Disabled|Highlighted|Shine)?[0-3]", 0, 0, 239, 319},
      {205, "Keyboard", 0, 0, 240, 320},
      // the volume frames are drawn with the bars at their own positions
      {199, "optionsCommonSoundState(Dis)?[0-5]", 0, 0, 166, 190},
      // the tournament download's hot spot (159,252)-(211,264) lies over Cancel
      {199, "loginCancel", 0, 0, 240, 320},
  };
  for (const Box& b : boxes) {
    std::regex re(b.pattern);
    int matched = 0;
    for (const auto& [name, e] : skins[b.skin]->GetEntries()) {
      if (!std::regex_match(name, re)) continue;
      ++matched;
      EXPECT_GE(e.x, b.left) << name;
      EXPECT_GE(e.y, b.top) << name;
      EXPECT_LE(e.x + e.width, b.right) << name;
      EXPECT_LE(e.y + e.height, b.bottom) << name;
    }
    EXPECT_GT(matched, 0) << b.pattern;
  }
  const SkinEntry* cancel = Entry(199, "loginCancel");
  ASSERT_TRUE(cancel);
  EXPECT_LE(cancel->x, 159);
  EXPECT_LE(cancel->y, 252);
  EXPECT_GE(cancel->x + cancel->width, 211);
  EXPECT_GE(cancel->y + cancel->height, 264);
  // Keys are placed relative to the keyboard and must lie on it.
  const SkinEntry* kb = Entry(205, "Keyboard");
  ASSERT_TRUE(kb);
  for (const auto& [name, e] : skins[205]->GetEntries()) {
    if (name == "Keyboard") continue;
    EXPECT_GE(e.x, 0) << name;
    EXPECT_GE(e.y, 0) << name;
    EXPECT_LE(e.x + e.width, kb->width) << name;
    EXPECT_LE(e.y + e.height, kb->height) << name;
  }
}

// The help rows: a picture of height h takes the next multiple of 14 at or
// above h, plus 1; the page heights of the shipped texts fix the bands. A
// picture drawn (h mod 14) / 2 below its band's top may end on the first row
// after its band (the page image's closing row for the last picture), no lower.
TEST_F(SkinItemsTest, HelpPicturesFitTheTextColumnAndTheirRows) {
  struct Picture {
    const char* name;
    LONG band;  // B: the row band the page heights imply
  };
  for (const Picture& p :
       {Picture{"helpUndo", 28}, Picture{"helpHint", 28}, Picture{"helpOptions", 28}, Picture{"helpHome", 28},
        Picture{"helpScoringTable", 168}, Picture{"helpBombTypes", 196}}) {
    const SkinEntry* e = Entry(199, p.name);
    ASSERT_TRUE(e) << p.name;
    EXPECT_LE(e->width, 168) << p.name;
    EXPECT_GT(e->height, p.band - 14) << p.name;
    EXPECT_LE(e->height, p.band) << p.name;
    EXPECT_LE((e->height % 14) / 2 + e->height, p.band + 2) << p.name;
  }
}

}  // namespace
