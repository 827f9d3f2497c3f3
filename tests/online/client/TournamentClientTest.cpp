// Tournament records: the gs answers, the rows of each tag, and the logo
// fetched in chunks from the test service and rendered into its card.
#include <cstdio>
#include <fstream>
#include <jpeglib.h>

#include "OnlineFixture.h"
#include "framework/gfx/RasterImage.h"
#include "netrelay/TagIds.h"
#include "online/client/TournamentClient.h"
#include "online/client/TournamentText.h"

// Tables below are laid out by hand.
// clang-format off

namespace online_test {
namespace {

// Checks the tournament client at three levels: tag answers fed straight into it without a
// connection, the text-cutting functions called on their own, and logos fetched over a connection
// to the test service. The fed tags fill the record that nRecordIndex selects, while nLogoIndex
// moves on as a record is completed, so the logo cases set or watch both. Logo files go into the
// service's download folder first; then the id and advertising tags start a fetch, and pumping
// carries it to its end. Rows are compared as plain text through RowTexts.
std::vector<std::string> RowTexts(const std::vector<CTextRow>& rows) {
  std::vector<std::string> out;
  for (const CTextRow& r : rows) out.push_back(r.Text());
  return out;
}

using TournamentClientTest = OnlineFixture;

// Each case starts from a bLoginRejected value that makes the answer's effect visible. "2" ends
// the wait and leaves the flag as it was, here 1. "1" clears the flag but keeps waiting for a
// verify reply. "0" and an empty answer both end the wait, set the flag and show the rejection
// text.
TEST_F(TournamentClientTest, VerifyAnswers) {
  struct Case {
    std::u16string answer;
    BYTE rejectedBefore;
    int16_t expected;
    BYTE rejected;
    bool status;
  } cases[] = {
      {u"2", 1, 0, 1, false},
      {u"1", 1, REPLY_VERIFY, 0, false},
      {u"0", 0, 0, 1, true},
      {u"", 0, 0, 1, true},
  };
  for (const Case& k : cases) {
    CTournamentClient c(4, 0);
    c.nExpectedReply = REPLY_VERIFY;
    c.bLoginRejected = k.rejectedBefore;
    Feed(c, TAG_GS, k.answer);
    EXPECT_EQ(c.nExpectedReply, k.expected) << WideToNarrow(k.answer);
    EXPECT_EQ(c.bLoginRejected, k.rejected) << WideToNarrow(k.answer);
    EXPECT_EQ(std::u16string(c.szStatus) == kLoginRejectedText, k.status) << WideToNarrow(k.answer);
  }
  // The same tag means something else under another expected reply: the text is kept whole as the
  // list, or read as the placement number. nExpectedReply must therefore be set before each feed.
  CTournamentClient c(4, 0);
  c.nExpectedReply = REPLY_TOP_LIST;
  Feed(c, TAG_GS, u"1;ann;500");
  EXPECT_EQ(std::u16string(c.bsListText), u"1;ann;500");
  c.nExpectedReply = REPLY_NUMBER;
  Feed(c, TAG_GS, u"17");
  EXPECT_EQ(c.nPlacement, 17);
}

// All tags go to record 2, and the rows pile up in the order fed, repeats included. Title, id,
// played flag and player's score go to fields of their own and add no labelled row.
TEST_F(TournamentClientTest, RowsOfEachTag) {
  CTournamentClient c(4, 0);
  Feed(c, TAG_T_CNT, u"25");  // clamped to the ten records there are
  Feed(c, TAG_T_CNT, u"3");   // only the first counts
  EXPECT_EQ(c.nTournamentCount, 10);
  c.nRecordIndex = 2;
  Feed(c, TAG_T_TITLE, u"Spring Cup");
  Feed(c, TAG_T_TITLE, u"A title far longer than twenty");
  Feed(c, TAG_T_ID, u"42");
  Feed(c, TAG_T_BEGIN, u"2 days");
  // The first character picks the level and the rest is the score to win: "1500" gives Advanced
  // and 500, "0-1" gives Beginner and "highest score" for -1, and "7x" gives Expert with the rest
  // shown as it stands.
  Feed(c, TAG_T_SCORES, u"1500");
  Feed(c, TAG_T_SCORES, u"0-1");
  Feed(c, TAG_T_SCORES, u"7x");
  // The match is case-sensitive: "single" adds its row but leaves the flag at 0.
  Feed(c, TAG_T_ENTRIES, u"single");
  EXPECT_EQ(c.abSingleEntry[2], 0);
  Feed(c, TAG_T_ENTRIES, u"Single");
  EXPECT_EQ(c.abSingleEntry[2], 1);
  Feed(c, TAG_T_END, u"1 week");
  Feed(c, TAG_T_WPLAYED, u"1");
  Feed(c, TAG_P_SCORE, u"1200");
  // Both prizes exceed the 35 characters of a row and are cut after their space, which stays on
  // the first row: 34 + 1 and 10, then 21 + 1 and 20.
  const std::u16string letters34(34, u'a'), letters10(10, u'b'), letters21(21, u'c'), letters20(20, u'd');
  Feed(c, TAG_T_PRIZE, letters34 + u" " + letters10);
  Feed(c, TAG_T_PRIZE, letters21 + u" " + letters20);
  EXPECT_EQ(std::u16string(c.aszTitle[2]), u"Spring Cup");
  EXPECT_EQ(c.anTournamentId[2], 42);
  EXPECT_EQ(c.abPlayed[2], 1);
  EXPECT_EQ(std::u16string(c.aszPScore[2]), u"1200");
  const std::vector<std::string> expected = {
      "Time Left", "2 days",
      "Skill Level", "Advanced", "Score to win", "500",
      "Skill Level", "Beginner", "Score to win", "highest score",
      "Skill Level", "Expert", "Score to win", "x",
      "Entry", "single", "Entry", "Single",
      "Duration", "1 week", "",
      "Prize", WideToNarrow(letters34 + u" "), WideToNarrow(letters10),
      "Prize", WideToNarrow(letters21 + u" "), WideToNarrow(letters20),
  };
  EXPECT_EQ(RowTexts(c.avRows[2]), expected);
  EXPECT_TRUE(c.avRows[0].empty());

  // Out of the ten: the records stay within bounds.
  c.nRecordIndex = 12;
  // Index 12 is pulled back to the last record, 9, so the id is stored there and not dropped.
  Feed(c, TAG_T_ID, u"9");
  EXPECT_EQ(c.anTournamentId[9], 9);
}

// A row holds at most 35 characters, and a word longer than that is cut hard, 40 into 35 and 5.
// The last case is 3 + 32 = 35 characters and is still cut after its space, though 35 without a
// space stay whole.
TEST_F(TournamentClientTest, PlainRowsAndTheirCuts) {
  struct Case {
    std::u16string text;
    std::vector<std::u16string> rows;
  } cases[] = {
      {u"", {}},
      {u"short", {u"short"}},
      {std::u16string(40, u'x'), {std::u16string(35, u'x'), std::u16string(5, u'x')}},
      {std::u16string(35, u'y'), {std::u16string(35, u'y')}},
      {u"ab " + std::u16string(32, u'z'), {u"ab ", std::u16string(32, u'z')}},
  };
  for (const Case& k : cases) EXPECT_EQ(SplitPlainRows(k.text), k.rows) << WideToNarrow(k.text);
}

TEST_F(TournamentClientTest, WrappingBesideAndUnderTheLogo) {
  // Five pixels a character: 60 pixels beside a 120-pixel logo hold 12.
  const MeasureFn measure = [](const WCHAR*, int n) { return LONG(5 * n); };
  EXPECT_EQ(CountFittingChars(u"abcdefghijklmnop", 60, measure), 12);
  // A text that fits entirely gives one more than its length, here 3 + 1.
  EXPECT_EQ(CountFittingChars(u"abc", 60, measure), 4);
  EXPECT_EQ(CountFittingChars(u"abc", 0, measure), 0);
  // "one two three" would need 13 characters where 12 fit, so the row ends after "two ". Two rows
  // of 13 pixels make 26; the 4 left of the logo's 30 hold no further row, so the next one gets
  // the full 180 pixels, 36 characters.
  const LogoRows w = WrapBesideLogo(u"one two three four five six seven eight nine ten", 120, 30, measure);
  // Rows beside the logo until within a row of its foot, then the card's width.
  ASSERT_GE(w.rows.size(), 2u);
  EXPECT_EQ(w.rows[0], u"one two ");
  EXPECT_EQ(w.rows[1], u"three four ");
  EXPECT_EQ(w.besideHeight, 26);
  EXPECT_EQ(w.rows[2], u"five six seven eight nine ten");
  // A word too long for the room beside goes under the logo, and one too
  // long for the card is cut.
  const LogoRows wide = WrapBesideLogo(std::u16string(50, u'w'), 120, 30, measure);
  EXPECT_EQ(wide.besideHeight, 0);
  EXPECT_EQ(wide.rows, (std::vector<std::u16string>{std::u16string(36, u'w'), std::u16string(14, u'w')}));
}

// With no connection there is no logo to wait for, so the feed alone finishes the record:
// nLogoIndex goes from 1 to 2 without any pumping.
TEST_F(TournamentClientTest, WithoutATransportTheAdvertisingTextCompletesTheRecord) {
  CTournamentClient c(4, 0);
  c.nRecordIndex = 1;
  c.nLogoIndex = 1;
  Feed(c, TAG_T_ADV, u"Play now");
  EXPECT_EQ(RowTexts(c.avRows[1]), (std::vector<std::string>{"Play now", ""}));
  EXPECT_EQ(c.nLogoIndex, 2);
  EXPECT_EQ(c.apLogo[1], nullptr);
}

// ---- Logos from the service -------------------------------------------------------

// A JPEG of noise (so that it is large), padded with zero bytes after its
// end to exactly `size` when asked; readers stop at the end marker.
std::string MakeJpeg(int width, int height, size_t size = 0) {
  jpeg_compress_struct cinfo;
  jpeg_error_mgr err;
  cinfo.err = jpeg_std_error(&err);
  jpeg_create_compress(&cinfo);
  unsigned char* out = nullptr;
  unsigned long outSize = 0;
  // With a null buffer and zero size the library allocates the memory itself, and the caller has
  // to free it.
  jpeg_mem_dest(&cinfo, &out, &outSize);
  cinfo.image_width = JDIMENSION(width);
  cinfo.image_height = JDIMENSION(height);
  cinfo.input_components = 3;
  cinfo.in_color_space = JCS_RGB;
  jpeg_set_defaults(&cinfo);
  jpeg_set_quality(&cinfo, 100, TRUE);
  jpeg_start_compress(&cinfo, TRUE);
  std::vector<unsigned char> row(size_t(width) * 3);
  // A fixed seed repeats the same noise, so the encoded size does not vary from run to run.
  srand(7);
  while (cinfo.next_scanline < cinfo.image_height) {
    for (unsigned char& b : row) b = static_cast<unsigned char>(rand() & 0xff);
    JSAMPROW r = row.data();
    jpeg_write_scanlines(&cinfo, &r, 1);
  }
  jpeg_finish_compress(&cinfo);
  // The buffer pointer and length are final only after jpeg_finish_compress, and the copy must be
  // made before the free.
  std::string data(reinterpret_cast<char*>(out), outSize);
  free(out);
  jpeg_destroy_compress(&cinfo);
  if (size > data.size()) data.resize(size, '\0');
  return data;
}

class LogoTest : public TournamentClientTest {
 protected:
  void SetUp() override {
    TournamentClientTest::SetUp();
    folder_ = root_.string() + "/logos";
    std::filesystem::create_directories(folder_);
    service_.SetDownloadFolder(folder_);
  }
  void Put(int id, const std::string& data) {
    // The temporary stream closes at the end of the statement, so the file is complete before a
    // client asks for it.
    std::ofstream(folder_ + "/" + std::to_string(id) + ".jpg", std::ios::binary) << data;
  }
  bool Open(CTournamentClient& c) {
    c.SetTimeouts(60000, 60000, 0);
    return c.Connect(window_, GAME_INDEX_ONLINE, 0) == 1;
  }
  // The tags of one record, its logo fetched until the record is complete.
  void Fetch(CTournamentClient& c, int id, const std::u16string& adv) {
    // The id goes in before the advertising text, because that text starts the fetch and the id
    // names the file. A failed ASSERT here leaves only Fetch, not the calling test.
    const int before = c.nLogoIndex;
    Feed(c, TAG_T_ID, NarrowToWide(std::to_string(id)));
    Feed(c, TAG_T_ADV, adv);
    ASSERT_TRUE(PumpUntil(c, [&] { return c.nLogoIndex == before + 1; }));
  }
  // The offsets of the logo chunks asked for, in order.
  std::vector<std::string> Asked() const {
    std::vector<std::string> out;
    for (const scoreservice::Request& r : service_.Requests()) {
      if (r.tag == 45) out.push_back(r.inner.substr(r.inner.find("98,")));
    }
    return out;
  }
  std::string folder_;
};

TEST_F(LogoTest, ChunksAreJoinedAndTheCardRendered) {
  const std::string jpeg = MakeJpeg(80, 60);
  // Padding can only lengthen the data, so the 20480 case needs a picture smaller than that.
  ASSERT_LT(jpeg.size(), 20480u);
  // A chunk shorter than 10240 bytes ends the logo: 25000 is 10240 + 10240 + 4520. At exactly
  // 20480 the second chunk is full, so a third request is needed to find the end. At 33000 a
  // fourth is made, but the logo is then given up.
  struct Case {
    const char* what;
    size_t size;
    std::vector<std::string> asked;
    bool logo;
  } cases[] = {
      {"three chunks", 25000, {"98,logos/1.jpg,0,10240", "98,logos/1.jpg,10240,10240", "98,logos/1.jpg,20480,10240"}, true},
      {"an exact multiple", 20480,
       {"98,logos/2.jpg,0,10240", "98,logos/2.jpg,10240,10240", "98,logos/2.jpg,20480,10240"}, true},
      {"oversize", 33000,
       {"98,logos/3.jpg,0,10240", "98,logos/3.jpg,10240,10240", "98,logos/3.jpg,20480,10240",
        "98,logos/3.jpg,30720,10240"},
       false},
      {"damaged", 0, {"98,logos/4.jpg,0,10240"}, false},
      {"missing", 0, {"98,logos/5.jpg,0,10240"}, false},
  };
  CTournamentClient c(4, 0);
  ASSERT_TRUE(Open(c));
  int id = 1;
  for (const Case& k : cases) {
    // Logo 4 is not a JPEG, and logo 5 is never written.
    if (id == 4) Put(id, std::string(5000, 'j'));
    else if (id != 5) Put(id, MakeJpeg(80, 60, k.size));
    const size_t before = Asked().size();
    c.nRecordIndex = c.nLogoIndex;
    const int r = c.nRecordIndex;
    Fetch(c, id, u"Win a prize in the spring tournament of the year");
    std::vector<std::string> asked = Asked();
    asked.erase(asked.begin(), asked.begin() + long(before));
    EXPECT_EQ(asked, k.asked) << k.what;
    if (k.logo) {
      ASSERT_NE(c.apLogo[r], nullptr) << k.what;
      EXPECT_EQ(c.apLogo[r]->width, 180);
      EXPECT_GE(c.apLogo[r]->height, 60 + 13);
      EXPECT_EQ(c.avRows[r].back().Text(), kLogoMarkerRow);
      EXPECT_FALSE(c.avLogoRows[r].empty());
      // The logo at the top right, the card's green to its left.
      EXPECT_EQ(c.apLogo[r]->GetPixel(0, 0), COLORREF(65280)) << k.what;
    } else {
      EXPECT_EQ(c.apLogo[r], nullptr) << k.what;
      // Without a logo the text falls back to plain rows: "Win a prize in the spring " is 26
      // characters, and "tournament" would make 36.
      EXPECT_EQ(RowTexts(c.avRows[r]),
                (std::vector<std::string>{"Win a prize in the spring ", "tournament of the year", ""}))
          << k.what;
    }
    ++id;
  }
  // Failed logos move the index on too, so one bad file does not hold up the records after it.
  EXPECT_EQ(c.nLogoIndex, 5);
}

TEST_F(LogoTest, LaterChunksAskForTheLogosOwnTournament) {
  Put(1, MakeJpeg(80, 60, 25000));
  CTournamentClient c(4, 0);
  ASSERT_TRUE(Open(c));
  const size_t before = Asked().size();
  Feed(c, TAG_T_ID, u"1");
  Feed(c, TAG_T_ADV, u"x");
  // The record index moves on to another tournament while the logo comes.
  c.nRecordIndex = 1;
  c.anTournamentId[1] = 2;
  ASSERT_TRUE(PumpUntil(c, [&] { return c.nLogoIndex == 1; }));
  std::vector<std::string> asked = Asked();
  asked.erase(asked.begin(), asked.begin() + long(before));
  EXPECT_EQ(asked, (std::vector<std::string>{"98,logos/1.jpg,0,10240", "98,logos/1.jpg,10240,10240",
                                             "98,logos/1.jpg,20480,10240"}));
  EXPECT_NE(c.apLogo[0], nullptr);
}

TEST_F(LogoTest, ANewClientStartsItsLogoAtTheFirstChunk) {
  Put(1, MakeJpeg(80, 60, 25000));
  {
    CTournamentClient first(4, 0);
    ASSERT_TRUE(Open(first));
    Feed(first, TAG_T_ID, u"1");
    Feed(first, TAG_T_ADV, u"x");
    // One chunk taken, then the client goes with its screen.
    ASSERT_TRUE(PumpUntilMessage(first, NET_DOWNLOAD));
  }
  CTournamentClient second(4, 0);
  ASSERT_TRUE(Open(second));
  const size_t before = Asked().size();
  Fetch(second, 1, u"y");
  std::vector<std::string> asked = Asked();
  ASSERT_GT(asked.size(), before);
  EXPECT_EQ(asked[before], "98,logos/1.jpg,0,10240");
  EXPECT_NE(second.apLogo[0], nullptr);
}

}  // namespace
}  // namespace online_test
// clang-format on
