/*
 * Exercises the Win32-style file calls on device paths, which the platform maps to a temporary
 * host folder. Covered are opening and creating, seeking, moving, copying, attributes, searches
 * and the C runtime's _wfopen. Many checks read the last error right after a call, because callers
 * tell a missing file from a missing folder by it. Paths are often spelled in another case than
 * the one they were created with, since lookup must ignore case.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <set>

#include "platform/device.h"
#include "platform/file.h"
#include "platform/strings.h"

namespace fs = std::filesystem;

namespace {

// Starts each test with a new device root that holds \Program Files\Kolva. WriteAll and ReadAll
// shorten the set-up and the checks of contents.
class FileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    char tmpl[] = "/tmp/kolva-file-XXXXXX";
    root_ = mkdtemp(tmpl);
    // The root must be set before the first device path is used, and the outer folder made before
    // the inner one.
    ASSERT_TRUE(PlatformSetDeviceRoot(root_.c_str()));
    ASSERT_TRUE(CreateDirectoryW(u"\\Program Files", nullptr));
    ASSERT_TRUE(CreateDirectoryW(u"\\Program Files\\Kolva", nullptr));
  }
  void TearDown() override { fs::remove_all(root_); }

  // Succeeds only if the file opened and the whole text was written. The text is written without
  // its terminator.
  static bool WriteAll(const char16_t* path, const char* text, DWORD creation = CREATE_ALWAYS) {
    HANDLE h = CreateFileW(path, GENERIC_WRITE, 0, nullptr, creation, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (h == INVALID_HANDLE_VALUE) return false;
    DWORD n = 0;
    BOOL ok = WriteFile(h, text, (DWORD)strlen(text), &n, nullptr);
    CloseHandle(h);
    return ok && n == strlen(text);
  }
  // Returns a marker when the file can't be opened, so that a missing file and an empty one look
  // different in a comparison.
  static std::string ReadAll(const char16_t* path) {
    HANDLE h = CreateFileW(path, GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr);
    if (h == INVALID_HANDLE_VALUE) return "<missing>";
    std::string s(GetFileSize(h, nullptr), '\0');
    DWORD n = 0;
    ReadFile(h, s.data(), (DWORD)s.size(), &n, nullptr);
    CloseHandle(h);
    // Cut to what was really read, in case that is less than the file's size.
    return s.substr(0, n);
  }
  std::string root_;
};

TEST_F(FileTest, CreationDispositions) {
  const char16_t* p = u"\\Program Files\\Kolva\\kolva.ini";
  // The steps run in order on one file, and each starts from what the one before left. The first
  // two find no file, the third creates it, and the rest meet it.
  struct Step {
    DWORD creation;
    bool ok;
    DWORD error;
    const char* contentAfter;
  } steps[] = {
      {OPEN_EXISTING, false, ERROR_FILE_NOT_FOUND, "<missing>"},
      {TRUNCATE_EXISTING, false, ERROR_FILE_NOT_FOUND, "<missing>"},
      {CREATE_NEW, true, ERROR_SUCCESS, "abc"},
      {CREATE_NEW, false, ERROR_FILE_EXISTS, "abc"},
      {CREATE_ALWAYS, true, ERROR_ALREADY_EXISTS, "abc"},  // truncated, then written
      {OPEN_ALWAYS, true, ERROR_ALREADY_EXISTS, "abc"},
  };
  for (const Step& s : steps) {
    HANDLE h = CreateFileW(p, GENERIC_READ | GENERIC_WRITE, 0, nullptr, s.creation, 0, nullptr);
    EXPECT_EQ(h != INVALID_HANDLE_VALUE, s.ok) << s.creation;
    // The last error matters after success too: CREATE_ALWAYS and OPEN_ALWAYS succeed with
    // ERROR_ALREADY_EXISTS when the file was there, and a new file resets it to ERROR_SUCCESS.
    EXPECT_EQ(GetLastError(), s.error) << s.creation;
    if (h != INVALID_HANDLE_VALUE) {
      // Nothing is written in the OPEN_ALWAYS step, so finding "abc" afterwards proves that
      // opening didn't truncate the file.
      if (s.creation != OPEN_ALWAYS) WriteFile(h, "abc", 3, nullptr, nullptr);
      CloseHandle(h);
    }
    EXPECT_EQ(ReadAll(p), s.contentAfter) << s.creation;
  }
  // A missing parent folder is a different error from a missing file, and the folder isn't created
  // on the way.
  EXPECT_EQ(CreateFileW(u"\\No Folder\\x", GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr),
            INVALID_HANDLE_VALUE);
  EXPECT_EQ(GetLastError(), (DWORD)ERROR_PATH_NOT_FOUND);
}

TEST_F(FileTest, SeekReadWriteAndSize) {
  ASSERT_TRUE(WriteAll(u"\\f.bin", "0123456789"));
  HANDLE h = CreateFileW(u"\\F.BIN", GENERIC_READ | GENERIC_WRITE, 0, nullptr, OPEN_EXISTING, 0, nullptr);
  ASSERT_NE(h, INVALID_HANDLE_VALUE);
  EXPECT_EQ(GetFileSize(h, nullptr), 10u);
  // The new position is returned: 10 - 3 = 7, which leaves three bytes to read.
  EXPECT_EQ(SetFilePointer(h, -3, nullptr, FILE_END), 7u);
  // Zeroed, so the three bytes read are followed by a terminator for the string comparison.
  char buf[8] = {};
  DWORD n = 0;
  EXPECT_TRUE(ReadFile(h, buf, 8, &n, nullptr));
  EXPECT_EQ(n, 3u);
  EXPECT_STREQ(buf, "789");
  EXPECT_TRUE(ReadFile(h, buf, 8, &n, nullptr));  // at the end: success, nothing read
  EXPECT_EQ(n, 0u);
  EXPECT_EQ(SetFilePointer(h, 2, nullptr, FILE_BEGIN), 2u);
  EXPECT_EQ(SetFilePointer(h, 1, nullptr, FILE_CURRENT), 3u);
  // A seek to before the start fails and leaves the position at 3. The write below depends on
  // that.
  EXPECT_EQ(SetFilePointer(h, -5, nullptr, FILE_BEGIN), INVALID_SET_FILE_POINTER);
  EXPECT_EQ(GetLastError(), (DWORD)ERROR_NEGATIVE_SEEK);
  EXPECT_TRUE(WriteFile(h, "xy", 2, &n, nullptr));
  // Writing "xy" at 3 moves the position to 5, and the file is cut there: "0123456789" becomes
  // "012xy".
  EXPECT_TRUE(SetEndOfFile(h));
  EXPECT_TRUE(FlushFileBuffers(h));
  CloseHandle(h);
  EXPECT_EQ(ReadAll(u"\\f.bin"), "012xy");
  // A closed handle must be recognised and refused with an error, not used.
  EXPECT_FALSE(ReadFile(h, buf, 1, &n, nullptr));
  EXPECT_EQ(GetLastError(), (DWORD)ERROR_INVALID_HANDLE);
}

TEST_F(FileTest, MoveDeleteAndAttributes) {
  ASSERT_TRUE(WriteAll(u"\\a.ini", "new"));
  ASSERT_TRUE(WriteAll(u"\\b.ini", "old"));
  // A plain move never replaces an existing file; replacing needs the flag used below.
  EXPECT_FALSE(MoveFileW(u"\\a.ini", u"\\b.ini"));
  EXPECT_EQ(GetLastError(), (DWORD)ERROR_ALREADY_EXISTS);
  EXPECT_TRUE(MoveFileExW(u"\\A.INI", u"\\b.ini", MOVEFILE_REPLACE_EXISTING));
  EXPECT_EQ(ReadAll(u"\\b.ini"), "new");
  EXPECT_EQ(GetFileAttributesW(u"\\a.ini"), INVALID_FILE_ATTRIBUTES);
  EXPECT_EQ(GetLastError(), (DWORD)ERROR_FILE_NOT_FOUND);
  EXPECT_TRUE(MoveFileW(u"\\b.ini", u"\\Program Files\\c.ini"));
  // The last argument makes the copy fail if the target exists, so the same call works once and
  // then fails.
  EXPECT_TRUE(CopyFileW(u"\\Program Files\\c.ini", u"\\d.ini", TRUE));
  EXPECT_FALSE(CopyFileW(u"\\Program Files\\c.ini", u"\\d.ini", TRUE));
  EXPECT_EQ(GetFileAttributesW(u"\\program files"), (DWORD)FILE_ATTRIBUTE_DIRECTORY);
  EXPECT_EQ(GetFileAttributesW(u"\\d.ini"), (DWORD)FILE_ATTRIBUTE_NORMAL);
  EXPECT_TRUE(SetFileAttributesW(u"\\d.ini", FILE_ATTRIBUTE_READONLY));
  EXPECT_EQ(GetFileAttributesW(u"\\d.ini"), (DWORD)FILE_ATTRIBUTE_READONLY);
  // The attribute has to be taken off before the delete can succeed, as the lines below do.
  EXPECT_FALSE(DeleteFileW(u"\\d.ini"));  // read-only files stay
  EXPECT_EQ(GetLastError(), (DWORD)ERROR_ACCESS_DENIED);
  EXPECT_TRUE(SetFileAttributesW(u"\\d.ini", FILE_ATTRIBUTE_NORMAL));
  EXPECT_TRUE(DeleteFileW(u"\\d.ini"));
  EXPECT_FALSE(DeleteFileW(u"\\d.ini"));
  EXPECT_EQ(GetLastError(), (DWORD)ERROR_FILE_NOT_FOUND);
  EXPECT_FALSE(DeleteFileW(u"\\Program Files"));  // folders are not deleted this way
  // The folder still holds c.ini and Kolva, and only empty folders are removed.
  EXPECT_FALSE(RemoveDirectoryW(u"\\Program Files"));
  EXPECT_EQ(GetLastError(), (DWORD)ERROR_DIR_NOT_EMPTY);
  EXPECT_FALSE(CreateDirectoryW(u"\\program files", nullptr));
  EXPECT_EQ(GetLastError(), (DWORD)ERROR_ALREADY_EXISTS);
}

// Walks one folder with several patterns. Results are gathered in a set because the order of a
// search isn't part of the check.
TEST_F(FileTest, FindFilesLikeTheInstallerDoes) {
  ASSERT_TRUE(CreateDirectoryW(u"\\Application Data", nullptr));
  ASSERT_TRUE(CreateDirectoryW(u"\\Application Data\\Ludora", nullptr));
  ASSERT_TRUE(CreateDirectoryW(u"\\Application Data\\Ludora\\Sub", nullptr));
  ASSERT_TRUE(WriteAll(u"\\Application Data\\Ludora\\scores.dat", "1"));
  ASSERT_TRUE(WriteAll(u"\\Application Data\\Ludora\\NOEXT", "22"));
  WIN32_FIND_DATAW fd;
  HANDLE f = FindFirstFileW(u"\\application data\\ludora\\*.*", &fd);
  // "*.*" matches all names, even those without a dot such as NOEXT.
  ASSERT_NE(f, INVALID_HANDLE_VALUE);
  std::set<std::string> names;
  do {
    names.insert(WideToUtf8(fd.cFileName));
    std::string name = WideToUtf8(fd.cFileName);
    EXPECT_EQ((fd.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0, name == "Sub") << name;
    if (name == "NOEXT") {
      EXPECT_EQ(fd.nFileSizeLow, 2u);
    }
  } while (FindNextFileW(f, &fd));
  // The end of a search is told from a failure by this code, so it must be read before FindClose.
  EXPECT_EQ(GetLastError(), (DWORD)ERROR_NO_MORE_FILES);
  EXPECT_TRUE(FindClose(f));
  EXPECT_EQ(names, (std::set<std::string>{"NOEXT", "Sub", "scores.dat"}));

  // Patterns ignore case: "s*" finds both scores.dat and Sub, and "?oext" finds NOEXT, the
  // question mark standing for one character.
  struct Case {
    const char16_t* pattern;
    int count;
  } cases[] = {{u"\\Application Data\\Ludora\\*.dat", 1},
               {u"\\Application Data\\Ludora\\s*", 2},
               {u"\\Application Data\\Ludora\\?oext", 1},
               {u"\\Application Data\\Ludora\\*.xyz", 0}};
  for (const Case& c : cases) {
    int n = 0;
    HANDLE h = FindFirstFileW(c.pattern, &fd);
    if (h != INVALID_HANDLE_VALUE) {
      do ++n;
      while (FindNextFileW(h, &fd));
      FindClose(h);
    } else {
      // A search without a match gives no handle at all, and so nothing to close. If the folder
      // itself is missing, the error is ERROR_PATH_NOT_FOUND instead.
      EXPECT_EQ(GetLastError(), (DWORD)ERROR_FILE_NOT_FOUND);
    }
    EXPECT_EQ(n, c.count) << WideToUtf8(c.pattern);
  }
  EXPECT_EQ(FindFirstFileW(u"\\Missing\\*.*", &fd), INVALID_HANDLE_VALUE);
  EXPECT_EQ(GetLastError(), (DWORD)ERROR_PATH_NOT_FOUND);
}

// Shows that files opened through the C runtime use the same device paths, again without regard to
// case.
TEST_F(FileTest, CRuntimeFilesOnDevicePaths) {
  FILE* f = _wfopen(u"\\Program Files\\Kolva\\kolva.ini", u"wb");
  ASSERT_NE(f, nullptr);
  unsigned char image[808];
  // The bytes count up and wrap after 255, so line feeds, zeros and other control values are all
  // there and a text-mode conversion would show.
  for (int i = 0; i < 808; ++i) image[i] = (unsigned char)i;
  EXPECT_EQ(fwrite(image, 1, sizeof image, f), sizeof image);
  fflush(f);
  fclose(f);
  f = _wfopen(u"\\PROGRAM FILES\\KOLVA\\KOLVA.INI", u"rb");
  ASSERT_NE(f, nullptr);
  unsigned char back[808] = {};
  EXPECT_EQ(fread(back, 1, sizeof back, f), sizeof back);
  fclose(f);
  EXPECT_EQ(memcmp(image, back, sizeof image), 0);
  EXPECT_EQ(_wfopen(u"\\Program Files\\Kolva\\missing", u"rb"), nullptr);
  // An unknown mode letter is refused even though the file exists.
  EXPECT_EQ(_wfopen(u"\\Program Files\\Kolva\\kolva.ini", u"rq"), nullptr);  // bad mode
}

}  // namespace
