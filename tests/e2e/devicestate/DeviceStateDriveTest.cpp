// Bad device state, each case a whole game through kolva-drive: the game
// reaches the main menu and plays on within its time bound, says what went
// wrong on standard error, and leaves the old data as it was.
#include <gtest/gtest.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <random>
#include <string>

#include "ClassicScripts.h"
#include "platform/device.h"
#include "platform/registry.h"
#include "tests/support/RegistryLock.h"

namespace fs = std::filesystem;

namespace {

// The whole run, a game to its end included, must end well within this.
constexpr auto kTimeBound = std::chrono::seconds(30);

// Classic's games played and best score at Beginner in the old file.
constexpr size_t kClassicPlayed = 92, kClassicBest = 80;

std::string OldSettings() {
  std::string image(812, '\0');
  image[1] = image[2] = image[36] = image[72] = image[804] = 1;
  for (int i = 0; i < 10; ++i) std::memset(&image[524 + 28 * i], 0xFF, 4);
  const int32_t played = 5, best = 4321;
  std::memcpy(&image[kClassicPlayed], &played, 4);
  std::memcpy(&image[kClassicBest], &best, 4);
  return image;
}

int32_t Int32At(const std::string& bytes, size_t at) {
  int32_t v = -1;
  if (bytes.size() >= at + 4) std::memcpy(&v, &bytes[at], 4);
  return v;
}

std::string Slurp(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

std::string PreparedDevice(const char* name) {
  std::string device = FreshFolder(name);
  std::string command = std::string("'") + KOLVA_INSTALL + "' install --device '" + device + "' >/dev/null";
  if (device.empty() || std::system(command.c_str()) != 0) return std::string();
  return device;
}

std::string IniPath(const std::string& device) { return device + "/Program Files/Kolva/kolva.ini"; }

struct Outcome {
  std::string output;  // standard output and error
  int status = -1;
  std::chrono::steady_clock::duration took{};
  std::string iniType;  // what stands at kolva.ini afterwards: file, folder, other, none
  std::string ini;      // its bytes when it is a file
};

std::string TypeOf(const std::string& path) {
  struct stat st;
  if (lstat(path.c_str(), &st) != 0) return "none";
  return S_ISREG(st.st_mode) ? "file" : S_ISDIR(st.st_mode) ? "folder" : "other";
}

// Runs a whole game in a child process. `inside` runs in the child before
// the game starts (false: the case cannot be set up here, exit 77); the
// state of kolva.ini is taken in the child too, since it may live in the
// child's own mount.
Outcome PlayOn(
    const std::string& device, const std::function<bool()>& inside = [] { return true; }) {
  const std::string script = device + ".script", log = device + ".log", after = device + ".after";
  std::ofstream(script) << PlayToTheEnd("quit\n");
  Outcome o;
  const auto start = std::chrono::steady_clock::now();
  pid_t pid = fork();
  if (pid == 0) {
    if (!inside()) _exit(77);
    const std::string command = std::string("timeout 60 '") + KOLVA_DRIVE + "' --device '" + device +
                                "' --script '" + script + "' >'" + log + "' 2>&1";
    const int raw = std::system(command.c_str());
    const std::string ini = IniPath(device);
    std::ofstream(after + ".type") << TypeOf(ini);
    if (TypeOf(ini) == "file") fs::copy_file(ini, after, fs::copy_options::overwrite_existing);
    _exit(WIFEXITED(raw) ? WEXITSTATUS(raw) : 99);
  }
  int raw = 0;
  waitpid(pid, &raw, 0);
  o.took = std::chrono::steady_clock::now() - start;
  o.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
  o.output = Slurp(log);
  o.iniType = Slurp(after + ".type");
  o.ini = Slurp(after);
  return o;
}

void ExpectPlayedOn(const Outcome& o) {
  EXPECT_EQ(o.status, 0) << o.output;
  EXPECT_LT(o.took, kTimeBound);
  EXPECT_NE(o.output.find("screen 1000\n"), std::string::npos) << o.output;  // the main menu
  EXPECT_NE(o.output.find("screen 1002\n"), std::string::npos) << o.output;  // the game over screen
}

TEST(DeviceStateDriveTest, SomethingElseWhereTheSettingsFileBelongs) {
  struct Case {
    const char* what;
    std::function<void(const std::string&)> make;
    const char* said;
    const char* typeAfter;
  } cases[] = {
      {"fifo", [](const std::string& p) { mkfifo(p.c_str(), 0600); }, "cannot read the settings file ", "other"},
      {"folder", [](const std::string& p) { fs::create_directory(p); }, ": a folder is in its place", "folder"},
      {"read-only file",
       [](const std::string& p) {
         std::ofstream(p, std::ios::binary) << OldSettings();
         fs::permissions(p, fs::perms::owner_read);
       },
       ": the file is read-only", "file"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const std::string device = PreparedDevice("state");
    ASSERT_FALSE(device.empty());
    c.make(IniPath(device));
    const Outcome o = PlayOn(device);
    ExpectPlayedOn(o);
    EXPECT_NE(o.output.find(c.said), std::string::npos) << o.output;
    EXPECT_NE(o.output.find(IniPath(device)), std::string::npos) << o.output;
    EXPECT_EQ(o.iniType, c.typeAfter);
    if (o.iniType == "file") {
      EXPECT_EQ(o.ini, OldSettings());
    }
  }
}

TEST(DeviceStateDriveTest, LockedRegistryCostsSecondsNotMinutes) {
  const std::string device = PreparedDevice("locked");
  ASSERT_FALSE(device.empty());
  std::ofstream(IniPath(device), std::ios::binary) << OldSettings();
  // The system's click settings, which the game writes while it runs.
  ASSERT_TRUE(PlatformSetDeviceRoot(device.c_str()));
  HKEY key = nullptr;
  ASSERT_EQ(RegCreateKeyExW(HKEY_CURRENT_USER, u"\\ControlPanel\\Volume", 0, nullptr, 0, 0, nullptr, &key, nullptr),
            ERROR_SUCCESS);
  const DWORD on = 1;
  RegSetValueExW(key, u"Key", 0, REG_DWORD, reinterpret_cast<const BYTE*>(&on), sizeof on);
  RegCloseKey(key);
  CRegistryLock lock(device);
  ASSERT_TRUE(lock.Held());
  const Outcome o = PlayOn(device);
  ExpectPlayedOn(o);
  EXPECT_NE(o.output.find(device + "/registry.db is locked by another process"), std::string::npos) << o.output;
  // The install folder was still read, so the old scores counted on.
  EXPECT_EQ(Int32At(o.ini, kClassicPlayed), 6);
  EXPECT_GE(Int32At(o.ini, kClassicBest), 4321);
}

TEST(DeviceStateDriveTest, DamagedRegistryIsKeptAsideWithHowToRestoreIt) {
  const std::string device = PreparedDevice("damaged");
  ASSERT_FALSE(device.empty());
  std::ofstream(IniPath(device), std::ios::binary) << OldSettings();
  const std::string db = device + "/registry.db";
  fs::remove(db + "-wal");
  fs::remove(db + "-shm");
  std::mt19937 rng(26);
  std::string noise(fs::file_size(db), '\0');
  for (char& ch : noise) ch = char(rng());
  std::ofstream(db, std::ios::binary | std::ios::trunc) << noise;

  const Outcome o = PlayOn(device);
  ExpectPlayedOn(o);
  EXPECT_NE(o.output.find(db + " is damaged"), std::string::npos) << o.output;
  EXPECT_NE(o.output.find("kolva-install install"), std::string::npos) << o.output;
  EXPECT_EQ(o.ini, OldSettings());  // the install folder is unknown now: its file is untouched
  int aside = 0;
  for (const auto& e : fs::directory_iterator(device))
    if (e.path().filename().string().rfind("registry.db.damaged-", 0) == 0) aside += Slurp(e.path()) == noise;
  EXPECT_EQ(aside, 1);
}

// A full disk: the install folder is a small file system of its own
// (mounted in the child's private mount namespace), filled to the last block.
TEST(DeviceStateDriveTest, FullDiskKeepsTheOldFile) {
  const std::string device = PreparedDevice("full");
  ASSERT_FALSE(device.empty());
  const std::string folder = device + "/Program Files/Kolva";
  const Outcome o = PlayOn(device, [&] {
    if (unshare(CLONE_NEWNS) != 0 || mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0 ||
        mount("tmpfs", folder.c_str(), "tmpfs", 0, "size=64k,mode=0700") != 0)
      return false;
    std::ofstream(IniPath(device), std::ios::binary) << OldSettings();
    std::ofstream filler(folder + "/filler", std::ios::binary);
    const std::string block(4096, 'f');
    for (int i = 0; i < 64 && filler.write(block.data(), std::streamsize(block.size())).flush(); ++i) {
    }
    return true;
  });
  if (o.status == 77) GTEST_SKIP() << "no private mount namespace here for a small file system";
  ExpectPlayedOn(o);
  EXPECT_NE(o.output.find("cannot save the settings file " + IniPath(device) + ": the disk is full"),
            std::string::npos)
      << o.output;
  EXPECT_EQ(o.ini, OldSettings());
}

}  // namespace
