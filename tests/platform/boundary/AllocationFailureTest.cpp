// An allocation that fails inside a platform call ends at the call: it
// reports failure with the last error set, and a thread whose routine
// throws ends with that error as its exit code.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <string>

#include "platform/device.h"
#include "platform/file.h"
#include "platform/registry.h"
#include "platform/thread.h"
#include "tests/support/FailingAllocation.h"

namespace {

// Points the device at a temporary folder. The failing allocations are a switch outside the
// fixture, so it must be off again when a test ends.
class AllocationFailureTest : public ::testing::Test {
 protected:
  void SetUp() override {
    root_ = std::filesystem::temp_directory_path() / ("kolva-boundary-" + std::to_string(::getpid()));
    std::filesystem::create_directories(root_);
    ASSERT_TRUE(PlatformSetDeviceRoot(root_.c_str()));
  }
  void TearDown() override {
    // This comes first because removing the folder allocates memory itself.
    StopFailingAllocations();
    std::filesystem::remove_all(root_);
  }
  std::filesystem::path root_;
};

TEST_F(AllocationFailureTest, CallsReportItAsFailureWithTheLastError) {
  struct Case {
    const char* call;
    std::function<bool()> failed;
  };
  // The long names don't fit a string's inline storage, so each call has to allocate and meets the
  // failure. A short name might pass without one.
  const Case cases[] = {
      {"CreateDirectoryW",
       [] { return CreateDirectoryW(u"\\A folder with a name too long to store inline", nullptr) == FALSE; }},
      {"CreateFileW",
       [] {
         return CreateFileW(u"\\A file with a name too long to store inline", GENERIC_WRITE, 0, nullptr,
                            CREATE_ALWAYS, 0, nullptr) == INVALID_HANDLE_VALUE;
       }},
      {"RegCreateKeyExW",
       [] {
         HKEY key = nullptr;
         // Registry calls return their error instead of a BOOL. The returned code is
         // ERROR_OUTOFMEMORY, while the last error is ERROR_NOT_ENOUGH_MEMORY, a different value.
         return RegCreateKeyExW(HKEY_CURRENT_USER, u"\\Software\\A key with a name too long to store inline", 0,
                                nullptr, 0, KEY_ALL_ACCESS, nullptr, &key, nullptr) == ERROR_OUTOFMEMORY;
       }},
  };
  for (const Case& c : cases) {
    // Clearing the last error keeps a code left by the case before from passing for this one's.
    SetLastError(0);
    FailNextAllocation();
    const bool failed = c.failed();
    // Allocation works again before the EXPECT lines, which may allocate for their messages. That
    // is why the result is kept in a variable first.
    StopFailingAllocations();
    EXPECT_TRUE(failed) << c.call;
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_NOT_ENOUGH_MEMORY)) << c.call;
  }
  // Nothing half-made is left behind.
  EXPECT_EQ(GetFileAttributesW(u"\\A folder with a name too long to store inline"), INVALID_FILE_ATTRIBUTES);
  HKEY key = nullptr;
  EXPECT_NE(RegOpenKeyExW(HKEY_CURRENT_USER, u"\\Software\\A key with a name too long to store inline", 0, KEY_READ,
                          &key),
            ERROR_SUCCESS);
}

// An exception that left a thread's start function would end the whole process, so the platform
// has to catch it around the routine.
DWORD WINAPI ThrowingRoutine(LPVOID) { throw std::bad_alloc(); }

TEST_F(AllocationFailureTest, ThreadWhoseRoutineThrowsEndsWithTheError) {
  HANDLE thread = CreateThread(nullptr, 0, ThrowingRoutine, nullptr, 0, nullptr);
  ASSERT_NE(thread, nullptr);
  // The exit code is final only once the thread has ended, so the wait comes first.
  ASSERT_EQ(WaitForSingleObject(thread, INFINITE), WAIT_OBJECT_0);
  DWORD code = 0;
  EXPECT_TRUE(GetExitCodeThread(thread, &code));
  EXPECT_EQ(code, static_cast<DWORD>(ERROR_NOT_ENOUGH_MEMORY));
  CloseHandle(thread);
}

}  // namespace
