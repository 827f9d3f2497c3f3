/*
 * Checks the settings file down to its bytes: where each field lies, what the readers give without
 * a file, and how damaged, old or unwritable files are treated. The tests save through
 * CSettingsFile and read the raw bytes back, or write raw bytes and read them through the class.
 * The image takes 808 bytes and is followed by a four-byte count and a sealed password of that
 * length, so a file without a password has 812. Options also pass through the current kit and game
 * model, which the fixture installs as globals.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "game/kits/ClassicKit.h"
#include "game/model/GameModel.h"
#include "game/settings/SettingsFile.h"
#include "platform/device.h"
#include "platform/memory.h"
#include "platform/protect.h"
#include "platform/registry.h"

namespace {

namespace fs = std::filesystem;

// Gives each test its own device folder, an unwritten settings file, and a kit and model made
// current. The kit is a member and the model belongs to the fixture, so both global pointers are
// cleared in TearDown before the objects go.
class SettingsFileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    root_ = fs::temp_directory_path() / ("kolva-settings-" + std::to_string(::getpid()) + "-" +
                                         ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(root_);
    fs::create_directories(root_ / "Program Files" / "Kolva");
    ASSERT_TRUE(PlatformSetDeviceRoot(root_.c_str()));
    file_.SetFolder(u"\\Program Files\\Kolva");
    SetCurrentKit(&kit_);
    model_ = new CGameModel();
    SetGameModel(model_);
  }
  void TearDown() override {
    SetGameModel(nullptr);
    delete model_;
    SetCurrentKit(nullptr);
    fs::remove_all(root_);
  }

  // The host path of the same file that CSettingsFile reaches through its device folder, so tests
  // can look behind its back.
  fs::path IniPath() const { return root_ / "Program Files" / "Kolva" / "kolva.ini"; }

  // A missing file gives an empty vector, so a test should check the size before reading at an
  // offset.
  std::vector<unsigned char> Disk() const {
    std::ifstream in(IniPath(), std::ios::binary);
    return std::vector<unsigned char>(std::istreambuf_iterator<char>(in), {});
  }

  void WriteDisk(const std::vector<unsigned char>& bytes) const {
    std::ofstream out(IniPath(), std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
  }

  // Copies the bytes instead of casting the pointer, so any offset may be read without regard to
  // alignment. The vector must hold at least four bytes from there on.
  static int32_t At32(const std::vector<unsigned char>& b, size_t at) {
    int32_t v;
    std::memcpy(&v, &b[at], 4);
    return v;
  }

  fs::path root_;
  CSettingsFile file_;
  CClassicKit kit_;
  CGameModel* model_ = nullptr;
};

TEST_F(SettingsFileTest, DefaultsWrittenAsTheExactImage) {
  ASSERT_EQ(file_.CountGamePlayed(4), 1);  // a type without a block writes the defaults unchanged
  const auto disk = Disk();
  ASSERT_EQ(disk.size(), 812u);  // the image and an empty password record
  struct Field {
    size_t offset;
    int size;
    int32_t value;
  };
  // Every non-zero default; all other bytes are zero.
  const Field nonZero[] = {{1, 1, 1}, {2, 1, 1}, {36, 1, 1}, {72, 1, 1}, {804, 1, 1}};
  std::vector<unsigned char> expected(812, 0);
  for (const auto& f : nonZero) expected[f.offset] = BYTE(f.value);
  // Ten entry records of 28 bytes begin at 524 and end at 804, just before the last non-zero
  // default. Each starts with four 0xFF bytes, which read as -1, so an unused record does not
  // match id 0.
  for (int i = 0; i < 10; ++i) std::memset(&expected[524 + 28 * i], 0xFF, 4);
  EXPECT_EQ(disk, expected);
}

TEST_F(SettingsFileTest, WithoutAFileReadersGiveTheirDocumentedResults) {
  EXPECT_EQ(file_.IsMusicAllowed(), 1);
  EXPECT_EQ(file_.IsLogoShown(), 1);
  EXPECT_EQ(file_.ReadBestScore(0, 0), 0);
  EXPECT_EQ(file_.ReadGamesPlayed(1), 0);
  EXPECT_EQ(file_.ReadRememberLogin(), 0);
  EXPECT_EQ(file_.ReadSavedName(), u"");
  EXPECT_EQ(file_.ReadSavedPassword(), u"");
  // Loading returns 0 when there is no file, which is different from the readers' defaults above.
  EXPECT_EQ(file_.LoadCommonOptions(), 0);
  EXPECT_EQ(file_.LoadModeOptions(0), 0);
  // Reading must not create the file; only a save does.
  EXPECT_FALSE(fs::exists(IniPath()));
}

TEST_F(SettingsFileTest, AFreshDeviceStartsWithTheDefaultOptions) {
  // Starts from a level other than the default, so the 0 below proves that the defaults were
  // applied although the load returned 0.
  kit_.SetLevel(2);
  ASSERT_EQ(file_.LoadModeOptions(0), 0);
  ASSERT_EQ(file_.LoadCommonOptions(), 0);
  EXPECT_TRUE(model_->IsShowNextBalls());
  EXPECT_FALSE(model_->IsShowNextPositions());
  EXPECT_TRUE(model_->IsAnimationOn());
  EXPECT_FALSE(model_->IsSoundOn());
  EXPECT_EQ(kit_.GetLevel(), 0);
}

TEST_F(SettingsFileTest, FieldsLandAtTheirOffsets) {
  // The values all differ, so a score written to the wrong level or block would show up below.
  model_->SetBestScore(0, 111);
  model_->SetBestScore(1, 222);
  model_->SetBestScore(2, 333);
  model_->SetChampionshipBest(2, 77);
  model_->SetScore(55);
  kit_.SetLevel(1);
  ASSERT_EQ(file_.SaveBestScores(1), 1);  // Bomber block
  ASSERT_EQ(file_.SaveBestScores(3), 1);  // championship
  ASSERT_EQ(file_.SaveLastScore(2), 1);   // Jumper, kit level 1
  ASSERT_EQ(file_.CountGamePlayed(0), 1);
  ASSERT_EQ(file_.SaveLevel(1, 2), 1);
  ASSERT_EQ(file_.SaveShowNextPositions(0, 1), 1);
  ASSERT_EQ(file_.SaveRememberLogin(1), 1);
  ASSERT_EQ(file_.SaveName(u"Ann"), 1);
  const auto d = Disk();
  // Bomber's three best scores lie four bytes apart by level, at 44, 48 and 52.
  EXPECT_EQ(At32(d, 44), 111);
  EXPECT_EQ(At32(d, 48), 222);
  EXPECT_EQ(At32(d, 52), 333);
  EXPECT_EQ(At32(d, 116), 77);
  // The last score is filed under the kit's current level, 1 here, which is why it is read back
  // with level 1 below.
  EXPECT_EQ(At32(d, 28), 55);
  EXPECT_EQ(At32(d, 92), 1);
  EXPECT_EQ(At32(d, 40), 2);
  EXPECT_EQ(d[73], 1);
  EXPECT_EQ(d[120], 1);
  // Names are stored as two-byte characters: A at 122, n at 124 and 126, and the terminator at
  // 128.
  EXPECT_EQ(d[122], 'A');
  EXPECT_EQ(d[124], 'n');
  EXPECT_EQ(d[128], 0);

  EXPECT_EQ(file_.ReadBestScore(1, 1), 222);
  EXPECT_EQ(file_.ReadBestScore(3, 2), 77);
  EXPECT_EQ(file_.ReadLastScore(2, 1), 55);
  EXPECT_EQ(file_.ReadGamesPlayed(0), 1);
  // -1 means that there is no such field: type 4 has no block, levels run from 0 to 2, and the
  // championship keeps neither a last score nor a count of games.
  EXPECT_EQ(file_.ReadBestScore(4, 0), -1);
  EXPECT_EQ(file_.ReadBestScore(1, 3), -1);
  EXPECT_EQ(file_.ReadBestScore(1, -1), -1);
  EXPECT_EQ(file_.ReadLastScore(3, 0), -1);
  EXPECT_EQ(file_.ReadGamesPlayed(3), -1);
}

TEST_F(SettingsFileTest, ModeOptionsGoToTheModelAndKit) {
  file_.SaveLevel(1, 2);
  file_.SaveShowNextBalls(1, 0);
  file_.SaveShowNextPositions(1, 1);
  ASSERT_EQ(file_.LoadModeOptions(1), 1);
  EXPECT_EQ(kit_.GetLevel(), 2);
  EXPECT_FALSE(model_->IsShowNextBalls());
  EXPECT_TRUE(model_->IsShowNextPositions());
  // Puts the kit back to 0 after Bomber's level 2; loading type 3 succeeds but must not bring that
  // 2 back.
  kit_.SetLevel(0);
  EXPECT_EQ(file_.LoadModeOptions(3), 1);
  EXPECT_EQ(kit_.GetLevel(), 0);
}

TEST_F(SettingsFileTest, NamesKeepTheirTerminator) {
  const std::u16string longName(150, u'x');
  file_.SaveName(longName.c_str());
  // The field holds 100 characters, one of them the terminator, so 99 of the 150 remain. That is
  // 200 bytes from 122 up to 322, where the old password field begins.
  EXPECT_EQ(file_.ReadSavedName(), std::u16string(99, u'x'));
}

TEST_F(SettingsFileTest, PasswordIsNeverStoredInClear) {
  ASSERT_EQ(file_.SavePassword(u"hunter2"), 1);
  const auto d = Disk();
  const std::string raw(d.begin(), d.end());
  const std::u16string pw = u"hunter2";
  // Looks for the password both as two-byte characters, 14 bytes here, and as plain single bytes.
  EXPECT_EQ(raw.find(std::string(reinterpret_cast<const char*>(pw.data()), pw.size() * 2)), std::string::npos);
  EXPECT_EQ(raw.find("hunter2"), std::string::npos);
  // The old clear field, 200 bytes from 322, stays zero; the sealed password follows the count at
  // 808.
  for (size_t i = 322; i < 522; ++i) ASSERT_EQ(d[i], 0) << i;
  EXPECT_GT(At32(d, 808), 0);
  EXPECT_EQ(file_.ReadSavedPassword(), u"hunter2");

  // Another settings object, as after a restart.
  CSettingsFile again;
  again.SetFolder(u"\\Program Files\\Kolva");
  EXPECT_EQ(again.ReadSavedPassword(), u"hunter2");
}

TEST_F(SettingsFileTest, OldClearPasswordIsReadAndProtectedOnFirstLoad) {
  // The older layout stops at 808 bytes, without a count, and holds the password as clear text at
  // 322. The zero bytes after it serve as its terminator.
  std::vector<unsigned char> old(808, 0);
  old[1] = 1;
  const std::u16string pw = u"oldpw";
  std::memcpy(&old[322], pw.data(), pw.size() * 2);
  WriteDisk(old);

  // Reading alone rewrites the file: the clear field is wiped and a sealed copy is added, which
  // makes it longer than 812 bytes. The second read then has only that copy to go by.
  EXPECT_EQ(file_.ReadSavedPassword(), u"oldpw");
  const auto d = Disk();
  ASSERT_GT(d.size(), 812u);
  for (size_t i = 322; i < 522; ++i) ASSERT_EQ(d[i], 0) << i;
  EXPECT_EQ(file_.ReadSavedPassword(), u"oldpw");
}

TEST_F(SettingsFileTest, DamagedFilesLoadSafelyAndAreRepairedOnTheNextWrite) {
  struct Case {
    const char* name;
    std::vector<unsigned char> bytes;
  };
  std::vector<unsigned char> badLevels(812, 0);
  const int32_t huge = 0x7FFFFFFF, negative = -5;
  // 76 is Classic's level and 40 is Bomber's, one block of 36 bytes earlier.
  std::memcpy(&badLevels[76], &huge, 4);
  std::memcpy(&badLevels[40], &negative, 4);
  // Counts and scores no game can produce.
  for (size_t at : {92u, 80u, 100u, 44u, 112u, 524u + 24u}) std::memcpy(&badLevels[at], &negative, 4);
  std::vector<unsigned char> hugeCount(812, 0);
  // Added to 812 in 32 bits this count wraps round to 796, so a length check by such a sum would
  // accept it for a file of 812 bytes.
  const uint32_t count = 0xFFFFFFF0u;
  std::memcpy(&hugeCount[808], &count, 4);
  std::vector<unsigned char> cutBlob(812, 0);
  const uint32_t forty = 40;
  std::memcpy(&cutBlob[808], &forty, 4);
  // The count promises 40 bytes of password but only 18 are left after 812.
  cutBlob.resize(830);
  const Case cases[] = {
      {"short", std::vector<unsigned char>(100, 0)},
      {"levels, counts and scores out of range", badLevels},
      {"huge password count", hugeCount},
      {"password blob cut short", cutBlob},
      {"empty", {}},
  };
  for (const auto& c : cases) {
    WriteDisk(c.bytes);
    CSettingsFile f;
    f.SetFolder(u"\\Program Files\\Kolva");
    // The load succeeds even for the empty file, since a file is there; bad values are replaced,
    // not reported as a failure.
    EXPECT_EQ(f.LoadModeOptions(0), 1) << c.name;
    EXPECT_GE(kit_.GetLevel(), 0) << c.name;
    EXPECT_LE(kit_.GetLevel(), 2) << c.name;
    EXPECT_EQ(f.ReadSavedPassword(), u"") << c.name;
    EXPECT_GE(f.ReadGamesPlayed(0), 0) << c.name;
    EXPECT_GE(f.ReadBestScore(0, 0), 0) << c.name;
    EXPECT_GE(f.ReadLastScore(0, 1), 0) << c.name;
    EXPECT_GE(f.ReadBestScore(1, 0), 0) << c.name;
    EXPECT_GE(f.ReadBestScore(3, 1), 0) << c.name;
    int score = 0;
    // The zeroed records have id 0, so this finds the first one, whose score at 524 + 24 was set
    // to -5. The time may be null when it is not wanted.
    f.FindEntryRecord(0, nullptr, &score);
    EXPECT_GE(score, 0) << c.name;
    // Saving an unrelated setting writes the whole image again, which drops the broken password
    // part and stores the corrected levels.
    ASSERT_EQ(f.SaveRememberLogin(0), 1) << c.name;
    const auto d = Disk();
    ASSERT_EQ(d.size(), 812u) << c.name;
    EXPECT_LE(At32(d, 76), 2) << c.name;
    EXPECT_GE(At32(d, 40), 0) << c.name;
  }
}

// A sound sealed blob one byte over the cap is still not read.
TEST_F(SettingsFileTest, PasswordBlobOverTheCapIsIgnored) {
  auto seal = [](std::vector<BYTE> plain) {
    DATA_BLOB in{DWORD(plain.size()), plain.data()}, out{};
    EXPECT_TRUE(CryptProtectData(&in, nullptr, nullptr, nullptr, nullptr, 0, &out));
    std::vector<BYTE> blob(out.pbData, out.pbData + out.cbData);
    // CryptProtectData allocates its output, and the caller has to free it with LocalFree.
    LocalFree(out.pbData);
    return blob;
  };
  // Sealing adds a fixed number of bytes, measured here with a two-byte text, so 4097 minus that
  // number gives a blob of exactly 4097. The assertion below confirms it.
  const size_t overhead = seal({'a', 0}).size() - 2;
  const std::vector<BYTE> blob = seal(std::vector<BYTE>(4097 - overhead, 'a'));
  ASSERT_EQ(blob.size(), 4097u);
  std::vector<unsigned char> bytes(808, 0);
  const uint32_t count = 4097;
  bytes.resize(812);
  std::memcpy(&bytes[808], &count, 4);
  // The count matches the blob and the blob is genuine, so only its length can make the reader
  // refuse it.
  bytes.insert(bytes.end(), blob.begin(), blob.end());
  WriteDisk(bytes);
  CSettingsFile f;
  f.SetFolder(u"\\Program Files\\Kolva");
  EXPECT_EQ(f.ReadSavedPassword(), u"");
}

TEST_F(SettingsFileTest, EntryRecords) {
  SYSTEMTIME t{2026, 12, 6, 19, 3, 4, 5, 6}, got{};
  int score = 0;
  // The arguments are the slot, the tournament id, whether it was played, the time and the score.
  ASSERT_EQ(file_.SaveEntryRecord(5, 4242, 1, &t, 900), 1);
  EXPECT_EQ(file_.FindEntryRecord(4242, &got, &score), 1);
  EXPECT_EQ(score, 900);
  EXPECT_EQ(got.wYear, 2026);
  EXPECT_EQ(got.wMilliseconds, 6);

  // Played 0 over a played record of the same id keeps the play.
  SYSTEMTIME other{2030, 1, 1, 1, 1, 1, 1, 1};
  file_.SaveEntryRecord(5, 4242, 0, &other, 1);
  EXPECT_EQ(file_.FindEntryRecord(4242, &got, &score), 1);
  EXPECT_EQ(score, 900);
  EXPECT_EQ(got.wYear, 2026);
  // Another tournament taking the slot does not inherit it.
  file_.SaveEntryRecord(5, 4343, 0, &other, 1);
  // Find returns 0 both for a record that is not marked as played and for an id that is no longer
  // there; 4242 went when its slot was taken.
  EXPECT_EQ(file_.FindEntryRecord(4343, &got, &score), 0);
  EXPECT_EQ(file_.FindEntryRecord(4242, &got, &score), 0);

  // Update finds the sixth record by its id.
  file_.UpdateEntryRecord(4343, 1, &other, 12);
  EXPECT_EQ(file_.FindEntryRecord(4343, &got, &score), 1);
  EXPECT_EQ(score, 12);
  const auto d = Disk();
  // Slot 5 starts at 524 + 5 * 28 = 664 and its score is the last four bytes of the record, at
  // 688.
  EXPECT_EQ(At32(d, 524 + 5 * 28 + 24), 12);
  EXPECT_EQ(file_.FindEntryRecord(9999, &got, &score), 0);
  // Slots run from 0 to 9, so slot 10 is refused.
  EXPECT_EQ(file_.SaveEntryRecord(10, 1, 1, &t, 1), 0);
}

TEST_F(SettingsFileTest, WriteLeavesNoTemporaryFileBehind) {
  file_.SaveRememberLogin(1);
  // The second save has to replace an existing file, which the first did not.
  file_.SaveRememberLogin(0);
  int files = 0;
  for (const auto& e : fs::directory_iterator(root_ / "Program Files" / "Kolva")) {
    (void)e;
    ++files;
  }
  EXPECT_EQ(files, 1);
}

TEST_F(SettingsFileTest, CountOfGamesStopsAtItsLargestValue) {
  std::vector<unsigned char> full(812, 0);
  const int32_t most = INT32_MAX;
  // One more game would overflow the count to a negative number, which a later load treats as
  // damage. The save still reports success.
  std::memcpy(&full[92], &most, 4);
  WriteDisk(full);
  ASSERT_EQ(file_.ReadGamesPlayed(0), INT32_MAX);
  ASSERT_EQ(file_.CountGamePlayed(0), 1);
  EXPECT_EQ(At32(Disk(), 92), INT32_MAX);
}

// What stands where the file should be: each save fails, says which file
// and why on standard error, and leaves what was there untouched.
TEST_F(SettingsFileTest, FailedSavesAreToldAndKeepTheOldFile) {
  const std::string ini = IniPath().string();
  struct Case {
    const char* what;
    void (*make)(const std::string&);
    const char* reason;
  } cases[] = {
      {"folder", [](const std::string& p) { fs::create_directory(p); }, "a folder is in its place"},
      {"read-only file",
       [](const std::string& p) {
         std::ofstream(p) << "old scores";
         fs::permissions(p, fs::perms::owner_read);
       },
       "the file is read-only"},
      {"fifo", [](const std::string& p) { mkfifo(p.c_str(), 0600); }, "not a plain file"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Clears away the folder, file or fifo of the case before, since each case needs the path to
    // itself.
    fs::remove_all(ini);
    c.make(ini);
    // Remembered so that the check after the saves can tell whether the folder, file or fifo was
    // replaced. Opening a fifo with nobody at the other end would block, so the type has to be
    // looked at before any open.
    const auto before = fs::status(ini).type();
    CSettingsFile f;
    f.SetFolder(u"\\Program Files\\Kolva");
    testing::internal::CaptureStderr();
    // The load comes first and may print a message of its own, which is why the checks below look
    // only for the words about saving.
    f.LoadCommonOptions();
    EXPECT_EQ(f.SaveLevel(0, 2), 0);
    EXPECT_EQ(f.CountGamePlayed(0), 0);
    const std::string err = testing::internal::GetCapturedStderr();
    EXPECT_NE(err.find("cannot save the settings file " + ini + ": "), std::string::npos) << err;
    EXPECT_NE(err.find(c.reason), std::string::npos) << err;
    // Two failures alike in a row are told once.
    EXPECT_EQ(err.find("cannot save", err.find("cannot save") + 1), std::string::npos) << err;
    EXPECT_EQ(fs::status(ini).type(), before);
    if (before == fs::file_type::regular) {
      fs::permissions(ini, fs::perms::owner_all);
      std::ifstream in(ini);
      std::string text;
      std::getline(in, text);
      EXPECT_EQ(text, "old scores");
    }
    // The new content goes through a file with this suffix, and a failed save must not leave it
    // behind.
    EXPECT_FALSE(fs::exists(ini + ".new"));
  }
}

TEST_F(SettingsFileTest, UnreadableFileIsToldButAMissingOneIsNot) {
  testing::internal::CaptureStderr();
  // Both loads return 0, so only the message tells a first start without a file from a file that
  // cannot be read.
  EXPECT_EQ(file_.LoadCommonOptions(), 0);
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
  fs::create_directory(IniPath());
  testing::internal::CaptureStderr();
  EXPECT_EQ(file_.LoadCommonOptions(), 0);
  EXPECT_EQ(file_.IsMusicAllowed(), 1);
  const std::string err = testing::internal::GetCapturedStderr();
  EXPECT_NE(err.find("cannot read the settings file " + IniPath().string() + ": a folder is in its place"),
            std::string::npos)
      << err;
}

}  // namespace
