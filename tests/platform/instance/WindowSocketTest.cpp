/*
 * Checks the Unix socket through which a process answers requests about its windows: when it is
 * served, which messages may cross and who gets an answer. The device root decides the socket's
 * path, so the fixture sets a temporary one before any window exists. Making a window is what
 * brings the serving up, so tests prepare the path first and call Make afterwards. AskFind then
 * plays the client, either from the test process or from a forked child.
 */
#include <gtest/gtest.h>

#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>

#include "platform/backend.h"
#include "platform/device.h"
#include "instance/WindowProtocol.h"
#include "instance/WindowSocket.h"
#include "platform/window.h"

using namespace kolva;

namespace {
LRESULT CALLBACK Quiet(HWND w, UINT m, WPARAM wp, LPARAM lp) { return DefWindowProcW(w, m, wp, lp); }

// The caller owns the returned descriptor and closes it. On failure it is closed here and -1 comes
// back.
int ConnectTo(const std::string& path) {
  int fd = socket(AF_UNIX, SOCK_STREAM, 0);
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  std::memcpy(address.sun_path, path.c_str(), path.size());
  if (connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof(address)) != 0) {
    close(fd);
    return -1;
  }
  return fd;
}

// A find request for "Sock" windows; returns the reply, or -1 when refused.
int64_t AskFind(const std::string& path) {
  int fd = ConnectTo(path);
  if (fd < 0) return -1;
  RemoteRequest request{};
  request.op = kRemoteFind;
  request.hasNames = 1;
  // The length counts UTF-16 units and not bytes: "Sock" is 4 units, sent below as 8 bytes without
  // a terminator.
  request.classLength = 4;
  RemoteReply reply{-1};
  // The chain stops at the first step that fails, so a server that hangs up without replying gives
  // -1. A result of 0 is a real answer: no such window.
  bool ok =
      WriteAll(fd, &request, sizeof(request)) && WriteAll(fd, u"Sock", 8) && ReadAll(fd, &reply, sizeof(reply));
  close(fd);
  return ok ? reply.result : -1;
}

class WindowSocketTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    char pattern[] = "/tmp/kolva-socket-test-XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    root_ = pattern;
    ASSERT_TRUE(PlatformSetDeviceRoot(pattern));
    ASSERT_TRUE(PlatformVideoSelect("headless"));
    WNDCLASSW wc{};
    wc.lpfnWndProc = Quiet;
    wc.lpszClassName = u"Sock";
    RegisterClassW(&wc);
  }
  static HWND Make() {
    return CreateWindowExW(0, u"Sock", u"s", 0, 0, 0, 1, 1, nullptr, nullptr, nullptr, nullptr);
  }
  static std::string root_;
};
std::string WindowSocketTest::root_;
}  // namespace

TEST_F(WindowSocketTest, OnlyAStaleSocketOfOurOwnIsTakenOver) {
  std::string path = WindowSocketPath();
  ASSERT_EQ(path, root_ + "/.kolva-windows.sock");
  // Something that is not a socket stays and nothing is served.
  std::ofstream(path) << "keep";
  HWND first = Make();
  EXPECT_FALSE(IsServingWindows());
  // The first byte of "keep" is still there, so the file was neither replaced nor emptied.
  EXPECT_EQ(std::ifstream(path).get(), 'k');
  DestroyWindow(first);
  // bind fails when the name already exists, so the plain file has to go first.
  unlink(path.c_str());
  // A socket left by a process that died is replaced.
  int stale = socket(AF_UNIX, SOCK_STREAM, 0);
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  std::memcpy(address.sun_path, path.c_str(), path.size());
  ASSERT_EQ(bind(stale, reinterpret_cast<sockaddr*>(&address), sizeof(address)), 0);
  // Closing leaves the socket's file behind with nobody listening, which is the state a dead
  // process leaves.
  close(stale);
  HWND window = Make();
  EXPECT_TRUE(IsServingWindows());
  struct stat st;
  ASSERT_EQ(stat(path.c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 0777, 0600u);
  EXPECT_EQ(AskFind(path), static_cast<int64_t>(reinterpret_cast<uintptr_t>(window)));
  DestroyWindow(window);
  // The socket still answers once the window is gone; the reply is 0 for no match, not the -1 of a
  // refusal.
  EXPECT_EQ(AskFind(path), 0);
}

TEST_F(WindowSocketTest, OnlyPlainMessagesCross) {
  struct Case {
    UINT message;
    bool allowed;
  } cases[] = {{WM_CLOSE, true},   {WM_USER, true},     {0xBFFF, true},   {0xC000, false},
               {WM_CREATE, false}, {WM_SETTEXT, false}, {WM_PAINT, false}};
  // 0xBFFF is the last WM_APP value and 0xC000 the first registered message, so the pair fixes the
  // upper limit. WM_SETTEXT carries a pointer, which means nothing in another process.
  for (const Case& c : cases) EXPECT_EQ(RemoteMessageAllowed(c.message), c.allowed) << c.message;
}

TEST_F(WindowSocketTest, APeerOfAnotherUserGetsNoAnswer) {
  if (geteuid() != 0) GTEST_SKIP() << "needs root to run a peer under another user id";
  HWND window = Make();
  ASSERT_TRUE(IsServingWindows());
  std::string path = WindowSocketPath();
  // Let the other user reach the socket, so that only the peer check stands.
  chmod(root_.c_str(), 0755);
  chmod(path.c_str(), 0666);
  pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    // The group has to change first, because after setuid the process no longer has the right to
    // do it. The separate exit codes show which step failed.
    if (setgid(65534) != 0 || setuid(65534) != 0) _exit(3);
    int fd = ConnectTo(path);  // the connection itself is allowed...
    if (fd < 0) _exit(4);
    close(fd);
    // _exit skips the exit handlers and buffered output that the child inherited from the test
    // process.
    _exit(AskFind(path) == -1 ? 0 : 1);  // ...but no request is answered
  }
  int status = 0;
  waitpid(child, &status, 0);
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 0) << "refused";
  EXPECT_EQ(AskFind(path), static_cast<int64_t>(reinterpret_cast<uintptr_t>(window))) << "our own user is answered";
  // root_ is shared by the whole suite, so the tight modes are put back for whichever test runs
  // next.
  chmod(path.c_str(), 0600);
  chmod(root_.c_str(), 0700);
  DestroyWindow(window);
}
