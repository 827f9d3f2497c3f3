// A child process that holds the game's window on the test's device root,
// as a running game does: it closes on WM_CLOSE, or refuses to.
#pragma once

#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <thread>

#include "platform/window.h"

class CGameWindow {
 public:
  enum Kind { kNone, kClosing, kRefusing };

  // Returns once the child's window can be found (or the child failed).
  explicit CGameWindow(Kind kind) {
    if (kind == kNone) return;
    int ready[2];
    if (pipe(ready) != 0) return;
    pid_ = fork();
    if (pid_ == 0) {
      close(ready[0]);
      Play(kind == kClosing, ready[1]);
    }
    close(ready[1]);
    pollfd p{ready[0], POLLIN, 0};
    char byte = 0;
    started_ = pid_ > 0 && poll(&p, 1, 10000) == 1 && read(ready[0], &byte, 1) == 1;
    close(ready[0]);
  }
  ~CGameWindow() {
    if (pid_ <= 0) return;
    if (!exited_) kill(pid_, SIGKILL);
    waitpid(pid_, nullptr, 0);
  }
  bool Started() const { return started_; }
  // Whether the child ended by itself within a few seconds (it does once
  // its window is gone).
  bool Ended() {
    for (int i = 0; i < 500 && !exited_; ++i) {
      int status = 0;
      if (waitpid(pid_, &status, WNOHANG) == pid_) {
        exited_ = true;
        pid_ = 0;
        return WIFEXITED(status) && WEXITSTATUS(status) == 0;
      }
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return false;
  }

 private:
  static LRESULT CALLBACK Closes(HWND w, UINT m, WPARAM wp, LPARAM lp) {
    if (m == WM_DESTROY) PostQuitMessage(0);
    return DefWindowProcW(w, m, wp, lp);
  }
  static LRESULT CALLBACK Refuses(HWND w, UINT m, WPARAM wp, LPARAM lp) {
    return m == WM_CLOSE ? 0 : DefWindowProcW(w, m, wp, lp);
  }
  [[noreturn]] static void Play(bool closes, int readyFd) {
    WNDCLASSW wc{};
    wc.lpfnWndProc = closes ? Closes : Refuses;
    wc.lpszClassName = u"Class Kolva. Tarvix.";
    RegisterClassW(&wc);
    if (!CreateWindowExW(0, wc.lpszClassName, u"Kolva", WS_VISIBLE, 0, 0, 240, 320, nullptr, nullptr, nullptr,
                         nullptr))
      _exit(3);
    if (write(readyFd, "r", 1) != 1) _exit(4);
    MSG msg;
    while (GetMessageW(&msg, nullptr, 0, 0) > 0) DispatchMessageW(&msg);
    _exit(0);
  }

  pid_t pid_ = 0;
  bool started_ = true;
  bool exited_ = false;
};
