/*
 * Checks how the device's file calls treat hidden files and symbolic links in the host folder
 * behind them. The fixture builds one folder with a plain file, a hidden one, a subfolder and
 * three links: to a file outside the device root, to the subfolder, and to nothing. Searches must
 * report the links as such, and deleting must act on the link and not on its target.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <map>

#include "platform/device.h"
#include "platform/file.h"
#include "platform/strings.h"

namespace fs = std::filesystem;

namespace {

class FileLinksTest : public ::testing::Test {
 protected:
  void SetUp() override {
    char tmpl[] = "/tmp/kolva-links-XXXXXX";
    // mkdtemp writes the final name into its argument, so that must be a writable array and not a
    // literal.
    base_ = mkdtemp(tmpl);
    // The root lies one level below the temporary folder, which leaves room for files beside it
    // that the device must not reach.
    root_ = base_ + "/device";
    ASSERT_TRUE(PlatformSetDeviceRoot(root_.c_str()));
    fs::create_directories(root_ + "/D/Sub");
    std::ofstream(root_ + "/D/plain.txt") << "p";
    std::ofstream(root_ + "/D/.hidden") << "h";
    std::ofstream(base_ + "/outside.txt") << "o";
    fs::create_symlink(base_ + "/outside.txt", root_ + "/D/out");
    fs::create_symlink(root_ + "/D/Sub", root_ + "/D/sublink");
    fs::create_symlink(root_ + "/D/nothing", root_ + "/D/dangling");
  }
  void TearDown() override { fs::remove_all(base_); }
  std::string base_, root_;
};

TEST_F(FileLinksTest, SearchReportsHiddenEntriesAndLinks) {
  std::map<std::string, DWORD> found;
  WIN32_FIND_DATAW fd;
  HANDLE h = FindFirstFileW(u"\\D\\*.*", &fd);
  ASSERT_NE(h, INVALID_HANDLE_VALUE);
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
  // A link to a folder carries both flags; a dangling one has no target to ask and is only a
  // reparse point. Comparing whole maps also shows that "." and ".." aren't listed.
  EXPECT_EQ(found, expected);
  EXPECT_EQ(GetFileAttributesW(u"\\D\\sublink"), DWORD(FILE_ATTRIBUTE_REPARSE_POINT | FILE_ATTRIBUTE_DIRECTORY));
  EXPECT_EQ(GetFileAttributesW(u"\\D\\.hidden"), DWORD(FILE_ATTRIBUTE_HIDDEN));
}

TEST_F(FileLinksTest, DeletingALinkLeavesWhatItLeadsTo) {
  for (const char16_t* link : {u"\\D\\out", u"\\D\\sublink", u"\\D\\dangling"})
    EXPECT_TRUE(DeleteFileW(link)) << WideToUtf8(link);
  // symlink_status looks at the link itself. A plain exists() would follow it and would answer for
  // the target.
  EXPECT_FALSE(fs::exists(fs::symlink_status(root_ + "/D/out")));
  EXPECT_TRUE(fs::exists(base_ + "/outside.txt"));
  EXPECT_TRUE(fs::is_directory(root_ + "/D/Sub"));
  // Through a link that leads out, nothing is reached.
  fs::create_symlink(base_, root_ + "/D/up");
  // Here a folder on the way is the link, so the path resolves to a place outside the root and is
  // refused, although the file exists.
  EXPECT_FALSE(DeleteFileW(u"\\D\\up\\outside.txt"));
  EXPECT_EQ(GetLastError(), (DWORD)ERROR_ACCESS_DENIED);
  EXPECT_TRUE(fs::exists(base_ + "/outside.txt"));
}

}  // namespace
