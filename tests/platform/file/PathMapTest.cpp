/*
 * Maps device paths to host paths below a temporary root, checks which paths are refused, and runs
 * searches and deletes over links. The fixture sets the device root to base_/device and keeps
 * base_/outside next to it, so a path that escapes has a real target to inspect. Some tests call
 * the mapper directly and others go through the file calls, which have to refuse the same paths.
 * Results are then checked on the host with std::filesystem, independently of the code under test.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <map>

#include "platform/device.h"
#include "platform/file.h"
#include "platform/strings.h"

namespace fs = std::filesystem;

namespace {

class PathMapTest : public ::testing::Test {
 protected:
  void SetUp() override {
    char tmpl[] = "/tmp/kolva-dev-XXXXXX";
    base_ = mkdtemp(tmpl);
    // The root lies one level below the temporary folder, so removing base_ also clears what the
    // tests put beside the root, such as outside and device2.
    root_ = base_ + "/device";
    // The folder does not exist yet at this point. DefaultRootFollowsTheEnvironment checks that
    // setting a root creates it together with its parents.
    ASSERT_TRUE(PlatformSetDeviceRoot(root_.c_str()));
    fs::create_directories(root_ + "/Program Files/Kolva/Res");
    std::ofstream(root_ + "/Program Files/Kolva/kolva.ini") << "x";
    fs::create_directories(base_ + "/outside");
  }
  void TearDown() override { fs::remove_all(base_); }
  // A folder of plain, hidden and linked entries: links out of the root,
  // to a folder inside it and to nothing.
  void MakeLinks() {
    fs::create_directories(root_ + "/D/Sub");
    std::ofstream(root_ + "/D/plain.txt") << "p";
    std::ofstream(root_ + "/D/.hidden") << "h";
    std::ofstream(base_ + "/outside/o.txt") << "o";
    fs::create_symlink(base_ + "/outside/o.txt", root_ + "/D/out");
    fs::create_symlink(root_ + "/D/Sub", root_ + "/D/sublink");
    fs::create_symlink(root_ + "/D/nothing", root_ + "/D/dangling");
  }
  std::string base_, root_;
};

// Both slashes separate names, and empty or "." parts drop out: "/program files//kolva/./res"
// leaves three names, each of which takes the spelling found on the host. A missing name, such as
// Nope, does not make the mapping fail.
TEST_F(PathMapTest, MapsBelowTheRoot) {
  struct Case {
    const char16_t* device;
    const char* host;  // below the root
  } cases[] = {
      {u"\\Program Files\\Kolva\\kolva.ini", "/Program Files/Kolva/kolva.ini"},
      {u"\\PROGRAM FILES\\kolva\\KOLVA.INI", "/Program Files/Kolva/kolva.ini"},        // existing: any case
      {u"\\program files\\kolva\\New File.TXT", "/Program Files/Kolva/New File.TXT"},  // new: as given
      {u"\\Program Files\\Nope\\Deeper", "/Program Files/Nope/Deeper"},
      {u"/program files//kolva/./res", "/Program Files/Kolva/Res"},
      {u"relative.xml", "/relative.xml"},
      {u"/etc/passwd", "/etc/passwd"},  // an absolute host path stays inside
      {u"\\", ""},
  };
  for (const Case& c : cases) {
    std::string host;
    ASSERT_TRUE(PlatformMapDevicePath(c.device, &host)) << WideToUtf8(c.device);
    EXPECT_EQ(host, root_ + c.host);
  }
}

TEST_F(PathMapTest, RefusesPathsThatLeaveTheRoot) {
  fs::create_symlink(base_ + "/outside", root_ + "/Escape");
  fs::create_symlink(root_ + "/Program Files", root_ + "/Inside");
  // A sibling whose name starts with the root's name is still outside.
  fs::create_directories(root_ + "2/Kolva");
  // The link leads to ".../device2" while the root is ".../device". Comparing the bare prefix
  // would accept it, so the match has to end at a path separator.
  fs::create_symlink(root_ + "2", root_ + "/Sibling");
  // In the second path the first ".." only returns to the root and the second one leaves it.
  // "\escape" shows that a link is refused as the last name too, and is found in any case.
  const char16_t* refused[] = {
      u"\\..\\outside",   u"\\Program Files\\..\\..\\x", u"..", u"\\Escape\\file", u"\\escape", u"\\a\\...\\b",
      u"\\Sibling\\Kolva"};
  for (const char16_t* p : refused) {
    std::string host;
    // Without this reset, the error left by the previous pass could satisfy the check below.
    SetLastError(0);
    EXPECT_FALSE(PlatformMapDevicePath(p, &host)) << WideToUtf8(p);
    EXPECT_EQ(GetLastError(), (DWORD)ERROR_ACCESS_DENIED);
  }
  std::string host;
  EXPECT_TRUE(PlatformMapDevicePath(u"\\Inside\\Kolva\\kolva.ini", &host));  // a link within the root is fine
  EXPECT_FALSE(PlatformMapDevicePath(nullptr, &host));
  // These fail for a character in the name and not for where they lead, hence a different error
  // code from the paths above.
  for (const char16_t* bad : {u"\\a*b", u"\\x\\c:d", u"\\q?", u"\\tab\tname"}) {
    EXPECT_FALSE(PlatformMapDevicePath(bad, &host)) << WideToUtf8(bad);
    EXPECT_EQ(GetLastError(), (DWORD)ERROR_INVALID_NAME);
  }
  // File calls refuse the same paths.
  EXPECT_EQ(CreateFileW(u"\\..\\outside\\x", GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr),
            INVALID_HANDLE_VALUE);
  EXPECT_EQ(GetLastError(), (DWORD)ERROR_ACCESS_DENIED);
  EXPECT_EQ(_wfopen(u"\\Escape\\new.txt", u"wb"), nullptr);
  // Looks at the far side of the link, where a file would have appeared had the open followed it.
  EXPECT_FALSE(fs::exists(base_ + "/outside/new.txt"));
}

TEST_F(PathMapTest, DefaultRootFollowsTheEnvironment) {
  // The current root was set explicitly; the default is only computed
  // once, so just check it is an absolute, existing folder.
  EXPECT_EQ(PlatformDeviceRoot()[0], '/');
  EXPECT_TRUE(fs::is_directory(PlatformDeviceRoot()));
  // Replaces the fixture's root for the rest of this test; the next SetUp sets its own again.
  EXPECT_TRUE(PlatformSetDeviceRoot((base_ + "/a/b/c").c_str()));
  EXPECT_TRUE(fs::is_directory(base_ + "/a/b/c"));
  EXPECT_FALSE(PlatformSetDeviceRoot(""));
}

TEST_F(PathMapTest, SearchReportsHiddenEntriesAndLinks) {
  MakeLinks();
  // Folder order is not fixed, so entries are collected by name. Comparing whole maps also catches
  // extra entries, such as "." and "..".
  std::map<std::string, DWORD> found;
  WIN32_FIND_DATAW fd;
  HANDLE h = FindFirstFileW(u"\\D\\*.*", &fd);
  ASSERT_NE(h, INVALID_HANDLE_VALUE);
  // FindFirstFileW has already filled fd with the first entry, so it is stored before the next one
  // is asked for.
  do found[WideToUtf8(fd.cFileName)] = fd.dwFileAttributes;
  while (FindNextFileW(h, &fd));
  FindClose(h);
  const std::map<std::string, DWORD> expected = {
      {"plain.txt", FILE_ATTRIBUTE_NORMAL},
      {".hidden", FILE_ATTRIBUTE_HIDDEN},
      {"Sub", FILE_ATTRIBUTE_DIRECTORY},
      {"out", FILE_ATTRIBUTE_REPARSE_POINT},
      {"sublink", FILE_ATTRIBUTE_REPARSE_POINT | FILE_ATTRIBUTE_DIRECTORY},
      {"dangling", FILE_ATTRIBUTE_REPARSE_POINT},
  };
  EXPECT_EQ(found, expected);
  // The link itself is reported, but the kind of its target still shows: a link to a folder
  // carries the directory flag as well.
  EXPECT_EQ(GetFileAttributesW(u"\\D\\sublink"), DWORD(FILE_ATTRIBUTE_REPARSE_POINT | FILE_ATTRIBUTE_DIRECTORY));
  EXPECT_EQ(GetFileAttributesW(u"\\D\\.hidden"), DWORD(FILE_ATTRIBUTE_HIDDEN));
}

TEST_F(PathMapTest, DeletingALinkLeavesWhatItLeadsTo) {
  MakeLinks();
  for (const char16_t* link : {u"\\D\\out", u"\\D\\sublink", u"\\D\\dangling"})
    EXPECT_TRUE(DeleteFileW(link)) << WideToUtf8(link);
  // symlink_status looks at the link itself. A plain exists follows it, and would call a link gone
  // when only its target was missing.
  EXPECT_FALSE(fs::exists(fs::symlink_status(root_ + "/D/out")));
  EXPECT_TRUE(fs::exists(base_ + "/outside/o.txt"));
  EXPECT_TRUE(fs::is_directory(root_ + "/D/Sub"));
  // Through a link that leads out, nothing is reached.
  fs::create_symlink(base_, root_ + "/D/up");
  // The link is in the middle of the path here. Deleting a link that leads out is allowed above,
  // but passing through one is not.
  EXPECT_FALSE(DeleteFileW(u"\\D\\up\\outside\\o.txt"));
  EXPECT_EQ(GetLastError(), (DWORD)ERROR_ACCESS_DENIED);
  EXPECT_TRUE(fs::exists(base_ + "/outside/o.txt"));
}

}  // namespace
