// The tournament screen without a network: the client's records are filled
// by hand and the screen gets the events a download brings.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "framework/ui/Delivery.h"
#include "framework/ui/MessageScreen.h"
#include "framework/ui/TextLabel.h"
#include "framework/ui/Messages.h"
#include "game/app/AppState.h"
#include "game/kits/GameType.h"
#include "game/kits/TournamentKit.h"
#include "game/model/GameModel.h"
#include "game/settings/SettingsLayout.h"
#include "menus/MenuScreens.h"
#include "netrelay/NetMessages.h"
#include "online/EntryRecords.h"
#include "online/OnlineScreens.h"
#include "online/TournamentScreen.h"
#include "online/client/TournamentClient.h"
#include "platform/device.h"
#include "platform/strings.h"

namespace {

using namespace settings;

// Drives a real tournament screen by calling its OnMessage directly, with the download played by
// hand. A test writes a record into the client's arrays at the current index, then sends the reply
// and record messages that let the screen move on, and reads back the index, the buttons, the
// refusal box or the game that was started. The screen lives in g_appState, so tests that replace
// it must fetch the screen and client pointers again. The last group also compares the ten entry
// slots in the settings file before and after a download.
struct Tournament {
  int id;
  bool single;
  bool played;
  const WCHAR* playedText;
};

// Borrows both pointers: the screen belongs to g_appState.tournamentList and the client is reached
// through the screen. After a Replace the old values must not be used, so the tests reassign both
// together.
class TournamentScreenTest : public ::testing::Test {
 protected:
  void SetUp() override {
    RegisterMenuScreens();
    RegisterOnlineScreens();
    // Process id and test name are both in the path, so test processes running side by side do not
    // share a settings file.
    root_ =
        std::filesystem::temp_directory_path() / ("kolva-tournaments-" + std::to_string(::getpid()) + "-" +
                                                  ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::remove_all(root_);
    std::filesystem::create_directories(root_ / "Kolva");
    ASSERT_TRUE(PlatformSetDeviceRoot(root_.c_str()));
    g_appState.settingsFile.SetFolder(u"\\Kolva");
    g_appState.ReplaceKit(new CTournamentKit());
    screen_ = g_appState.tournamentList.Replace(new CTournamentScreen());
    client_ = screen_->GetClient();
  }
  // The model is deleted here because a join leaves one behind. Setting it to null afterwards
  // keeps the next test from finding a dangling pointer, and deleting null is harmless where no
  // game was started.
  void TearDown() override {
    g_appState.tournamentList.Delete();
    g_appState.gameScreen.Delete();
    g_appState.mainMenu.Delete();
    delete GetGameModel();
    SetGameModel(nullptr);
    g_appState.ReplaceKit(nullptr);
    std::filesystem::remove_all(root_);
  }

  // Returns the handled flag, which stays 0 unless the screen sets it.
  BOOL Send(UINT message, WPARAM wParam = 0, LPARAM lParam = 0) {
    BOOL handled = 0;
    screen_->OnMessage(nullptr, message, wParam, lParam, &handled);
    return handled;
  }
  void Click(int id) { Send(UIM_NOTIFY, NotifyParam(UIN_CLICKED, id)); }
  // The widget is dereferenced unchecked, so the id must exist on the screen. TOURNAMENT_VIEW can
  // be absent and is therefore tested through FindWidget itself.
  bool Disabled(int id) { return screen_->FindWidget(id)->IsDisabled() != 0; }

  // The reply to the current request: its record as the client fills it.
  void Fill(const Tournament& t) {
    // The record goes wherever the screen's index stands now, so a second Fill before the screen
    // has moved on would overwrite the first.
    const int r = client_->nRecordIndex;
    client_->anTournamentId[r] = t.id;
    client_->abSingleEntry[r] = t.single;
    client_->abPlayed[r] = t.played;
    const std::u16string title = u"Cup " + NarrowToWide(std::to_string(t.id));
    // copy writes no terminating zero, so the title relies on the array being zero behind it. The
    // played text below does the same.
    title.copy(client_->aszTitle[r], title.size());
    if (t.playedText) std::u16string(t.playedText).copy(client_->aszPScore[r], std::u16string(t.playedText).size());
  }
  // The whole list downloaded: count, then each reply with its record.
  void Download(const std::vector<Tournament>& list) {
    // UIM_SHOWN begins the download, and the count has to be in place before the first pair of
    // events, since the screen uses it to tell the last record. For an empty list the loop sends
    // nothing, and the caller sends one pair itself.
    Send(UIM_SHOWN);
    client_->nTournamentCount = static_cast<int>(list.size());
    for (const Tournament& t : list) {
      Fill(t);
      Send(NET_REPLY_DONE);
      Send(GM_TOURNAMENT_RECORD);
    }
  }

  std::filesystem::path root_;
  CTournamentScreen* screen_ = nullptr;
  CTournamentClient* client_ = nullptr;
};

// Both passes run on the same screen, so the second also shows that UIM_SHOWN starts a finished
// list afresh: IsListComplete must be false again before any event arrives.
TEST_F(TournamentScreenTest, TheNextTournamentWaitsForTheReplyAndTheRecordInEitherOrder) {
  struct Case {
    bool recordFirst;
  } cases[] = {{false}, {true}};
  for (const Case& c : cases) {
    Send(UIM_SHOWN);
    EXPECT_FALSE(screen_->IsListComplete());
    client_->nTournamentCount = 3;
    for (int r = 0; r < 3; ++r) {
      Fill({10 + r, false, false, nullptr});
      Send(c.recordFirst ? GM_TOURNAMENT_RECORD : NET_REPLY_DONE);
      EXPECT_EQ(client_->nRecordIndex, r) << "one event alone moves nothing on";
      EXPECT_FALSE(screen_->IsListComplete());
      Send(c.recordFirst ? NET_REPLY_DONE : GM_TOURNAMENT_RECORD);
      // With a count of 3, the pair for r = 0 moves the index to 1 and the pair for r = 1 to 2.
      // The pair for r = 2 completes the list and returns the index to 0, the first record.
      EXPECT_EQ(client_->nRecordIndex, r < 2 ? r + 1 : 0);
    }
    EXPECT_TRUE(screen_->IsListComplete());
    EXPECT_EQ(client_->anTournamentId[1], 11);
  }
}

// A finished list stands on record 0, so Left is disabled for all three counts. Right needs a
// second record, and an empty list also disables Down and has no View widget.
TEST_F(TournamentScreenTest, ButtonsOnceTheListIsComplete) {
  struct Case {
    int count;
    bool right, up, down;  // disabled
    bool view;
  } cases[] = {
      {3, false, true, false, true},
      {1, true, true, false, true},
      {0, true, true, true, false},
  };
  for (const Case& c : cases) {
    // A new screen for each case keeps the previous list's records and button states out of this
    // one.
    screen_ = g_appState.tournamentList.Replace(new CTournamentScreen());
    client_ = screen_->GetClient();
    std::vector<Tournament> list;
    for (int i = 0; i < c.count; ++i) list.push_back({20 + i, false, false, nullptr});
    Download(list);
    if (c.count == 0) {
      // No t_cnt or a count of 0: done once the first request's events are in.
      Send(NET_REPLY_DONE);
      Send(GM_TOURNAMENT_RECORD);
    }
    ASSERT_TRUE(screen_->IsListComplete()) << c.count;
    EXPECT_TRUE(Disabled(TOURNAMENT_LEFT)) << c.count;
    EXPECT_EQ(Disabled(TOURNAMENT_RIGHT), c.right) << c.count;
    EXPECT_EQ(Disabled(TOURNAMENT_UP), c.up) << c.count;
    EXPECT_EQ(Disabled(TOURNAMENT_DOWN), c.down) << c.count;
    EXPECT_EQ(screen_->FindWidget(TOURNAMENT_VIEW) != nullptr, c.view) << c.count;
    EXPECT_TRUE(Disabled(TOURNAMENT_CANCEL_SPOT)) << c.count;
  }
}

// The steps build on one another: from index 0 the clicks lead to 1, 2, 1 and 0, so reordering the
// rows changes what they expect.
TEST_F(TournamentScreenTest, PagingStopsAtBothEnds) {
  Download({{1, false, false, nullptr}, {2, false, false, nullptr}, {3, false, false, nullptr}});
  struct Step {
    int button;
    int index;
    bool left, right;  // disabled
  } steps[] = {
      {TOURNAMENT_RIGHT, 1, false, false},
      {TOURNAMENT_RIGHT, 2, false, true},
      {TOURNAMENT_LEFT, 1, false, false},
      {TOURNAMENT_LEFT, 0, true, false},
  };
  for (const Step& s : steps) {
    Click(s.button);
    EXPECT_EQ(client_->nRecordIndex, s.index);
    EXPECT_EQ(Disabled(TOURNAMENT_LEFT), s.left) << s.index;
    EXPECT_EQ(Disabled(TOURNAMENT_RIGHT), s.right) << s.index;
    EXPECT_TRUE(Disabled(TOURNAMENT_UP));
  }
}

// Neither flag refuses alone. A played tournament of several entries may be joined again, and so
// may a single entry not yet played.
TEST_F(TournamentScreenTest, JoinStartsTheGameUnlessAPlayedSingleEntryIsRefused) {
  struct Case {
    bool single, played;
    bool refused;
  } cases[] = {{false, false, false}, {true, false, false}, {false, true, false}, {true, true, true}};
  for (const Case& c : cases) {
    // A game screen left by the previous case would make the GetScreen check below pass or fail
    // for the wrong reason.
    g_appState.gameScreen.Delete();
    screen_ = g_appState.tournamentList.Replace(new CTournamentScreen());
    client_ = screen_->GetClient();
    // Tournament 5 comes first and 77 is joined after paging right, so the id check proves that
    // the current record is used. The played text is present in all four cases, which shows that
    // the flags decide and not the text.
    Download({{5, false, false, nullptr}, {77, c.single, c.played, u"1250_2005-03-07 18:42"}});
    Click(TOURNAMENT_RIGHT);
    Click(TOURNAMENT_JOIN);
    EXPECT_EQ(screen_->GetRefusal() != nullptr, c.refused) << c.single << c.played;
    EXPECT_EQ(g_appState.gameScreen.GetScreen() != nullptr, !c.refused) << c.single << c.played;
    if (c.refused) {
      const std::string text = WideToNarrow(screen_->GetRefusal()->GetLabel()->GetText());
      EXPECT_NE(text.find("already played on\r\nMar 07 2005 at 18:42 score: 1250"), std::string::npos) << text;
      // Its OK comes back to the list, which deletes the box.
      CMessageScreen* box = screen_->GetRefusal();
      // The notification carries the box in lParam to say whose button was clicked. After this
      // call the local pointer is stale and must not be used.
      Send(UIM_NOTIFY, NotifyParam(UIN_CLICKED, CMessageScreen::kFirstButtonId), reinterpret_cast<LPARAM>(box));
      EXPECT_EQ(screen_->GetRefusal(), nullptr);
      continue;
    }
    CGameModel* model = GetGameModel();
    ASSERT_NE(model, nullptr);
    EXPECT_EQ(model->GetGameType(), GAME_TOURNAMENT);
    EXPECT_EQ(model->GetTournamentId(), 77);
    EXPECT_EQ(std::u16string(model->GetTournamentName()), u"Cup 77");
    EXPECT_EQ(g_appState.pSkinInUse, g_appState.classicSkin.Get());
  }
}

// The score is what precedes the underscore, cut to seven characters: 123456789 gives 1234567.
// Seconds are dropped, a month without a name such as 13 is shown as its number, and missing parts
// leave their separators standing, so a bare 1250 still yields the blanks, "at" and colon.
TEST(PlayedRecordTest, FormatsTheServicesPlayedText) {
  struct Case {
    const WCHAR* played;
    const char* shown;
  } cases[] = {
      {u"1250_2005-03-07 18:42", "Mar 07 2005 at 18:42 score: 1250"},
      {u"90_2006-12-31 07:05:59", "Dec 31 2006 at 07:05 score: 90"},
      {u"1250_2005-13-07 18:42", "13 07 2005 at 18:42 score: 1250"},
      {u"123456789_2005-03-0777 18:42", "Mar 0777 2005 at 18:42 score: 1234567"},
      {u"1250", "   at : score: 1250"},
      {u"", "   at : score: "},
  };
  for (const Case& c : cases) {
    WCHAR out[64] = {};
    FormatPlayedRecord(c.played, out, 64);
    EXPECT_EQ(WideToNarrow(out), c.shown) << WideToNarrow(c.played);
  }
  // A size of 8 leaves room for seven characters and the terminating zero, so the text is cut
  // after "Mar 07 ".
  WCHAR small[8] = {};
  FormatPlayedRecord(u"1250_2005-03-07 18:42", small, 8);
  EXPECT_EQ(WideToNarrow(small), "Mar 07 ");
}

// The settings file's ten slots against the client's records.
class EntryRecordSyncTest : public TournamentScreenTest {
 protected:
  struct Slot {
    int id;
    int played;
    int score;
  };
  void Store(const std::vector<Slot>& slots) {
    // The third field is the weekday, left at 0. One time serves all slots because the checks
    // compare id, played flag and score.
    const SYSTEMTIME t{2026, 5, 0, 4, 10, 30, 0, 0};
    for (int k = 0; k < SETTINGS_ENTRY_RECORDS; ++k) {
      // Slots beyond the given list are written as zeros, so nothing from an earlier case survives
      // in the file.
      const Slot s = k < static_cast<int>(slots.size()) ? slots[k] : Slot{0, 0, 0};
      g_appState.settingsFile.SaveEntryRecord(k, -1, 0, nullptr, 0);  // a fresh slot first
      g_appState.settingsFile.SaveEntryRecord(k, s.id, s.played, &t, s.score);
    }
  }
  std::vector<Slot> Stored() {
    // Called for its reloading alone; the result is ignored. Without it the image could show
    // memory that never reached the file.
    g_appState.settingsFile.FindEntryRecord(0, nullptr, nullptr);  // reload from the file
    const BYTE* image = g_appState.settingsFile.Image();
    std::vector<Slot> slots;
    for (int k = 0; k < SETTINGS_ENTRY_RECORDS; ++k) {
      const int at = kEntryRecords + k * kEntryRecordSize;
      Slot s{};
      // Fields are copied out bytewise because their offsets in the image need not be aligned for
      // an int. The played flag is a single byte.
      std::memcpy(&s.id, image + at + kEntryId, 4);
      s.played = image[at + kEntryPlayed];
      std::memcpy(&s.score, image + at + kEntryScore, 4);
      slots.push_back(s);
    }
    return slots;
  }
};

// Slots follow the tournament's id and not its position. With 7 in slot 0 and a list of 3 and 7,
// slot 0 becomes 3 with no play, and the 900 points move with 7 to slot 1.
TEST_F(EntryRecordSyncTest, EachTournamentKeepsItsOwnPlay) {
  struct Case {
    const char* name;
    std::vector<Slot> before;
    std::vector<Tournament> list;
    std::vector<Slot> after;  // the first slots; the rest are empty
  } cases[] = {
      {"a played tournament stays played", {{7, 1, 900}}, {{7, true, true, nullptr}}, {{7, 1, 900}}},
      {"a new tournament ahead moves a played one down",
       {{7, 1, 900}},
       {{3, true, false, nullptr}, {7, true, true, nullptr}},
       {{3, 0, 0}, {7, 1, 900}}},
      {"a played one moves up past an ended one",
       {{5, 1, 100}, {7, 1, 900}},
       {{7, true, true, nullptr}},
       {{7, 1, 900}}},
      {"a new tournament in a played slot starts unplayed",
       {{5, 1, 100}},
       {{8, true, false, nullptr}},
       {{8, 0, 0}}},
      {"tournaments of several entries take no slot",
       {{7, 1, 900}},
       {{2, false, false, nullptr}, {7, true, true, nullptr}, {4, false, false, nullptr}},
       {{7, 1, 900}}},
      {"an empty list clears every slot", {{7, 1, 900}, {5, 1, 100}}, {}, {}},
  };
  for (const Case& c : cases) {
    Store(c.before);
    screen_ = g_appState.tournamentList.Replace(new CTournamentScreen());
    client_ = screen_->GetClient();
    // The downloaded records carry no score here, so an expected 900 can come from nowhere but the
    // slots stored before.
    Download(c.list);
    if (c.list.empty()) {
      Send(NET_REPLY_DONE);
      Send(GM_TOURNAMENT_RECORD);
    }
    ASSERT_TRUE(screen_->IsListComplete()) << c.name;
    const std::vector<Slot> stored = Stored();
    // All ten slots are compared, so a leftover shows too: when 7 moves up over the ended 5, its
    // former slot 1 must be empty.
    for (int k = 0; k < SETTINGS_ENTRY_RECORDS; ++k) {
      const Slot want = k < static_cast<int>(c.after.size()) ? c.after[k] : Slot{0, 0, 0};
      EXPECT_EQ(stored[k].id, want.id) << c.name << ", slot " << k;
      EXPECT_EQ(stored[k].played, want.played) << c.name << ", slot " << k;
      EXPECT_EQ(stored[k].score, want.score) << c.name << ", slot " << k;
    }
  }
}

}  // namespace
