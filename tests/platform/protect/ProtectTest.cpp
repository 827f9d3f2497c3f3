#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "platform/device.h"
#include "platform/protect.h"

namespace {

namespace fs = std::filesystem;

fs::path FreshRoot(const std::string& tag) {
  fs::path p = fs::temp_directory_path() / ("kolva-protect-" + std::to_string(::getpid()) + "-" + tag);
  // Leftovers of an earlier run with the same process id would bring an old key along.
  fs::remove_all(p);
  fs::create_directories(p);
  return p;
}

// Borrows the string's buffer, so the string must outlive the blob. The size is in bytes without a
// terminator: u"salt" gives 8.
DATA_BLOB Blob(const std::u16string& s) {
  return DATA_BLOB{DWORD(s.size() * sizeof(char16_t)), reinterpret_cast<BYTE*>(const_cast<char16_t*>(s.data()))};
}

class ProtectTest : public ::testing::Test {
 protected:
  void SetUp() override {
    root_ = FreshRoot(::testing::UnitTest::GetInstance()->current_test_info()->name());
    ASSERT_TRUE(PlatformSetDeviceRoot(root_.c_str()));
    DATA_BLOB in = Blob(secret_);
    ASSERT_TRUE(CryptProtectData(&in, u"pw", nullptr, nullptr, nullptr, CRYPTPROTECT_UI_FORBIDDEN, &sealed_));
  }
  void TearDown() override {
    LocalFree(sealed_.pbData);
    fs::remove_all(root_);
  }

  std::u16string Open(const DATA_BLOB& blob, const DATA_BLOB* entropy, bool* ok) {
    // Starts zeroed, so that LocalFree below gets a null pointer, which it ignores, when a failed
    // call wrote nothing.
    DATA_BLOB out{};
    *ok = CryptUnprotectData(&blob, nullptr, const_cast<DATA_BLOB*>(entropy), nullptr, nullptr, 0, &out);
    std::u16string text;
    // Bytes become UTF-16 units: the 6 characters of secret_ come back as 12 bytes.
    if (*ok) text.assign(reinterpret_cast<char16_t*>(out.pbData), out.cbData / 2);
    LocalFree(out.pbData);
    return text;
  }

  fs::path root_;
  std::u16string secret_ = u"s3cr\u00e9t";
  DATA_BLOB sealed_{};
};

TEST_F(ProtectTest, RoundTripKeepsTextAndDescriptionAndHidesTheSecret) {
  bool ok = false;
  EXPECT_EQ(Open(sealed_, nullptr, &ok), secret_);
  EXPECT_TRUE(ok);
  const std::string raw(reinterpret_cast<char*>(sealed_.pbData), sealed_.cbData);
  // The first bytes of the secret in UTF-16 are s, 0, 3. The explicit length 3 is needed because
  // the pattern contains a zero byte.
  EXPECT_EQ(raw.find("s\0003", 0, 3), std::string::npos);

  DATA_BLOB out{};
  LPWSTR desc = nullptr;
  ASSERT_TRUE(CryptUnprotectData(&sealed_, &desc, nullptr, nullptr, nullptr, 0, &out));
  EXPECT_EQ(std::u16string(desc), u"pw");
  // The description is an allocation of its own, apart from the data.
  LocalFree(desc);
  LocalFree(out.pbData);
}

TEST_F(ProtectTest, KeyFileIsOwnerOnly) {
  struct stat st {};
  ASSERT_EQ(::stat((root_ / "protect.key").c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 0777, 0600u);
}

TEST_F(ProtectTest, DamagedForeignAndWrongEntropyBlobsFailCleanly) {
  bool ok = true;
  // One flipped bit in the first, an early or the last byte must make the whole blob fail.
  for (DWORD i : {DWORD(0), DWORD(5), sealed_.cbData - 1}) {
    std::string copy(reinterpret_cast<char*>(sealed_.pbData), sealed_.cbData);
    copy[i] ^= 0x40;
    DATA_BLOB damaged{DWORD(copy.size()), reinterpret_cast<BYTE*>(copy.data())};
    Open(damaged, nullptr, &ok);
    EXPECT_FALSE(ok) << "byte " << i;
    EXPECT_EQ(GetLastError(), DWORD(ERROR_INVALID_DATA));
  }
  // Points into sealed_ and owns nothing, so it must not be freed.
  DATA_BLOB truncated{10, sealed_.pbData};
  Open(truncated, nullptr, &ok);
  EXPECT_FALSE(ok);

  const std::u16string salt = u"salt";
  DATA_BLOB entropy = Blob(salt);
  Open(sealed_, &entropy, &ok);
  EXPECT_FALSE(ok);

  // Another device has another key.
  fs::path other = FreshRoot("other");
  ASSERT_TRUE(PlatformSetDeviceRoot(other.c_str()));
  Open(sealed_, nullptr, &ok);
  EXPECT_FALSE(ok);
  // Goes back before the other directory is deleted, so the device root still exists.
  ASSERT_TRUE(PlatformSetDeviceRoot(root_.c_str()));
  fs::remove_all(other);
}

TEST_F(ProtectTest, EntropyMustMatch) {
  const std::u16string salt = u"salt";
  DATA_BLOB entropy = Blob(salt);
  DATA_BLOB in = Blob(secret_), sealed{};
  ASSERT_TRUE(CryptProtectData(&in, nullptr, &entropy, nullptr, nullptr, 0, &sealed));
  bool ok = false;
  EXPECT_EQ(Open(sealed, &entropy, &ok), secret_);
  EXPECT_TRUE(ok);
  // Leaving out the entropy fails just as adding it to sealed_ does.
  Open(sealed, nullptr, &ok);
  EXPECT_FALSE(ok);
  LocalFree(sealed.pbData);
}

}  // namespace
