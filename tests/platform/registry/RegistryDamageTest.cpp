// A registry file that cannot be read, or that another process holds
// locked: the calls never wait long, and the user is told about the file.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <random>

#include "platform/device.h"
#include "platform/registry.h"
#include "tests/support/RegistryLock.h"

namespace fs = std::filesystem;

namespace {

class RegistryDamageTest : public ::testing::Test {
 protected:
  void SetUp() override {
    char tmpl[] = "/tmp/kolva-regdamage-XXXXXX";
    root_ = mkdtemp(tmpl);
    ASSERT_TRUE(PlatformSetDeviceRoot(root_.c_str()));
  }
  void TearDown() override { fs::remove_all(root_); }

  static LONG SetDir(const char16_t* dir) {
    HKEY k = nullptr;
    LONG rc = RegCreateKeyExW(HKEY_LOCAL_MACHINE, u"Software\\Apps\\Tarvix Kolva", 0, nullptr, 0, 0, nullptr, &k,
                              nullptr);
    if (rc != ERROR_SUCCESS) return rc;
    rc = RegSetValueExW(k, u"InstallDir", 0, REG_SZ, reinterpret_cast<const BYTE*>(dir),
                        DWORD(2 * (std::char_traits<char16_t>::length(dir) + 1)));
    RegCloseKey(k);
    return rc;
  }
  static LONG OpenDir(HKEY* k) {
    return RegOpenKeyExW(HKEY_LOCAL_MACHINE, u"Software\\Apps\\Tarvix Kolva", 0, 0, k);
  }
  // Closes the registry file: a call on another root does that.
  void Leave() {
    PlatformSetDeviceRoot((root_ + "/elsewhere").c_str());
    HKEY k = nullptr;
    RegOpenKeyExW(HKEY_LOCAL_MACHINE, u"Software", 0, 0, &k);
  }

  std::string root_;
};

std::vector<std::string> AsideFiles(const std::string& root) {
  std::vector<std::string> names;
  for (const auto& e : fs::directory_iterator(root))
    if (e.path().filename().string().rfind("registry.db.damaged-", 0) == 0) names.push_back(e.path().string());
  return names;
}

TEST_F(RegistryDamageTest, DamagedFileIsKeptAsideAndAFreshOneStarts) {
  ASSERT_EQ(SetDir(u"\\Program Files\\Kolva"), ERROR_SUCCESS);
  const std::string db = root_ + "/registry.db";
  const auto size = fs::file_size(db);
  struct Case {
    const char* what;
    void (*damage)(const std::string&, uintmax_t);
  } cases[] = {
      {"random bytes",
       [](const std::string& p, uintmax_t n) {
         std::mt19937 rng(7);
         std::ofstream out(p, std::ios::binary | std::ios::trunc);
         for (uintmax_t i = 0; i < n; ++i) out.put(char(rng()));
       }},
      {"cut short", [](const std::string& p, uintmax_t n) { fs::resize_file(p, n / 2 + 100); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    for (const std::string& f : AsideFiles(root_)) fs::remove(f);
    ASSERT_EQ(SetDir(u"\\Program Files\\Kolva"), ERROR_SUCCESS);
    Leave();
    c.damage(db, size);
    std::ifstream raw(db, std::ios::binary);
    const std::string damaged((std::istreambuf_iterator<char>(raw)), std::istreambuf_iterator<char>());

    testing::internal::CaptureStderr();
    PlatformSetDeviceRoot(root_.c_str());
    HKEY k = nullptr;
    EXPECT_EQ(OpenDir(&k), ERROR_FILE_NOT_FOUND);  // a fresh registry
    EXPECT_EQ(SetDir(u"\\Program Files\\Kolva"), ERROR_SUCCESS);
    const std::string err = testing::internal::GetCapturedStderr();

    const std::vector<std::string> aside = AsideFiles(root_);
    ASSERT_EQ(aside.size(), 1u) << err;
    std::ifstream kept(aside[0], std::ios::binary);
    EXPECT_EQ(std::string((std::istreambuf_iterator<char>(kept)), std::istreambuf_iterator<char>()), damaged);
    EXPECT_NE(err.find(db + " is damaged"), std::string::npos) << err;
    EXPECT_NE(err.find(aside[0]), std::string::npos) << err;
    EXPECT_NE(err.find("kolva-install install"), std::string::npos) << err;
  }
}

TEST_F(RegistryDamageTest, LockedRegistryFailsWithinASecondAndSaysSoOnce) {
  ASSERT_EQ(SetDir(u"\\Program Files\\Kolva"), ERROR_SUCCESS);
  CRegistryLock lock(root_);
  ASSERT_TRUE(lock.Held());
  Leave();
  PlatformSetDeviceRoot(root_.c_str());
  testing::internal::CaptureStderr();
  HKEY k = nullptr;
  // Reading goes on beside the other process's transaction.
  EXPECT_EQ(OpenDir(&k), ERROR_SUCCESS);
  RegCloseKey(k);
  const auto start = std::chrono::steady_clock::now();
  EXPECT_NE(SetDir(u"\\Other"), ERROR_SUCCESS);
  EXPECT_NE(SetDir(u"\\Other"), ERROR_SUCCESS);
  const auto took = std::chrono::steady_clock::now() - start;
  const std::string err = testing::internal::GetCapturedStderr();
  EXPECT_LT(took, std::chrono::seconds(6));  // two calls of about a second each
  const std::string said = root_ + "/registry.db is locked by another process";
  ASSERT_NE(err.find(said), std::string::npos) << err;
  EXPECT_EQ(err.find(said, err.find(said) + 1), std::string::npos) << err;
}

TEST_F(RegistryDamageTest, NewFileIsTheUsersAlone) {
  umask(0);
  PlatformSetDeviceRoot((root_ + "/wide").c_str());
  HKEY k = nullptr;
  RegOpenKeyExW(HKEY_LOCAL_MACHINE, u"Software", 0, 0, &k);
  umask(022);
  struct stat st;
  ASSERT_EQ(stat((root_ + "/wide/registry.db").c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 0777, 0600u);
}

}  // namespace
