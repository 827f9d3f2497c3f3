/*
 * Drives the help contents screen and the game types page with click notifications sent straight
 * to them, and reads the outcome from the slots of g_appState, the page's accessors and the audio
 * log. The game model steers both: its sound flag decides whether the contents screen plays
 * anything, its type which rules open first. PlayModel therefore has to run before the click or
 * the page construction it is meant to affect.
 */
#include <string>
#include <vector>

#include "HelpFixture.h"
#include "framework/ui/ImageWidget.h"
#include "framework/ui/ScrollView.h"
#include "framework/ui/TextLabel.h"

namespace {

using HelpContentsTest = HelpTest;

// Taking the log also empties it, so each call reports just the sounds since the previous one.
std::vector<std::string> SoundsPlayed() {
  std::vector<std::string> played;
  for (const PlatformSoundRecord& record : PlatformAudioTakeLog()) played.push_back(record.what);
  return played;
}

TEST_F(HelpContentsTest, EachButtonOpensANewPageInItsSlot) {
  CHelpContentsScreen* contents = g_appState.helpContents.Replace(new CHelpContentsScreen());
  EXPECT_TRUE(Click(contents, IDC_HELPCONTENTS_CONTROLS));
  CHelpControlsPage* first = g_appState.helpControls.Get();
  ASSERT_NE(first, nullptr);
  Click(first, IDC_HELP_DOWN);
  // Back builds a new contents screen; the page opens again from its top.
  Click(first, IDC_HELP_BACK);
  // Back has put another screen in the slot, so the pointer is fetched again before its next use.
  contents = g_appState.helpContents.Get();
  ASSERT_NE(contents, nullptr);
  Click(contents, IDC_HELPCONTENTS_CONTROLS);
  ASSERT_NE(g_appState.helpControls.Get(), nullptr);
  EXPECT_EQ(g_appState.helpControls->GetView()->GetScrollPos()->y, 0);

  Click(contents, IDC_HELPCONTENTS_RULES);
  Click(contents, IDC_HELPCONTENTS_SCORING);
  Click(contents, IDC_HELPCONTENTS_ONLINE);
  EXPECT_NE(g_appState.helpGameTypes.Get(), nullptr);
  EXPECT_NE(g_appState.helpScoring.Get(), nullptr);
  EXPECT_NE(g_appState.helpOnline.Get(), nullptr);

  EXPECT_FALSE(g_appState.mainMenu);
  Click(contents, IDC_HELP_BACK);
  EXPECT_TRUE(g_appState.mainMenu);
}

TEST_F(HelpContentsTest, SoundsOnlyWithTheSoundOption) {
  CHelpContentsScreen* contents = g_appState.helpContents.Replace(new CHelpContentsScreen());
  // Drops anything logged so far. No game model exists in this half, which must count as sound
  // off.
  PlatformAudioTakeLog();
  Send(contents, UIM_SHOWN);
  Click(contents, IDC_HELPCONTENTS_SCORING);
  EXPECT_TRUE(SoundsPlayed().empty());

  PlayModel(0, true);
  Send(contents, UIM_SHOWN);
  Click(contents, IDC_HELPCONTENTS_SCORING);
  Click(contents, 999);
  Click(contents, IDC_HELP_BACK);
  // One res:193 for UIM_SHOWN, then one res:194 for each of the three clicks, id 999 included.
  EXPECT_EQ(SoundsPlayed(), (std::vector<std::string>{"res:193", "res:194", "res:194", "res:194"}));
}

TEST_F(HelpContentsTest, BuildNumberFromTheStringTable) {
  CHelpContentsScreen contents;
  auto* build = static_cast<CTextLabel*>(contents.FindWidget(IDC_HELPCONTENTS_BUILD));
  ASSERT_NE(build, nullptr);
  EXPECT_EQ(std::u16string(build->GetText()), u"Build 029");
}

struct OpeningCase {
  bool model;
  int type;
  // The game type the page shows first; without a model it is 0, Classic.
  int opensOn;
  const char* picture;
};

// Championship (3) and tournament (4) games follow the Classic rules.
const OpeningCase kOpenings[] = {
    {false, 0, 0, "scoreboardGTClassic"}, {true, 0, 0, "scoreboardGTClassic"}, {true, 1, 1, "scoreboardGTBomber"},
    {true, 2, 2, "scoreboardGTJumper"},   {true, 3, 0, "scoreboardGTClassic"}, {true, 4, 0, "scoreboardGTClassic"},
};

TEST_F(HelpContentsTest, RulesOpenOnTheTypeOfTheGameInPlay) {
  for (const OpeningCase& c : kOpenings) {
    SCOPED_TRACE(std::to_string(c.type));
    delete GetGameModel();
    // PlayModel deletes the current model itself, so a pointer left here would be deleted twice.
    SetGameModel(nullptr);
    if (c.model) PlayModel(c.type);
    CHelpGameTypesPage page;
    EXPECT_EQ(page.GetGameType(), c.opensOn);
    auto* picture = static_cast<CImageWidget*>(page.FindWidget(IDC_HELP_TYPE_PICTURE));
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(picture->GetImage(), g_appState.menuSkin->GetImage(c.picture));
    EXPECT_TRUE(Enabled(&page, IDC_HELP_RIGHT));
  }
}

// Rows per sub-page list of each type.
const std::vector<size_t> kClassicRows = {12, 13, 0, 0};
const std::vector<size_t> kBomberRows = {14, 14, 0, 0};
const std::vector<size_t> kJumperRows = {26, 18, 12, 0};

// Empty lists are counted too, since the tables hold a zero for each sub-page a type lacks.
std::vector<size_t> RowCounts(const CHelpPage& page) {
  std::vector<size_t> counts;
  for (int list = 0; list < kHelpSubPageLists; ++list) counts.push_back(page.GetRows(list).size());
  return counts;
}

TEST_F(HelpContentsTest, SwitchingTypesKeepsEachSubPageToItsOwnRows) {
  // Starting on Jumper makes the first Next wrap to Classic, so round % 3 is the type shown.
  PlayModel(2);
  CHelpGameTypesPage page;
  Click(&page, IDC_HELP_RIGHT);
  Click(&page, IDC_HELP_DOWN);
  const std::vector<size_t>* cycle[] = {&kClassicRows, &kBomberRows, &kJumperRows};
  // Six rounds show each type twice; rows left over from an earlier visit would raise the counts.
  for (int round = 0; round < 6; ++round) {
    Click(&page, IDC_HELP_TYPE_NEXT);
    const int type = round % 3;
    SCOPED_TRACE(round);
    EXPECT_EQ(page.GetGameType(), type);
    EXPECT_EQ(RowCounts(page), *cycle[type]);
    // Back on the first sub-page, from its top.
    EXPECT_EQ(page.GetSubPage(), 0);
    EXPECT_EQ(page.GetView()->GetScrollPos()->y, 0);
    EXPECT_FALSE(Enabled(&page, IDC_HELP_LEFT));
    EXPECT_FALSE(Enabled(&page, IDC_HELP_UP));
    EXPECT_TRUE(Enabled(&page, IDC_HELP_RIGHT));
    // The first Classic sub-page is shorter than the view; those of Bomber and Jumper are more
    // than a step taller.
    EXPECT_EQ(Enabled(&page, IDC_HELP_DOWN), type != 0);
  }
  Click(&page, IDC_HELP_TYPE_NEXT);  // Classic
  // Going back from Classic wraps round to Jumper.
  Click(&page, IDC_HELP_TYPE_PREV);
  EXPECT_EQ(page.GetGameType(), 2);
  EXPECT_EQ(RowCounts(page), kJumperRows);
}

}  // namespace
