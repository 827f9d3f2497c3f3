#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>

#include "platform/device.h"
#include "platform/strings.h"
#include "platform/thread.h"

namespace {

class NamedMutexTest : public ::testing::Test {
 protected:
  void SetUp() override {
    char tmpl[] = "/tmp/kolva-mutex-XXXXXX";
    root_ = mkdtemp(tmpl);
    ASSERT_TRUE(PlatformSetDeviceRoot(root_.c_str()));
  }
  void TearDown() override { std::filesystem::remove_all(root_); }
  std::string root_;
};

// In a fresh process (this program run again with only the probe below),
// opens the mutex and exits with 1 when it already existed.
int OpenInChild(const char16_t* name) {
  pid_t pid = fork();
  if (pid == 0) {
    setenv("KOLVA_MUTEX_PROBE", WideToUtf8(name).c_str(), 1);
    setenv("KOLVA_DEVICE", PlatformDeviceRoot(), 1);
    execl("/proc/self/exe", "probe", "--gtest_filter=NamedMutexProbe.*", (char*)nullptr);
    _exit(99);
  }
  int status = 0;
  waitpid(pid, &status, 0);
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

TEST(NamedMutexProbe, Open) {
  const char* name = getenv("KOLVA_MUTEX_PROBE");
  if (!name) GTEST_SKIP() << "runs only as the child of NamedMutexTest";
  HANDLE h = CreateMutexW(nullptr, FALSE, Utf8ToWide(name).c_str());
  _exit(h && GetLastError() == ERROR_ALREADY_EXISTS ? 1 : 0);
}

TEST_F(NamedMutexTest, AlreadyExistsInThisAndOtherProcesses) {
  EXPECT_EQ(OpenInChild(u"Class Kolva. Tarvix."), 0);  // the child's handle died with it
  HANDLE first = CreateMutexW(nullptr, FALSE, u"Class Kolva. Tarvix.");
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(GetLastError(), 0u);
  HANDLE second = CreateMutexW(nullptr, FALSE, u"Class Kolva. Tarvix.");
  EXPECT_EQ(GetLastError(), (DWORD)ERROR_ALREADY_EXISTS);
  EXPECT_EQ(OpenInChild(u"Class Kolva. Tarvix."), 1);
  EXPECT_EQ(OpenInChild(u"Another/name\\with:odd*chars"), 0);
  CloseHandle(second);
  EXPECT_EQ(OpenInChild(u"Class Kolva. Tarvix."), 1);  // one handle still open
  CloseHandle(first);
  // Our own inherited lock went with the last handle: a fresh process sees none.
  EXPECT_EQ(OpenInChild(u"Class Kolva. Tarvix."), 0);
}

TEST_F(NamedMutexTest, NameOfAnotherKindFails) {
  HANDLE ev = CreateEventW(nullptr, TRUE, FALSE, u"SharedName");
  HANDLE m = CreateMutexW(nullptr, FALSE, u"SharedName");
  EXPECT_EQ(m, nullptr);
  EXPECT_EQ(GetLastError(), (DWORD)ERROR_INVALID_HANDLE);
  CloseHandle(ev);
}

}  // namespace
