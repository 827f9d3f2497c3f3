#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <vector>

#include "platform/device.h"
#include "platform/registry.h"
#include "platform/strings.h"

namespace {

class RegistryTest : public ::testing::Test {
 protected:
  void SetUp() override {
    char tmpl[] = "/tmp/kolva-reg-XXXXXX";
    // mkdtemp fills in the array and returns it; the string keeps a copy after the array is gone.
    root_ = mkdtemp(tmpl);
    ASSERT_TRUE(PlatformSetDeviceRoot(root_.c_str()));
  }
  void TearDown() override { std::filesystem::remove_all(root_); }

  // Uses EXPECT because ASSERT cannot stand in a function that returns a value. After a failure
  // the test goes on, with whatever handle the call left.
  HKEY Create(HKEY parent, const char16_t* path, DWORD* disposition = nullptr) {
    HKEY k = nullptr;
    EXPECT_EQ(RegCreateKeyExW(parent, path, 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, &k, disposition),
              ERROR_SUCCESS);
    return k;
  }
  std::string root_;
};

TEST_F(RegistryTest, RoundTripsEveryType) {
  HKEY k = Create(HKEY_LOCAL_MACHINE, u"\\Software\\Apps\\Tarvix Kolva");
  const char16_t dir[] = u"\\Program Files\\Kolva";
  DWORD dword = 0xDEADBEEF;
  const BYTE blob[] = {'a', 'b', 0, 0xFF};
  struct Case {
    const char16_t* name;
    DWORD type;
    const void* data;
    DWORD size;
  } cases[] = {
      {u"InstallDir", REG_SZ, dir, sizeof dir},  {u"Mute", REG_DWORD, &dword, sizeof dword},
      {u"LOGIN", REG_BINARY, blob, sizeof blob}, {u"Empty", REG_NONE, nullptr, 0},
      {nullptr, REG_SZ, dir, sizeof dir},  // the default value
  };
  for (const Case& c : cases)
    ASSERT_EQ(RegSetValueExW(k, c.name, 0, c.type, (const BYTE*)c.data, c.size), ERROR_SUCCESS);
  RegCloseKey(k);
  ASSERT_EQ(RegOpenKeyExW(HKEY_LOCAL_MACHINE, u"software\\APPS\\tarvix kolva", 0, 0, &k), ERROR_SUCCESS);
  for (const Case& c : cases) {
    BYTE buf[256];
    DWORD type = 99, size = sizeof buf;
    ASSERT_EQ(RegQueryValueExW(k, c.name, nullptr, &type, buf, &size), ERROR_SUCCESS);
    EXPECT_EQ(type, c.type);
    ASSERT_EQ(size, c.size);
    if (c.size) {
      EXPECT_EQ(memcmp(buf, c.data, c.size), 0);
    }
  }
  // Names match without case; the empty name is the default value.
  DWORD v = 0, size = sizeof v;
  EXPECT_EQ(RegQueryValueExW(k, u"mute", nullptr, nullptr, (BYTE*)&v, &size), ERROR_SUCCESS);
  EXPECT_EQ(v, dword);
  size = 0;
  EXPECT_EQ(RegQueryValueExW(k, u"", nullptr, nullptr, nullptr, &size), ERROR_SUCCESS);
  EXPECT_EQ(size, sizeof dir);
  RegCloseKey(k);
}

TEST_F(RegistryTest, SizeQueriesAndSmallBuffers) {
  HKEY k = Create(HKEY_CURRENT_USER, u"ControlPanel\\Volume");
  const char16_t text[] = u"0123456789";
  ASSERT_EQ(RegSetValueExW(k, u"Text", 0, REG_SZ, (const BYTE*)text, sizeof text), ERROR_SUCCESS);
  DWORD type = 0, size = 0;
  EXPECT_EQ(RegQueryValueExW(k, u"Text", nullptr, &type, nullptr, &size), ERROR_SUCCESS);
  EXPECT_EQ(size, sizeof text);
  BYTE small[4] = {1, 2, 3, 4};
  size = sizeof small;
  // The value needs 22 bytes (10 digits and a terminator, 2 bytes each) and the buffer holds 4.
  // The call fails but still reports 22, so a caller can allocate and try again.
  EXPECT_EQ(RegQueryValueExW(k, u"Text", nullptr, &type, small, &size), ERROR_MORE_DATA);
  EXPECT_EQ(size, sizeof text);
  // Without a size pointer the capacity of the buffer is unknown.
  EXPECT_EQ(RegQueryValueExW(k, u"Text", nullptr, &type, small, nullptr), ERROR_INVALID_PARAMETER);
  // Overwriting changes type and size.
  DWORD one = 1;
  // The name differs only in case, so this replaces the value instead of adding a second one.
  ASSERT_EQ(RegSetValueExW(k, u"TEXT", 0, REG_DWORD, (const BYTE*)&one, 4), ERROR_SUCCESS);
  size = 0;
  EXPECT_EQ(RegQueryValueExW(k, u"Text", nullptr, &type, nullptr, &size), ERROR_SUCCESS);
  EXPECT_EQ(type, (DWORD)REG_DWORD);
  EXPECT_EQ(size, 4u);
  RegCloseKey(k);
}

TEST_F(RegistryTest, MissingKeysAndValues) {
  HKEY k = nullptr;
  EXPECT_EQ(RegOpenKeyExW(HKEY_LOCAL_MACHINE, u"\\System\\GDI\\Rotation", 0, 0, &k), ERROR_FILE_NOT_FOUND);
  EXPECT_EQ(k, nullptr);
  DWORD disp = 0;
  k = Create(HKEY_LOCAL_MACHINE, u"\\System\\GDI\\Rotation", &disp);
  EXPECT_EQ(disp, (DWORD)REG_CREATED_NEW_KEY);
  // The disposition shows that the other spelling opened the same key. This second handle is
  // closed at once; k stays open.
  RegCloseKey(Create(HKEY_LOCAL_MACHINE, u"System\\gdi\\ROTATION", &disp));
  EXPECT_EQ(disp, (DWORD)REG_OPENED_EXISTING_KEY);
  DWORD size = 4;
  BYTE buf[4];
  EXPECT_EQ(RegQueryValueExW(k, u"Angle", nullptr, nullptr, buf, &size), ERROR_FILE_NOT_FOUND);
  EXPECT_EQ(RegDeleteValueW(k, u"Angle"), ERROR_FILE_NOT_FOUND);
  RegCloseKey(k);
  // A closed handle is refused from then on, for closing as well as for queries.
  EXPECT_EQ(RegCloseKey(k), ERROR_INVALID_HANDLE);
  EXPECT_EQ(RegQueryValueExW(k, u"Angle", nullptr, nullptr, buf, &size), ERROR_INVALID_HANDLE);
  // With no place to return the handle, the call is rejected.
  EXPECT_EQ(RegCreateKeyExW(HKEY_LOCAL_MACHINE, u"x", 0, nullptr, 0, 0, nullptr, nullptr, nullptr),
            ERROR_INVALID_PARAMETER);
}

TEST_F(RegistryTest, DeleteKeyTakesItsSubtree) {
  const char16_t clsid[] = u"CLSID\\{87642DE8-D2B5-42F7-9EDC-9F6458CD220F}";
  // Creating a nested path also creates the keys above it, so clsid exists from here on. The
  // handle stays open across the deletion for the check below.
  HKEY k = Create(HKEY_CLASSES_ROOT, u"CLSID\\{87642DE8-D2B5-42F7-9EDC-9F6458CD220F}\\InprocServer32");
  const char16_t model[] = u"Free";
  RegSetValueExW(k, u"ThreadingModel", 0, REG_SZ, (const BYTE*)model, sizeof model);
  // A second child, so that the deletion has to remove more than one branch.
  RegCloseKey(Create(HKEY_CLASSES_ROOT, u"CLSID\\{87642DE8-D2B5-42F7-9EDC-9F6458CD220F}\\ProgID"));
  EXPECT_EQ(RegDeleteKeyW(HKEY_CLASSES_ROOT, clsid), ERROR_SUCCESS);
  HKEY probe = nullptr;
  EXPECT_EQ(RegOpenKeyExW(HKEY_CLASSES_ROOT, clsid, 0, 0, &probe), ERROR_FILE_NOT_FOUND);
  // A handle to a deleted key reports it.
  DWORD size = 0;
  EXPECT_EQ(RegQueryValueExW(k, u"ThreadingModel", nullptr, nullptr, nullptr, &size), ERROR_KEY_DELETED);
  RegCloseKey(k);
  EXPECT_EQ(RegDeleteKeyW(HKEY_CLASSES_ROOT, clsid), ERROR_FILE_NOT_FOUND);
  EXPECT_NE(RegDeleteKeyW(HKEY_CLASSES_ROOT, u""), ERROR_SUCCESS);  // a root key stays
  // Only the named key and what lies below it go; its parent CLSID is still there.
  EXPECT_EQ(RegOpenKeyExW(HKEY_CLASSES_ROOT, u"CLSID", 0, 0, &probe), ERROR_SUCCESS);
  RegCloseKey(probe);
}

TEST_F(RegistryTest, Enumeration) {
  HKEY k = Create(HKEY_LOCAL_MACHINE, u"SOFTWARE\\Tarvix\\NR");
  RegCloseKey(Create(k, u"Kolva"));
  RegCloseKey(Create(k, u"Dicery"));
  DWORD v = 80;
  RegSetValueExW(k, u"Port", 0, REG_DWORD, (const BYTE*)&v, 4);
  WCHAR name[16];
  DWORD chars = 16;
  EXPECT_EQ(RegEnumKeyExW(k, 0, name, &chars, nullptr, nullptr, nullptr, nullptr), ERROR_SUCCESS);
  // Dicery comes first although Kolva was created before it, so the index does not follow the
  // order of creation.
  EXPECT_EQ(WideToUtf8(name), "Dicery");
  // The capacity passed in includes the terminator, the length passed back does not: 16 goes in, 6
  // comes out.
  EXPECT_EQ(chars, 6u);
  // Kolva needs 6 units with its terminator, so 3 are too few.
  chars = 3;
  EXPECT_EQ(RegEnumKeyExW(k, 1, name, &chars, nullptr, nullptr, nullptr, nullptr), ERROR_MORE_DATA);
  chars = 16;
  // There are two subkeys, 0 and 1; the first index past them gives the code that ends an
  // enumeration loop.
  EXPECT_EQ(RegEnumKeyExW(k, 2, name, &chars, nullptr, nullptr, nullptr, nullptr), ERROR_NO_MORE_ITEMS);
  DWORD type = 0, data = 0, size = 4;
  // The calls above write to chars, so the capacity must be set again.
  chars = 16;
  EXPECT_EQ(RegEnumValueW(k, 0, name, &chars, nullptr, &type, (BYTE*)&data, &size), ERROR_SUCCESS);
  EXPECT_EQ(WideToUtf8(name), "Port");
  EXPECT_EQ(data, 80u);
  RegCloseKey(k);
}

TEST_F(RegistryTest, SurvivesReopeningTheRoot) {
  HKEY k = Create(HKEY_LOCAL_MACHINE, u"Persist");
  DWORD v = 7;
  RegSetValueExW(k, u"v", 0, REG_DWORD, (const BYTE*)&v, 4);
  RegCloseKey(k);
  char tmpl[] = "/tmp/kolva-reg2-XXXXXX";
  std::string other = mkdtemp(tmpl);
  ASSERT_TRUE(PlatformSetDeviceRoot(other.c_str()));
  // The other root has a registry of its own, without the key.
  EXPECT_EQ(RegOpenKeyExW(HKEY_LOCAL_MACHINE, u"Persist", 0, 0, &k), ERROR_FILE_NOT_FOUND);
  ASSERT_TRUE(PlatformSetDeviceRoot(root_.c_str()));
  // Coming back finds the key again, so the contents belong to the root directory.
  ASSERT_EQ(RegOpenKeyExW(HKEY_LOCAL_MACHINE, u"Persist", 0, 0, &k), ERROR_SUCCESS);
  DWORD size = 4;
  v = 0;
  EXPECT_EQ(RegQueryValueExW(k, u"V", nullptr, nullptr, (BYTE*)&v, &size), ERROR_SUCCESS);
  EXPECT_EQ(v, 7u);
  RegCloseKey(k);
  std::filesystem::remove_all(other);
}

// Several processes (the game, the transport server's host, the installer)
// write the same registry at once; no write may be lost.
TEST_F(RegistryTest, ProcessesWriteAtOnce) {
  // The key exists before the fork, so the children compete over values and not over creating the
  // key.
  HKEY k = Create(HKEY_LOCAL_MACHINE, u"SOFTWARE\\Tarvix\\NR\\Kolva");
  RegCloseKey(k);
  const int kProcesses = 4, kWrites = 50;
  std::vector<pid_t> children;
  for (int p = 0; p < kProcesses; ++p) {
    pid_t pid = fork();
    if (pid == 0) {
      int failures = 0;
      for (int i = 0; i < kWrites; ++i) {
        // A new handle for each write makes the opening, writing and closing of the processes
        // interleave.
        HKEY key = nullptr;
        if (RegCreateKeyExW(HKEY_LOCAL_MACHINE, u"SOFTWARE\\Tarvix\\NR\\Kolva", 0, nullptr, 0, KEY_ALL_ACCESS,
                            nullptr, &key, nullptr) != ERROR_SUCCESS) {
          ++failures;
          continue;
        }
        std::u16string name = FormatW(u"p%d_%d", p, i);
        // Name and number are unique to a process and a write: p2_7 holds 2007. No write replaces
        // another, so a missing or wrong value means a lost write.
        DWORD v = (DWORD)(p * 1000 + i);
        if (RegSetValueExW(key, name.c_str(), 0, REG_DWORD, (const BYTE*)&v, 4) != ERROR_SUCCESS) ++failures;
        RegCloseKey(key);
      }
      // A round counts at most one failure, so the total stays within 50 and fits an exit status.
      // _exit keeps the child from running the rest of the test program.
      _exit(failures);
    }
    children.push_back(pid);
  }
  for (pid_t pid : children) {
    int status = 0;
    // All children must have finished before the values are read back.
    waitpid(pid, &status, 0);
    EXPECT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0);
  }
  ASSERT_EQ(RegOpenKeyExW(HKEY_LOCAL_MACHINE, u"SOFTWARE\\Tarvix\\NR\\Kolva", 0, 0, &k), ERROR_SUCCESS);
  for (int p = 0; p < kProcesses; ++p) {
    for (int i = 0; i < kWrites; ++i) {
      DWORD v = 0, size = 4;
      std::u16string name = FormatW(u"p%d_%d", p, i);
      ASSERT_EQ(RegQueryValueExW(k, name.c_str(), nullptr, nullptr, (BYTE*)&v, &size), ERROR_SUCCESS);
      EXPECT_EQ(v, (DWORD)(p * 1000 + i));
    }
  }
  RegCloseKey(k);
}

}  // namespace
