#include <cstring>
#include <fstream>
#include <vector>

#include "NetrelayServer.h"
#include "netrelay/GameNames.h"
#include "netrelay/TagDictionary.h"

namespace netrelay_test {
namespace {

// Owns the array that Load puts in it, so it must not be copied: two destructors would destroy the
// same array. Destroying a null array is harmless, which covers tests where no load succeeds.
struct Table {
  SAFEARRAY* array = nullptr;
  uint8_t count = kMinTagCount;
  ~Table() { SafeArrayDestroy(array); }
  // Needs a loaded array of at least count entries. The entries are copied out while the array is
  // locked, so they stay valid after a later Load replaces it.
  std::vector<TagEntry> Entries() const {
    std::vector<TagEntry> out(count);
    void* data = nullptr;
    SafeArrayAccessData(array, &data);
    std::memcpy(out.data(), data, out.size() * sizeof(TagEntry));
    SafeArrayUnaccessData(array);
    return out;
  }
  // Returns -1 for an id that is not found, which keeps it distinct from 0, the message of an
  // unused entry.
  int Message(uint8_t id) const {
    TagEntry e;
    return CTagDictionary::Find(array, count, id, &e) ? e.message : -1;
  }
};

std::string Entry(const std::string& id, const std::string& name = "x", const std::string& extra = "") {
  return "<tag><id>" + id + "</id><tagname>" + name + "</tagname><single>no</single>" + extra + "</tag>";
}

class TagDictionaryTest : public NetrelayTest {
 protected:
  int Load(long game, Table* t, LONG* queued) {
    return CTagDictionary::Load(module_, game, &t->array, &t->count, queued);
  }

  // The install folder of a file game, named in the registry.
  fs::path InstallFolder(long game) {
    // The registry holds a device path with backslashes, while the folder is created at the
    // matching place under root_. Both must name the same folder or Load will not find the file.
    std::u16string key = std::u16string(u"\\Software\\Apps\\Tarvix ") + GameName(game);
    HKEY h = nullptr;
    EXPECT_EQ(RegCreateKeyExW(HKEY_LOCAL_MACHINE, key.c_str(), 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, &h, nullptr),
              ERROR_SUCCESS);
    const WCHAR dir[] = u"\\Program Files\\Games";
    RegSetValueExW(h, u"InstallDir", 0, REG_SZ, reinterpret_cast<const BYTE*>(dir), sizeof dir);
    RegCloseKey(h);
    fs::path folder = root_ / "Program Files" / "Games";
    fs::create_directories(folder);
    return folder;
  }

  void WriteFile(long game, const std::string& bytes) {
    // Binary mode keeps line ends and zero bytes exactly as given. The temporary stream closes at
    // the end of the statement, so the bytes are on disk before Load reads them.
    std::ofstream(InstallFolder(game) / (std::to_string(game) + ".xml"), std::ios::binary) << bytes;
  }
};

TEST_F(TagDictionaryTest, ResourceDictionaries) {
  // Two layouts are expected: 15 entries that include ids 13 and 14, or 26 entries that have 101
  // and 113 instead. The literal messages follow the same rule as the symbolic ones: with a base
  // of 2024, id 13 gives 2037 and id 113 gives 2137.
  struct {
    long game;
    int count;
    bool tournament;
  } cases[] = {{0, 15, false}, {2, 15, false}, {5, 15, false}, {4, 26, true}, {6, 26, true}};
  for (const auto& c : cases) {
    Table t;
    LONG queued = -1;
    ASSERT_EQ(Load(c.game, &t, &queued), 1) << c.game;
    EXPECT_EQ(queued, 0);
    EXPECT_EQ(t.count, c.count) << c.game;
    EXPECT_EQ(t.Message(0), NET_TAG_BASE + 0);
    EXPECT_EQ(t.Message(12), NET_TAG_BASE + 12);
    EXPECT_EQ(t.Message(101), c.tournament ? NET_TAG_BASE + 101 : -1);
    EXPECT_EQ(t.Message(113), c.tournament ? 2137 : -1);
    EXPECT_EQ(t.Message(13), c.tournament ? -1 : 2037);
    EXPECT_EQ(t.Message(14), c.tournament ? -1 : 2038);
    std::vector<TagEntry> e = t.Entries();
    EXPECT_EQ(std::u16string(e[2].tagName), u"gs");
    EXPECT_EQ(std::u16string(e[2].attr1), u"score");
    EXPECT_EQ(std::u16string(e[2].attr3), u"level");
    EXPECT_EQ(e[2].single, 1);  // "no"
    EXPECT_EQ(e[5].single, 0);  // "yes"
  }
}

TEST_F(TagDictionaryTest, FileDictionaryOfFewEntriesKeepsTheMinimumCount) {
  WriteFile(1, "<tags>" + Entry("5", "a") + Entry("6", "b") + Entry("7", "c") + "</tags>");
  Table t;
  LONG queued = -1;
  ASSERT_EQ(Load(1, &t, &queued), 1);
  EXPECT_EQ(queued, 0);
  EXPECT_EQ(t.count, 14);
  std::vector<TagEntry> e = t.Entries();
  EXPECT_EQ(e[0].id, 5);
  EXPECT_EQ(e[2].message, NET_TAG_BASE + 7);
  // Three entries were read, so 3 to 13 are filler that brings the table up to 14.
  for (int i = 3; i < 14; ++i) {
    EXPECT_EQ(e[i].id, 0);
    EXPECT_EQ(e[i].message, 0);
  }
  // The zero entries answer id 0, without a message.
  EXPECT_EQ(t.Message(0), 0);
  EXPECT_EQ(t.Message(7), NET_TAG_BASE + 7);
}

TEST_F(TagDictionaryTest, FieldsAreReadByNameAndCut) {
  WriteFile(3,
            "<tags>\r\n<tag><single>yes</single><other>9</other><id>300</id>"
            "<tagname>abcdefghijklmnop</tagname><attr2>ABCDEFGHIJKLMNOP</attr2></tag>\r\n</tags>");
  Table t;
  LONG queued = 0;
  ASSERT_EQ(Load(3, &t, &queued), 1);
  std::vector<TagEntry> e = t.Entries();
  EXPECT_EQ(e[0].id, 44);
  EXPECT_EQ(e[0].message, 2068);
  EXPECT_EQ(std::u16string(e[0].tagName), u"abcdefghijkl");
  EXPECT_EQ(std::u16string(e[0].attr2), u"ABCDEFGHIJKLM");
  EXPECT_EQ(e[0].single, 0);
}

TEST_F(TagDictionaryTest, MissingDamagedAndOversizedFiles) {
  Table t;
  LONG queued = 0;
  ASSERT_EQ(Load(4, &t, &queued), 1);
  SAFEARRAY* before = t.array;

  EXPECT_EQ(Load(1, &t, &queued), 0);  // no file yet
  EXPECT_EQ(queued, NET_ERR_TAG_FILE);

  struct {
    const char* what;
    std::string bytes;
  } bad[] = {
      {"not well-formed", "<tags><tag><id>1</id></tags>"},
      {"empty", ""},
      {"zero byte inside", std::string("<tags>") + '\0' + "</tags>"},
      {"document type", "<!DOCTYPE tags [<!ENTITY e SYSTEM \"file:///etc/passwd\">]><tags>&e;</tags>"},
      {"oversized", "<tags>" + std::string(size_t(kMaxDictionaryBytes), ' ') + "</tags>"},
  };
  for (const auto& b : bad) {
    WriteFile(1, b.bytes);
    queued = -1;
    EXPECT_EQ(Load(1, &t, &queued), 0) << b.what;
    EXPECT_EQ(queued, 0) << b.what;        // nothing queued
    EXPECT_EQ(t.array, before) << b.what;  // the previous table stays
    EXPECT_EQ(t.count, 26);
  }
}

// The count is a uint8_t, so a table of 256 entries would wrap to 0. Ids here equal their
// positions up to 255, which makes 254 the last one found.
TEST_F(TagDictionaryTest, EntriesAreCappedAtTheCountsRange) {
  std::string text = "<tags>";
  for (int i = 0; i < 300; ++i) text += Entry(std::to_string(i));
  WriteFile(3, text + "</tags>");
  Table t;
  LONG queued = 0;
  ASSERT_EQ(Load(3, &t, &queued), 1);
  EXPECT_EQ(t.count, kMaxTagCount);
  EXPECT_EQ(t.Message(254), NET_TAG_BASE + 254);
  EXPECT_EQ(t.Message(255), -1);  // entry 255 and later are not read
}

TEST_F(TagDictionaryTest, RootWithoutChildrenGivesAnEmptyTable) {
  for (const char16_t* text : {u"<tags/>", u"<tags></tags>"}) {
    SAFEARRAY* array = nullptr;
    uint8_t count = 0;
    LONG queued = -1;
    BSTR b = SysAllocString(text);
    EXPECT_EQ(CTagDictionary::LoadText(b, &array, &count, &queued), 1);
    SysFreeString(b);
    EXPECT_EQ(count, 0);
    EXPECT_FALSE(CTagDictionary::Find(array, count, 0, nullptr));
    SafeArrayDestroy(array);
  }
}

TEST_F(TagDictionaryTest, GamesOutsideTheTable) {
  Table t;
  LONG queued = 0;
  EXPECT_EQ(Load(7, &t, &queued), 0);
  EXPECT_EQ(queued, NET_ERR_TAG_FILE);
  EXPECT_EQ(Load(-1, &t, &queued), 0);
  EXPECT_EQ(t.array, nullptr);
  // A null array is answered before the null output pointer could be written to.
  EXPECT_FALSE(CTagDictionary::Find(nullptr, 14, 0, nullptr));
}

TEST_F(TagDictionaryTest, FileNames) {
  EXPECT_EQ(CTagDictionary::FileName(1), u"1.xml");  // no install folder known
  InstallFolder(3);
  // The result is the device path from the registry, not the folder under root_.
  EXPECT_EQ(CTagDictionary::FileName(3), u"\\Program Files\\Games\\3.xml");
  // A resource game maps to 100 plus its number; 0 marks a game that is read from a file.
  EXPECT_EQ(CTagDictionary::ResourceId(4), 104);
  EXPECT_EQ(CTagDictionary::ResourceId(1), 0);
}

}  // namespace
}  // namespace netrelay_test
