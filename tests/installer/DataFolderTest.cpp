/*
 * Runs the uninstall hook on a real folder tree and checks what it removes from the data folder
 * and what it must leave. The fixture puts files around that folder: in the program folder, beside
 * it, and outside the device root. Each test then arranges the folder's contents, calls
 * Uninstall_Init and reads the disk again. The hook is expected to let the removal continue in all
 * of these cases.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <string>

#include "DeviceRoot.h"
#include "installer/Instavik.h"

namespace fs = std::filesystem;

namespace {

// A missing file reads as an empty string, so comparing with the expected text also proves that
// the file still exists.
std::string Read(const std::string& path) {
  std::ifstream in(path);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Lists one level only; a set makes the comparison independent of directory order.
std::set<std::string> Names(const std::string& folder) {
  std::set<std::string> names;
  for (const auto& e : fs::directory_iterator(folder)) names.insert(e.path().filename().string());
  return names;
}

class DataFolderTest : public ::testing::Test {
 protected:
  void SetUp() override {
    base_ = FreshDeviceRoot("data");
    ASSERT_FALSE(base_.empty());
    // The device root sits inside base_, so that a link can lead out of it.
    root_ = base_ + "/device";
    ASSERT_TRUE(PlatformSetDeviceRoot(root_.c_str()));
    data_ = root_ + "/Application Data/Ludora";
    // The folders must exist before the streams below open, since a stream does not create them.
    fs::create_directories(data_);
    fs::create_directories(root_ + "/Program Files/Kolva");
    std::ofstream(root_ + "/Program Files/Kolva/kolva.ini") << "settings";
    std::ofstream(root_ + "/Application Data/other.dat") << "neighbour";
    std::ofstream(base_ + "/outside.txt") << "outside";
  }
  void TearDown() override { fs::remove_all(base_); }
  std::string base_, root_, data_;
};

TEST_F(DataFolderTest, EveryFileAndLinkGoesAndNothingOutside) {
  std::ofstream(data_ + "/scores.dat") << "1";
  std::ofstream(data_ + "/.hidden") << "2";
  fs::create_symlink(base_ + "/outside.txt", data_ + "/out-link");                   // leads out of the root
  fs::create_symlink(root_ + "/Program Files/Kolva", data_ + "/folder-link");        // a folder in the root
  fs::create_symlink(root_ + "/Program Files/Kolva/kolva.ini", data_ + "/in-link");  // a file in the root
  fs::create_symlink(data_ + "/gone", data_ + "/dangling");
  ASSERT_EQ(Uninstall_Init(nullptr, u"\\Program Files\\Kolva"), codeUNINSTALL_INIT_CONTINUE);
  // symlink_status does not follow links, so a dangling link left at this path would be noticed
  // too.
  EXPECT_FALSE(fs::exists(fs::symlink_status(data_))) << "an emptied folder is removed";
  // Intact targets show that the links were deleted and not what they point to.
  EXPECT_EQ(Read(base_ + "/outside.txt"), "outside");
  EXPECT_EQ(Read(root_ + "/Program Files/Kolva/kolva.ini"), "settings");
  EXPECT_EQ(Read(root_ + "/Application Data/other.dat"), "neighbour");
}

TEST_F(DataFolderTest, ASubFolderStaysWithItsContentsAndKeepsTheFolder) {
  std::ofstream(data_ + "/scores.dat") << "1";
  fs::create_directories(data_ + "/Sub");
  std::ofstream(data_ + "/Sub/inner.dat") << "3";
  ASSERT_EQ(Uninstall_Init(nullptr, u"\\Program Files\\Kolva"), codeUNINSTALL_INIT_CONTINUE);
  // The plain file is gone, but the subfolder is not entered, and because it remains its parent
  // cannot be removed.
  EXPECT_EQ(Names(data_), (std::set<std::string>{"Sub"}));
  EXPECT_EQ(Read(data_ + "/Sub/inner.dat"), "3");
}

TEST_F(DataFolderTest, AFolderThatIsALinkIsLeftAlone) {
  // The real folder has to go first, as a link cannot be created over an existing path.
  fs::remove_all(data_);
  fs::create_symlink(root_ + "/Program Files/Kolva", data_);
  ASSERT_EQ(Uninstall_Init(nullptr, u"\\Program Files\\Kolva"), codeUNINSTALL_INIT_CONTINUE);
  EXPECT_TRUE(fs::is_symlink(data_));
  // Had the hook followed the link, it would have emptied the program folder.
  EXPECT_EQ(Read(root_ + "/Program Files/Kolva/kolva.ini"), "settings");
}

TEST_F(DataFolderTest, NoFolderIsNoFailure) {
  // This removes the parent too, so the hook finds no path to the data folder at all.
  fs::remove_all(root_ + "/Application Data");
  EXPECT_EQ(Uninstall_Init(nullptr, u"\\Program Files\\Kolva"), codeUNINSTALL_INIT_CONTINUE);
  EXPECT_EQ(Read(root_ + "/Program Files/Kolva/kolva.ini"), "settings");
}

}  // namespace
