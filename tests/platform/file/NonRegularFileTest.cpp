// Things that are not plain files where a file is expected: refused at
// once (a FIFO would block an open for ever), and never replaced.
#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <fstream>

#include "platform/device.h"
#include "platform/file.h"
#include "platform/gdi.h"
#include "platform/protect.h"

namespace fs = std::filesystem;

namespace {

// Each test gets its own device root holding one regular file, plain.ini, which serves as the
// source for the copies and moves below.
class NonRegularFileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // mkdtemp writes the chosen name over the X's, so this has to be a writable array and not a
    // string literal.
    char tmpl[] = "/tmp/kolva-special-XXXXXX";
    root_ = mkdtemp(tmpl);
    ASSERT_TRUE(PlatformSetDeviceRoot(root_.c_str()));
    std::ofstream(root_ + "/plain.ini") << "plain";
  }
  void TearDown() override { fs::remove_all(root_); }

  std::string root_;
};

// Binding creates the socket's file, and closing the descriptor does not remove it. The node
// therefore stays in the folder for the test to open.
bool MakeSocket(const std::string& path) {
  int s = socket(AF_UNIX, SOCK_STREAM, 0);
  sockaddr_un a{};
  a.sun_family = AF_UNIX;
  strncpy(a.sun_path, path.c_str(), sizeof(a.sun_path) - 1);
  bool ok = s >= 0 && bind(s, reinterpret_cast<sockaddr*>(&a), sizeof(a)) == 0;
  if (s >= 0) close(s);
  return ok;
}

TEST_F(NonRegularFileTest, FifoSocketAndFolderAreRefusedWithoutBlocking) {
  const std::string host = root_ + "/kolva.ini";
  const char16_t* path = u"\\kolva.ini";
  struct Case {
    const char* what;
    bool (*make)(const std::string&);
  } cases[] = {
      {"fifo", [](const std::string& p) { return mkfifo(p.c_str(), 0600) == 0; }},
      {"socket", MakeSocket},
      {"folder", [](const std::string& p) { return mkdir(p.c_str(), 0700) == 0; }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Clears the node of the previous case. On the first pass nothing is there, which remove_all
    // accepts.
    fs::remove_all(host);
    ASSERT_TRUE(c.make(host));
    // OPEN_ALWAYS and CREATE_ALWAYS would create a missing file, but the name is taken here, so
    // they must refuse just as OPEN_EXISTING does.
    const DWORD creations[] = {OPEN_EXISTING, OPEN_ALWAYS, CREATE_ALWAYS};
    for (DWORD creation : creations) {
      for (DWORD access : {GENERIC_READ, GENERIC_WRITE}) {
        HANDLE h = CreateFileW(path, access, 0, nullptr, creation, FILE_ATTRIBUTE_NORMAL, nullptr);
        EXPECT_EQ(h, INVALID_HANDLE_VALUE) << creation << " " << access;
        EXPECT_EQ(GetLastError(), DWORD(ERROR_ACCESS_DENIED));
        if (h != INVALID_HANDLE_VALUE) CloseHandle(h);
      }
    }
    EXPECT_EQ(_wfopen(path, u"rb"), nullptr);
    EXPECT_EQ(_wfopen(path, u"wb"), nullptr);
    EXPECT_FALSE(CopyFileW(path, u"\\copy.ini", FALSE));
    EXPECT_FALSE(CopyFileW(u"\\plain.ini", path, FALSE));
    EXPECT_EQ(AddFontResourceW(path), 0);
    // Nothing takes its place.
    EXPECT_FALSE(MoveFileExW(u"\\plain.ini", path, MOVEFILE_REPLACE_EXISTING));
    // Shows that neither the writing open, the copy nor the move left a plain file under this
    // name. The next check shows that the failed move kept its source.
    EXPECT_FALSE(fs::is_regular_file(host));
    EXPECT_TRUE(fs::exists(root_ + "/plain.ini"));
  }
}

TEST_F(NonRegularFileTest, FifoInPlaceOfTheDeviceKeyIsNotWaitedOn) {
  // The FIFO has no writer, so an ordinary blocking open for reading would hang the test instead
  // of failing it.
  ASSERT_EQ(mkfifo((root_ + "/protect.key").c_str(), 0600), 0);
  char16_t text[] = u"secret";
  DATA_BLOB in{sizeof text, reinterpret_cast<BYTE*>(text)}, out{};
  EXPECT_FALSE(CryptProtectData(&in, nullptr, nullptr, nullptr, nullptr, 0, &out));
}

TEST_F(NonRegularFileTest, ReadOnlyFileIsNotReplaced) {
  std::ofstream(root_ + "/old.ini") << "old";
  ASSERT_TRUE(SetFileAttributesW(u"\\old.ini", FILE_ATTRIBUTE_READONLY));
  // A POSIX rename needs write permission on the folder, not on the target, so a read-only mode on
  // old.ini would not stop one by itself.
  EXPECT_FALSE(MoveFileExW(u"\\plain.ini", u"\\old.ini", MOVEFILE_REPLACE_EXISTING));
  EXPECT_EQ(GetLastError(), DWORD(ERROR_ACCESS_DENIED));
  std::ifstream in(root_ + "/old.ini");
  std::string text;
  in >> text;
  EXPECT_EQ(text, "old");
}

TEST_F(NonRegularFileTest, NewFilesAreTheUsersAlone) {
  // With an empty mask the mode seen below is the one the create call asked for. A mask of 077
  // would turn 0666 into 0600 and hide a file created too open.
  umask(0);
  HANDLE h = CreateFileW(u"\\new.ini", GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
  // The mask belongs to the whole process and a failing ASSERT returns at once, so it is set again
  // before the first check.
  umask(022);
  ASSERT_NE(h, INVALID_HANDLE_VALUE);
  CloseHandle(h);
  struct stat st;
  ASSERT_EQ(stat((root_ + "/new.ini").c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 0777, 0600u);
}

}  // namespace
