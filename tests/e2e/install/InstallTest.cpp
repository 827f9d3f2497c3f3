/*
 * Runs the real installer as a child process against a throwaway device folder, then checks the
 * exit status, the registry values and the files it leaves. The fixture makes that folder this
 * process's device root, so registry reads here see what the installer wrote there. Some tests
 * also start the real game on the same folder and watch whether the installer makes it exit. Such
 * a game has to show its window before the installer runs, or its closing would prove nothing.
 */
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>

#include "Drive.h"
#include "platform/device.h"
#include "platform/registry.h"
#include "platform/strings.h"
#include "platform/window.h"

namespace fs = std::filesystem;

namespace {

// The arguments go through the shell, so callers put single quotes around paths and other free
// text. The result is the installer's own exit status, or -1 when it did not exit normally.
int Install(const std::string& args) {
  std::string command = std::string("'") + KOLVA_INSTALL + "' " + args + " >/dev/null 2>&1";
  int raw = std::system(command.c_str());
  // system() returns a wait status, not the exit code: on Linux an exit with 2 arrives as 512 and
  // is unpacked to 2 here.
  return WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
}

// A registry text (REG_SZ wide, or REG_BINARY narrow), "<none>" when missing.
std::string Value(HKEY root, const WCHAR* key, const WCHAR* name) {
  HKEY k = nullptr;
  if (RegOpenKeyExW(root, key, 0, KEY_READ, &k) != ERROR_SUCCESS) return "<none>";
  BYTE data[512] = {};
  DWORD type = 0, size = sizeof data - 2;
  LONG rc = RegQueryValueExW(k, name, nullptr, &type, data, &size);
  RegCloseKey(k);
  if (rc != ERROR_SUCCESS) return "<none>";
  if (type == REG_SZ) return WideToUtf8(reinterpret_cast<const WCHAR*>(data));
  // A number comes back in decimal, so callers can compare every kind of value as text.
  if (type == REG_DWORD) return std::to_string(*reinterpret_cast<const DWORD*>(data));
  return reinterpret_cast<const char*>(data);
}

// InstallDir under this key serves the tests as the sign of an installation.
const WCHAR kAppKey[] = u"\\Software\\Apps\\Tarvix Kolva";
const WCHAR kServer[] = u"CLSID\\{87642DE8-D2B5-42F7-9EDC-9F6458CD220F}\\InprocServer32";
const WCHAR kService[] = u"SOFTWARE\\Tarvix\\NR\\Kolva";

// The game, headless, on the device root; stopped by force if a test
// leaves it running.
class CRunningGame {
 public:
  explicit CRunningGame(const std::string& device) {
    pid_ = fork();
    if (pid_ == 0) {
      freopen("/dev/null", "w", stdout);
      freopen("/dev/null", "w", stderr);
      execl(KOLVA_GAME, KOLVA_GAME, "--device", device.c_str(), "--video", "headless", (char*)nullptr);
      // Reached only if execl fails. _exit ends the child without running the test program's exit
      // handlers a second time.
      _exit(127);
    }
  }
  ~CRunningGame() {
    // A pid of 0 or below must not reach kill(): 0 would signal the test's own process group and
    // -1 every process it may signal.
    if (pid_ <= 0) return;
    kill(pid_, SIGKILL);
    waitpid(pid_, nullptr, 0);
  }
  // Whether its window can be found within a few seconds.
  bool WindowShows() {
    // At most 1000 looks, 20 ms apart, so about 20 seconds; a game that dies early ends the wait
    // at once.
    for (int i = 0; i < 1000; ++i) {
      if (FindWindowW(u"Class Kolva. Tarvix.", u"Kolva")) return true;
      if (waitpid(pid_, nullptr, WNOHANG) == pid_) {
        // waitpid has reaped the child, so its number may be reused; 0 keeps the destructor away
        // from it.
        pid_ = 0;
        return false;
      }
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return false;
  }
  bool Running() { return pid_ > 0 && waitpid(pid_, nullptr, WNOHANG) == 0; }
  // Whether it ended with status 0 within a few seconds.
  bool EndsCleanly() {
    // About 10 seconds at most. Death by a signal counts as failure, so a game that was killed
    // does not pass as closed.
    for (int i = 0; i < 500 && pid_ > 0; ++i) {
      int status = 0;
      if (waitpid(pid_, &status, WNOHANG) == pid_) {
        pid_ = 0;
        return WIFEXITED(status) && WEXITSTATUS(status) == 0;
      }
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return false;
  }

 private:
  // The child's process id in the parent; 0 once its end has been collected.
  pid_t pid_ = 0;
};

class InstallTest : public ::testing::Test {
 protected:
  void SetUp() override {
    device_ = FreshFolder("install");
    ASSERT_FALSE(device_.empty());
    ASSERT_TRUE(PlatformSetDeviceRoot(device_.c_str()));
  }
  void TearDown() override { fs::remove_all(device_); }
  void AddFamilyData() {
    fs::create_directories(device_ + "/Application Data/Ludora");
    std::ofstream(device_ + "/Application Data/Ludora/scores.dat") << "1";
  }
  std::string device_;
};

TEST_F(InstallTest, InstallsAndRemovesWithoutAGame) {
  ASSERT_EQ(Install("install --device '" + device_ + "'"), 0);
  EXPECT_EQ(Value(HKEY_LOCAL_MACHINE, kAppKey, u"InstallDir"), "\\Program Files\\Kolva");
  EXPECT_EQ(Value(HKEY_CLASSES_ROOT, kServer, nullptr), fs::canonical(KOLVA_NETRELAY).string());
  EXPECT_TRUE(fs::is_directory(device_ + "/Program Files/Kolva"));
  EXPECT_GT(fs::file_size(device_ + "/Windows/Empty.wav"), 44u);
  EXPECT_EQ(Value(HKEY_LOCAL_MACHINE, kService, u"URL"), "<none>") << "no service unless asked";
  ASSERT_EQ(Install("install --device '" + device_ + "'"), 0) << "installing again";

  // One file that removal must delete and one that it must leave, both planted after the installs.
  AddFamilyData();
  std::ofstream(device_ + "/Program Files/Kolva/kolva.ini") << "scores";
  ASSERT_EQ(Install("remove --device '" + device_ + "'"), 0);
  EXPECT_EQ(Value(HKEY_LOCAL_MACHINE, kAppKey, u"InstallDir"), "<none>");
  EXPECT_EQ(Value(HKEY_CLASSES_ROOT, kServer, nullptr), "<none>");
  EXPECT_FALSE(fs::exists(device_ + "/Application Data/Ludora"));
  EXPECT_TRUE(fs::exists(device_ + "/Program Files/Kolva/kolva.ini")) << "the player's settings stay";
  EXPECT_EQ(Install("remove --device '" + device_ + "'"), 0) << "removing again";
}

TEST_F(InstallTest, ARunningGameIsClosedByAReinstallAndARemoval) {
  {
    CRunningGame game(device_);
    ASSERT_TRUE(game.WindowShows());
    // A first installation does not look for the game.
    ASSERT_EQ(Install("install --device '" + device_ + "'"), 0);
    EXPECT_TRUE(game.Running());
    // The second run finds the first one's installation, and now the game has to go.
    ASSERT_EQ(Install("install --device '" + device_ + "'"), 0);
    EXPECT_TRUE(game.EndsCleanly());
  }
  AddFamilyData();
  CRunningGame game(device_);
  ASSERT_TRUE(game.WindowShows());
  ASSERT_EQ(Install("remove --device '" + device_ + "'"), 0);
  EXPECT_TRUE(game.EndsCleanly());
  EXPECT_FALSE(fs::exists(device_ + "/Application Data/Ludora"));
  EXPECT_EQ(Value(HKEY_LOCAL_MACHINE, kAppKey, u"InstallDir"), "<none>");
}

TEST_F(InstallTest, ServicePointsTheDeviceAtAScoreService) {
  struct Case {
    const char* service;
    int status;
    const char* url;
    const char* hostName;
    const char* port;
  } cases[] = {
      {"127.0.0.1:8080", 0, "127.0.0.1", "127.0.0.1", "8080"},
      {"localhost", 0, "127.0.0.1", "localhost", "80"},
      {"10.1.2.3:65535", 0, "10.1.2.3", "10.1.2.3", "65535"},
      {"", 2, "<none>", "<none>", "<none>"},
      {":80", 2, "<none>", "<none>", "<none>"},
      {"127.0.0.1:", 2, "<none>", "<none>", "<none>"},
      {"127.0.0.1:0", 2, "<none>", "<none>", "<none>"},
      {"127.0.0.1:65536", 2, "<none>", "<none>", "<none>"},
      {"127.0.0.1:80x", 2, "<none>", "<none>", "<none>"},
      {"127.0.0.1:-1", 2, "<none>", "<none>", "<none>"},
      {"127.1", 2, "<none>", "<none>", "<none>"},
      {"0.0.0.0", 2, "<none>", "<none>", "<none>"},
      {"255.255.255.255", 2, "<none>", "<none>", "<none>"},
      {"a b", 2, "<none>", "<none>", "<none>"},
      {"host\r\nX: y", 2, "<none>", "<none>", "<none>"},
      {"-bad.example", 2, "<none>", "<none>", "<none>"},
      {"no..dots", 2, "<none>", "<none>", "<none>"},
  };
  for (const Case& c : cases) {
    // Each case gets its own device, so values from an accepted address cannot show up in a
    // refused one.
    std::string device = FreshFolder("service");
    ASSERT_TRUE(PlatformSetDeviceRoot(device.c_str()));
    // The single quotes carry spaces and line breaks through the shell as one argument.
    EXPECT_EQ(Install("install --device '" + device + "' --service '" + c.service + "'"), c.status) << c.service;
    EXPECT_EQ(Value(HKEY_LOCAL_MACHINE, kService, u"URL"), c.url) << c.service;
    EXPECT_EQ(Value(HKEY_LOCAL_MACHINE, kService, u"HOSTNAME"), c.hostName) << c.service;
    EXPECT_EQ(Value(HKEY_LOCAL_MACHINE, kService, u"Port"), c.port) << c.service;
    // A bad address installs nothing.
    EXPECT_EQ(Value(HKEY_LOCAL_MACHINE, kAppKey, u"InstallDir") != "<none>", c.status == 0) << c.service;
    fs::remove_all(device);
  }
  EXPECT_EQ(Install("remove --device '" + device_ + "' --service 127.0.0.1"), 2) << "only an installation takes it";
}

}  // namespace
