// The transport's registry values.
#include <gtest/gtest.h>

#include <thread>
#include <vector>

#include "FakeHost.h"
#include "netrelay/wire/TransportRegistry.h"
#include "platform/registry.h"

namespace {

// Has to be the game whose key ReadDword opens by its full path.
constexpr LONG kGame = 4;

// Reads through the registry calls directly, so that the stored type can be checked as well as the
// value. A missing value gives 0 and leaves type as the caller set it.
DWORD ReadDword(const WCHAR* name, DWORD* type) {
  HKEY key = nullptr;
  DWORD value = 0, size = sizeof value;
  EXPECT_EQ(RegOpenKeyExW(HKEY_LOCAL_MACHINE, u"SOFTWARE\\Tarvix\\NR\\Kolva", 0, KEY_READ, &key), ERROR_SUCCESS);
  RegQueryValueExW(key, name, nullptr, type, reinterpret_cast<BYTE*>(&value), &size);
  RegCloseKey(key);
  return value;
}

// The buffer is zeroed and 44 bytes larger than the size passed on, so a value that fills all 256
// bytes still ends in a zero.
std::string ReadText(const WCHAR* name) {
  BYTE buffer[300] = {};
  DWORD size = 256;
  if (!GetKeyVal(kGame, name, buffer, &size, nullptr)) return "<missing>";
  return std::string(reinterpret_cast<const char*>(buffer));
}

class RegistryTest : public ::testing::Test {
 protected:
  // Gives each test an empty registry, which is what makes the defaults appear.
  WireFixture fixture_;
};

TEST_F(RegistryTest, MissingValuesGetDefaultsWrittenBack) {
  const ServerValues v = ReadServerValues(kGame);
  EXPECT_EQ(v.address, "127.0.0.1");
  EXPECT_EQ(v.port, 80);
  EXPECT_EQ(ReadText(u"URL"), v.address);
  EXPECT_EQ(ReadText(u"HOSTNAME"), v.hostName);
  DWORD type = 0;
  EXPECT_EQ(ReadDword(u"Port", &type), 80u);
  EXPECT_EQ(type, static_cast<DWORD>(REG_DWORD));
}

TEST_F(RegistryTest, PortIsTestedByType) {
  struct Case {
    DWORD type;
    DWORD value;
    uint16_t port;
  } cases[] = {
      {REG_DWORD, 1024, 1024}, {REG_DWORD, 8192, 8192}, {REG_DWORD, 0x10050, 0x50},
      {REG_DWORD, 0, 80},      {REG_BINARY, 1024, 80},
  };
  // Each case overwrites the same value. A DWORD of 0 falls back to 80, and so does 1024 when it
  // is stored as REG_BINARY: the type decides before the number does.
  for (const Case& c : cases) {
    SetKeyVal(kGame, u"Port", reinterpret_cast<const BYTE*>(&c.value), sizeof c.value, c.type);
    EXPECT_EQ(ReadServerValues(kGame).port, c.port) << c.value;
  }
  const char url[] = "10.1.2.3";
  // sizeof includes the terminator, so 9 bytes are stored for the 8 characters.
  SetKeyVal(kGame, u"URL", reinterpret_cast<const BYTE*>(url), sizeof url, REG_BINARY);
  EXPECT_EQ(ReadServerValues(kGame).address, "10.1.2.3");
}

TEST_F(RegistryTest, TrafficAddsUnderOneLockIn64Bits) {
  // The counter is kept as decimal text with its terminator, not as a binary number.
  const char start[] = "125";
  SetKeyVal(kGame, u"TRAFIC", reinterpret_cast<const BYTE*>(start), sizeof start, REG_BINARY);
  EXPECT_EQ(AddTrafficValue(kGame, 10), 1);
  EXPECT_EQ(ReadText(u"TRAFIC"), "135");

  // 4294967290 + 10 passes the 32-bit limit of 4294967295; a 32-bit sum would wrap round to 4.
  const char big[] = "4294967290";
  SetKeyVal(kGame, u"TRAFIC", reinterpret_cast<const BYTE*>(big), sizeof big, REG_BINARY);
  EXPECT_EQ(AddTrafficValue(kGame, 10), 1);
  EXPECT_EQ(ReadText(u"TRAFIC"), "4294967300");

  // Three threads add 1 fifty times each, starting from "0". If reading and writing back were not
  // one locked step, additions would be lost and the total would fall below 150.
  SetKeyVal(kGame, u"TRAFIC", reinterpret_cast<const BYTE*>("0"), 2, REG_BINARY);
  std::vector<std::thread> threads;
  for (int t = 0; t < 3; ++t) {
    threads.emplace_back([] {
      for (int i = 0; i < 50; ++i) AddTrafficValue(kGame, 1);
    });
  }
  for (std::thread& t : threads) t.join();
  EXPECT_EQ(ReadText(u"TRAFIC"), "150");
  // A game without a name has no key to write.
  EXPECT_EQ(AddTrafficValue(9, 1), 0);
}

}  // namespace
